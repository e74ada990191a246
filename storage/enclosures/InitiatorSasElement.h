// InitiatorSasElement: the shape of the two classes of a controller's own
// (initiator) SAS port: the port and the SCSI protocol endpoint it carries.
//
// Keys: CreationClassName (the class), SystemCreationClassName
// ("ZEL_VLArraySystem"), SystemName (the controller identifier) and the port
// identifier under the class's key name (DeviceID, Name): the controller's
// serial number exactly as read (white space kept, also when empty), or
// "<class>:<controller number>" when it cannot be read, then ":" and the port
// name. The identifier is read from the last polled controller data on every
// request. The element keeps only the port name beside what ControllerElement
// keeps; it is immutable after construction, created once per port name by the
// discovery and owned by the provider's collection. No lock of its own.
#pragma once

#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class InitiatorSasElement : public ControllerElement {
 public:
  int getControllerNumber() const { return controllerNumber(); }
  std::string getPortName() const { return _portName; }

 protected:
  InitiatorSasElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
                      VeloraArrayController* controller, const std::string& portName,
                      const char* className, const char* idKey);

  KeyList keys(const VeloraArrayControllerData& data) const override;

  const std::string& portName() const { return _portName; }

 private:
  // The port identifier (see above).
  std::string portIdentifier(const VeloraArrayControllerData& data) const;

  const char* const _idKey;
  const std::string _portName;
};

}  // namespace ZEL
