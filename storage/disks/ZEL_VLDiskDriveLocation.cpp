/*
 * Describes where one physical disk sits, as a key and a readable text. The key comes from the
 * identity kept in DiskElement, while the text and bay come from the disk looked up again on each
 * getInstance, so a request for a disk that is gone ends in an error instead of old data.
 */
#include "disks/ZEL_VLDiskDriveLocation.h"

#include "VeloraArrayFunctions.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kNotFound =
    "getInstance, findPhysicalDiskInVector could not find drive based on serial # or location";
const char* const kUnknownModel = "UNKNOWN";
const char* const kDriveText = " Physical Drive - ";

// ElementLocationTagDesc: the tag is a bay number.
const unsigned short kLocationTagDescBay = 20;

// The controller's model (or "UNKNOWN"), " Physical Drive - ", the disk's path text.
std::string locationText(const VeloraArrayControllerData& data,
                         const VeloraArrayPhysicalDisk& disk) {
  std::string model;
  // A non-zero result means the model could not be read; the text then starts "UNKNOWN Physical
  // Drive - " and the request still succeeds.
  if (data.getModel(model) != 0) model = kUnknownModel;
  return model + kDriveText + pathsToUserStr(disk.getPaths(), disk.getBay());
}

}  // namespace

ZEL_VLDiskDriveLocation::ZEL_VLDiskDriveLocation(Logger& logger, const std::string& nameSpace,
                                                 int controllerNumber,
                                                 const VeloraArrayPhysicalDisk& disk,
                                                 VeloraArrayController* controller)
    : DiskElement(logger, nameSpace, controllerNumber, disk, controller, kClassName, kNotFound) {}

KeyList ZEL_VLDiskDriveLocation::keys(const VeloraArrayControllerData& /*data*/) const {
  // With a serial number the position does not depend on the slot. Without one, controller 1, box
  // 2, bay 5 gives "1-2:5"; the controller number keeps equal slots on two controllers apart.
  const std::string position = hasSerial() ? removeWhitespace(getSerialNumber())
                                           : std::to_string(controllerNumber()) + "-" +
                                                 std::to_string(getEnclosureBoxNumber()) + ":" +
                                                 std::to_string(getBay());
  return KeyList(kClassName).add("Name", kClassName).add("PhysicalPosition", position);
}

CmpiCpp::CmpiInstance ZEL_VLDiskDriveLocation::getInstance() {
  // One copy of the controller data serves both the keys and the model text.
  const VeloraArrayControllerData data = lastData();
  const CmpiCpp::CmpiInstance instance = newKeyedInstance(data);
  const VeloraArrayPhysicalDisk disk = findDisk();
  const std::string text = locationText(data, disk);
  instance.addProperty("Caption", text);
  instance.addProperty("Description", text);
  instance.addProperty("ElementName", text);
  // The tag is published as text, so bay 5 becomes "5"; ElementLocationTagDesc tells clients to
  // read it as a bay.
  instance.addProperty("ElementLocationTag", std::to_string(disk.getBay()));
  instance.addProperty("ElementLocationTagDesc", kLocationTagDescBay);
  return instance;
}

}  // namespace ZEL
