/*
 * Presents one physical disk as a package that can be handled and replaced. The key is built from
 * the identity kept at construction, and getInstance looks the disk up again for everything that
 * describes it. Values the disk leaves empty are mostly omitted, while some properties are fixed
 * text for every disk.
 */
#include "disks/ZEL_VLDiskPhysicalPackage.h"

#include "VeloraArrayFunctions.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kNotFound =
    "getInstance, findPhysicalDiskInVector could not find drive based on serial # or location";
const char* const kNotApplicable = "N/A";
const char* const kDescription = "Velora Array Disk Drive Physical Package";

// RemovalConditions: removable while running, or only when off.
const unsigned short kRemovableWhenOn = 4;
const unsigned short kRemovableWhenOff = 3;

// Leaves the property out when the value is empty, so clients see it as absent rather than as an
// empty string.
void addUnlessEmpty(const CmpiCpp::CmpiInstance& instance, const char* name,
                    const std::string& value) {
  if (!value.empty()) instance.addProperty(name, value);
}

}  // namespace

ZEL_VLDiskPhysicalPackage::ZEL_VLDiskPhysicalPackage(Logger& logger, const std::string& nameSpace,
                                                     int controllerNumber,
                                                     const VeloraArrayPhysicalDisk& disk,
                                                     VeloraArrayController* controller)
    : DiskElement(logger, nameSpace, controllerNumber, disk, controller, kClassName, kNotFound) {}

KeyList ZEL_VLDiskPhysicalPackage::keys(const VeloraArrayControllerData& /*data*/) const {
  // The controller data is not needed, since the tag rests on the kept identity alone. A disk
  // without a serial number on controller 1, box 2, bay 5 gets "ZEL_VLDiskPhysicalPackage-1-2:5".
  return KeyList(kClassName)
      .addCreationClassName()
      .add("Tag", std::string(kClassName) + "-" + diskDeviceId(controllerNumber(), identity()));
}

CmpiCpp::CmpiInstance ZEL_VLDiskPhysicalPackage::getInstance() {
  const CmpiCpp::CmpiInstance instance = newKeyedInstance(lastData());
  const VeloraArrayPhysicalDisk disk = findDisk();
  // A serial number of blanks is no serial number.
  if (hasSerialNumber(disk.getSerialNumber())) {
    // Published just as the disk reports it, unlike the serial number in the Tag, whose words are
    // joined.
    instance.addProperty("SerialNumber", disk.getSerialNumber());
  }
  const std::string paths = pathsToUserStr(disk.getPaths(), disk.getBay());
  instance.addProperty("ElementName", paths);
  instance.addProperty("Name", paths);
  addUnlessEmpty(instance, "Manufacturer", disk.getManufacturer());
  addUnlessEmpty(instance, "Model", disk.getModel());
  const bool hotSwappable = disk.getIsHotSwappable();
  instance.addProperty("HotSwappable", hotSwappable);
  // Both properties come from the same flag and so cannot disagree: true gives 4, false gives 3.
  instance.addProperty("RemovalConditions", hotSwappable ? kRemovableWhenOn : kRemovableWhenOff);
  instance.addProperty("PartNumber", kNotApplicable);
  instance.addProperty("Version", kNotApplicable);
  instance.addProperty("Description", kDescription);
  return instance;
}

}  // namespace ZEL
