// LogicalDriveDescriptions: hardware descriptions and paths for the tests of
// a logical drive's volume and setting.
//
// One controller ("PSN1") with three physical disks (ids 1 to 3) and the
// logical drives of the test, each written as the inside of its JSON object;
// texts and paths are built fresh per call.
#pragma once

#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {
namespace volumes {

inline const char* const kControllerId = "PSN1";
inline const char* const kAutoStart =
    "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";
inline const char* const kDriveGoneText =
    "getInstance, findLogicalDiskInVector could not find logical based on serial #";
inline const int kDriveGoneStatus = 100;

// One controller with three disks and the logical drives `drives`;
// `controller` is added to the controller object (after a comma).
inline std::string drivesDescription(const std::vector<std::string>& drives,
                                     const std::string& controller = "") {
  std::string text = R"({"storage": {"controllers": [{"data": {"serialNumber": ")" +
                     std::string(kControllerId) + R"("}, )";
  if (!controller.empty()) text += controller + ", ";
  text += R"("physicalDisks": [)"
          R"({"id": 1, "serialNumber": "D1", "model": "M", "bay": 1, "configuration": 2}, )"
          R"({"id": 2, "serialNumber": "D2", "model": "M", "bay": 2, "configuration": 2}, )"
          R"({"id": 3, "serialNumber": "D3", "model": "M", "bay": 3, "configuration": 2}], )"
          R"("logicalDisks": [)";
  for (std::size_t d = 0; d < drives.size(); ++d) {
    text += (d == 0 ? "{" : ", {") + drives[d] + "}";
  }
  return text + "]}]}}";
}

// One logical drive with serial number "LD1" and `more` (after a comma).
inline std::string oneDrive(const std::string& more = "", const std::string& controller = "") {
  const std::string drive = R"("key": "ld", "serialNumber": "LD1")";
  return drivesDescription({more.empty() ? drive : drive + ", " + more}, controller);
}

inline std::string volumePath(const std::string& serial = "LD1") {
  return std::string(
             "root/nvt:ZEL_VLStorageVolume.SystemCreationClassName=\"ZEL_VLArraySystem\",") +
         "CreationClassName=\"ZEL_VLStorageVolume\",SystemName=\"" + kControllerId +
         "\",DeviceID=\"" + serial + "\"";
}

inline std::string settingPath(const std::string& serial = "LD1") {
  return "root/nvt:ZEL_VLStorageSetting.InstanceID=\"ZEL_VLStorageSetting-" + serial + "\"";
}

// The lines of `lines` whose property name is one of `names`, in their order.
inline std::vector<std::string> linesNamed(const std::vector<std::string>& lines,
                                           const std::vector<std::string>& names) {
  std::vector<std::string> picked;
  for (const std::string& line : lines) {
    const std::size_t space = line.find(' ');
    const std::size_t end = line.find(" = ");
    if (space == std::string::npos || end == std::string::npos) continue;
    const std::string name = line.substr(space + 1, end - space - 1);
    for (const std::string& wanted : names) {
      if (name == wanted) picked.push_back(line);
    }
  }
  return picked;
}

}  // namespace volumes
}  // namespace storagetest
