// DiskDescriptions: hardware descriptions and paths for the tests of the
// physical disk's drive, extent and statistics.
//
// Each controller of a description gets one or more disks, each written as
// the inside of its JSON object; texts and paths are built fresh per call.
#pragma once

#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {

// The identifier of every test controller: its serial number.
inline const char* const kControllerId = "PSN1";
inline const char* const kAutoStart =
    "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";

// A disk whose identity values all differ, with blanks inside and around its
// serial number and inside its model.
inline const char* const kDisk =
    R"("serialNumber": " 3QK 0AB1 ", "model": "VX 300 GB", "enclosureBoxNumber": 1, )"
    R"("bay": 3, "paths": [{"port": "1I"}])";

// One controller for each entry of `controllers`, holding the disks of the
// entry; `controller` is added to each controller object (after a comma), and
// every controller's serial number is kControllerId followed by its number
// past the first ("PSN1", "PSN1-2").
inline std::string description(const std::vector<std::vector<std::string>>& controllers,
                               const std::string& controller = "") {
  std::string text = R"({"storage": {"controllers": [)";
  for (std::size_t n = 0; n < controllers.size(); ++n) {
    if (n > 0) text += ", ";
    const std::string serial =
        std::string(kControllerId) + (n == 0 ? "" : "-" + std::to_string(n + 1));
    text += R"({"data": {"serialNumber": ")" + serial + R"("}, )";
    if (!controller.empty()) text += controller + ", ";
    text += R"("physicalDisks": [)";
    for (std::size_t d = 0; d < controllers[n].size(); ++d) {
      text += (d == 0 ? "{" : ", {") + controllers[n][d] + "}";
    }
    text += "]}";
  }
  return text + "]}}";
}

// One controller holding one disk.
inline std::string oneDisk(const std::string& disk, const std::string& controller = "") {
  return description({{disk}}, controller);
}

inline std::string diskWith(const std::string& more) {
  return std::string(kDisk) + ", " + more;
}

// The path of a device of the array system `systemName` (the drive, the extent).
inline std::string devicePath(const std::string& className, const std::string& deviceId,
                              const std::string& systemName = kControllerId) {
  return "root/nvt:" + className + ".SystemCreationClassName=\"ZEL_VLArraySystem\"," +
         "CreationClassName=\"" + className + "\",SystemName=\"" + systemName + "\",DeviceID=\"" +
         deviceId + "\"";
}

}  // namespace storagetest
