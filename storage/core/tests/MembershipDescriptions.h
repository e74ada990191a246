// MembershipDescriptions: hardware descriptions for the worker's membership tests.
//
// One controller ("PSN1") whose disks are written as (id, configuration, active spare),
// each with serial number "D<id>", model "M" and bay <id>, and one logical drive "LD1"
// over the data and spare drives given; texts are built fresh per call.
#pragma once

#include <string>
#include <vector>

namespace storagetest {

inline const char* const kAutoStart =
    "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";

// One disk of the description: id n, serial "D<n>", bay n.
struct Disk {
  int id;
  int configuration;
  bool activeSpare = false;
};

// One logical drive "LD1" over the data and spare drives given.
struct Drive {
  std::vector<int> data;
  std::vector<int> spares;
  std::string replaced = "{}";  // spare id -> the id of the drive it stands in for
};

inline std::string ids(const std::vector<int>& list) {
  std::string text;
  for (int id : list) text += (text.empty() ? "" : ", ") + std::to_string(id);
  return "[" + text + "]";
}

inline std::string description(const std::vector<Disk>& disks, const Drive& drive) {
  std::string text = R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"}, )"
                     R"("physicalDisks": [)";
  for (std::size_t i = 0; i < disks.size(); ++i) {
    const std::string n = std::to_string(disks[i].id);
    text += std::string(i == 0 ? "" : ", ") + R"({"id": )" + n + R"(, "serialNumber": "D)" + n +
            R"(", "model": "M", "bay": )" + n + R"(, "configuration": )" +
            std::to_string(disks[i].configuration) + R"(, "isActiveSpare": )" +
            (disks[i].activeSpare ? "true" : "false") + "}";
  }
  return text + R"(], "logicalDisks": [{"key": "ld", "serialNumber": "LD1", "dataDriveIds": )" +
         ids(drive.data) + R"(, "spareDriveIds": )" + ids(drive.spares) +
         R"(, "replacedDiskIds": )" + drive.replaced + "}]}]}}";
}

}  // namespace storagetest
