// EnclosureDescriptions: hardware descriptions and object paths for the tests
// of the enclosure classes.
//
// A description holds one controller per entry, each with its enclosures and
// physical disks written as the insides of their JSON objects; every
// controller's serial number is "PSN" and its 1-based number. Texts are built
// fresh per call.
#pragma once

#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {

inline const char* const kAutoStart =
    "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";

inline const char* const kEnclosureClass = "ZEL_VLStorageEnclosure";
inline const char* const kProcessorClass = "ZEL_VLStorageEnclosureProcessor";
inline const char* const kCageClass = "ZEL_VLDriveCage";
inline const char* const kCageLocationClass = "ZEL_VLDriveCageLocation";
inline const char* const kEnclosureLocationClass = "ZEL_VLStorageEnclosureLocation";
inline const char* const kFirmwareClass = "ZEL_VLEnclosureFirmware";

// The six element classes of an enclosure.
inline std::vector<std::string> enclosureElementClasses() {
  return {kEnclosureClass,    kProcessorClass,         kCageClass,
          kCageLocationClass, kEnclosureLocationClass, kFirmwareClass};
}

// The eight associations of the enclosure model.
inline std::vector<std::string> enclosureAssociationClasses() {
  return {"ZEL_VLPhysicalPackageStorageEnclosure",
          "ZEL_VLArraySystemStorageEnclosureProcessor",
          "ZEL_VLStorageEnclosureEnclosureLocation",
          "ZEL_VLStorageEnclosureProcessorEnclosureFirmware",
          "ZEL_VLStorageEnclosureStorageEnclosureProcessor",
          "ZEL_VLDriveCageDriveCageLocation",
          "ZEL_VLStorageEnclosureDriveCage",
          "ZEL_VLDriveCageDiskPhysicalPackage"};
}

// What one controller of a description holds.
struct ControllerParts {
  std::vector<std::string> enclosures;
  std::vector<std::string> disks;
};

inline std::string jsonObjects(const std::vector<std::string>& insides) {
  std::string text;
  for (const std::string& inside : insides) {
    text += (text.empty() ? "{" : ", {") + inside + "}";
  }
  return text;
}

inline std::string description(const std::vector<ControllerParts>& controllers) {
  std::string text = R"({"storage": {"controllers": [)";
  for (std::size_t n = 0; n < controllers.size(); ++n) {
    if (n > 0) text += ", ";
    text += R"({"data": {"serialNumber": "PSN)" + std::to_string(n + 1) + R"("}, )";
    text += R"("enclosures": [)" + jsonObjects(controllers[n].enclosures) + "], ";
    text += R"("physicalDisks": [)" + jsonObjects(controllers[n].disks) + "]}";
  }
  return text + "]}}";
}

// One controller with these enclosures and no disk.
inline std::string oneController(const std::vector<std::string>& enclosures) {
  return description({{enclosures, {}}});
}

// The paths of the six elements of enclosure `tail` ("<controller>-<box>").
inline std::string enclosurePath(const std::string& tail) {
  return "root/nvt:ZEL_VLStorageEnclosure.CreationClassName=\"ZEL_VLStorageEnclosure\",Tag=\"" +
         tail + "\"";
}
inline std::string processorPath(const std::string& tail) {
  return "root/nvt:ZEL_VLStorageEnclosureProcessor.CreationClassName="
         "\"ZEL_VLStorageEnclosureProcessor\",Name=\"" +
         tail + "\"";
}
inline std::string cagePath(const std::string& tail) {
  return "root/nvt:ZEL_VLDriveCage.CreationClassName=\"ZEL_VLDriveCage\",Tag=\"ZEL_VLDriveCage-" +
         tail + "\"";
}
inline std::string cageLocationPath(const std::string& tail) {
  return "root/nvt:ZEL_VLDriveCageLocation.Name=\"ZEL_VLDriveCageLocation\",PhysicalPosition=\"" +
         tail + "\"";
}
inline std::string enclosureLocationPath(const std::string& tail) {
  return "root/nvt:ZEL_VLStorageEnclosureLocation.Name=\"ZEL_VLStorageEnclosureLocation\","
         "PhysicalPosition=\"" +
         tail + "\"";
}
inline std::string firmwarePath(const std::string& tail) {
  return "root/nvt:ZEL_VLEnclosureFirmware.InstanceID=\"NVT:ZEL_VLEnclosureFirmware-" + tail + "\"";
}

// The paths of all six elements of enclosure `tail`, in the order of
// enclosureElementClasses().
inline std::vector<std::string> elementPaths(const std::string& tail) {
  return {enclosurePath(tail),    processorPath(tail),         cagePath(tail),
          cageLocationPath(tail), enclosureLocationPath(tail), firmwarePath(tail)};
}

// The package of a disk with a serial number.
inline std::string diskPackagePath(const std::string& modelAndSerial) {
  return "root/nvt:ZEL_VLDiskPhysicalPackage.CreationClassName=\"ZEL_VLDiskPhysicalPackage\","
         "Tag=\"ZEL_VLDiskPhysicalPackage-" +
         modelAndSerial + "\"";
}

}  // namespace storagetest
