/*
 * Copies the identity of a disk and of one of its paths, then builds the object path keys from
 * those copies. Of the key values, SystemName alone is derived from the controller data passed in.
 */
#include "enclosures/TargetSasElement.h"

#include "core/base/ElementKeys.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {

// The serial number is stored unstripped because SasFamily matches disks against that raw text;
// white space is removed only while the identifier is built.
TargetSasElement::TargetSasElement(Logger& logger, const std::string& nameSpace,
                                   int controllerNumber, const VeloraArrayPhysicalDisk& disk,
                                   const VeloraArrayPhysicalPath& path, int pathIndex,
                                   VeloraArrayController* controller, const char* className,
                                   const char* idKey)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, className),
      _idKey(idKey),
      _serialNumber(disk.getSerialNumber()),
      _model(disk.getModel()),
      _enclosureBoxNumber(disk.getEnclosureBoxNumber()),
      _bay(disk.getBay()),
      _port(path.getPort()),
      _pathIndex(pathIndex) {}

KeyList TargetSasElement::keys(const VeloraArrayControllerData& data) const {
  KeyList keys(className());
  keys.addCreationClassName()
      .add("SystemCreationClassName", kArraySystemClass)
      .add("SystemName", makeControllerId(data, controllerNumber()))
      .add(_idKey, pathIdentifier());
  return keys;
}

std::string TargetSasElement::pathIdentifier() const {
  // A serial number of white space alone is no serial number, as in every
  // other key of a disk.
  const std::string disk =
      hasSerialNumber(_serialNumber)
          ? removeWhitespace(_model) + "-" + removeWhitespace(_serialNumber)
          : _port + ":" + std::to_string(_enclosureBoxNumber) + ":" + std::to_string(_bay);
  // Model "AB 12", serial " S1 " and index 0 give "AB12-S1:0". With a blank serial, port "1I", box
  // 1, bay 4 and index 2 give "1I:1:4:2".
  return disk + ":" + std::to_string(_pathIndex);
}

}  // namespace ZEL
