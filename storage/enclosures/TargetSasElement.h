// TargetSasElement: the shape of the two classes of one physical path of a
// disk on the disk's (target) side: the disk's SAS port on that path and the
// SCSI protocol endpoint it carries.
//
// Keys: CreationClassName (the class), SystemCreationClassName
// ("ZEL_VLArraySystem"), SystemName (the controller identifier, from the last
// polled controller data) and the path identifier under the class's key name
// (DeviceID, Name): "<model>-<serial>" with all white space removed, or for a
// disk without a serial number "<port>:<box>:<bay>", then ":" and the path
// index. Unlike the disk's own elements, it never finds the disk again: the
// disk's identity (serial number, model, box, bay), the path's port and the
// path index are copied at construction and never change. Owned by the
// provider's collection; the controller object belongs to the data source. No
// lock of its own: the provider lock covers every call.
#pragma once

#include "VeloraArrayPhysicalDisk.h"
#include "VeloraArrayPhysicalPath.h"
#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class TargetSasElement : public ControllerElement {
 public:
  int getControllerNumber() const { return controllerNumber(); }
  // The disk's serial number as read at construction, white space kept.
  std::string getSerialNumber() const { return _serialNumber; }
  int getEnclosureBoxNumber() const { return _enclosureBoxNumber; }
  int getBay() const { return _bay; }
  // The path's port text.
  std::string getPort() const { return _port; }
  int getPathIndex() const { return _pathIndex; }

 protected:
  TargetSasElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
                   const VeloraArrayPhysicalDisk& disk, const VeloraArrayPhysicalPath& path,
                   int pathIndex, VeloraArrayController* controller, const char* className,
                   const char* idKey);

  KeyList keys(const VeloraArrayControllerData& data) const override;

 private:
  // The path identifier (see above).
  std::string pathIdentifier() const;

  const char* const _idKey;
  const std::string _serialNumber;
  const std::string _model;
  const int _enclosureBoxNumber;
  const int _bay;
  const std::string _port;
  const int _pathIndex;
};

}  // namespace ZEL
