#include "VeloraArrayLogicalDisk.h"

#include "ElementLists.h"
#include "EnumTexts.h"

#include <algorithm>
#include <utility>

constexpr std::uint32_t VeloraArrayLogicalDisk::kChangeNoCounterpart;
constexpr std::uint32_t VeloraArrayLogicalDisk::kChangeTotalBlocks;
constexpr std::uint32_t VeloraArrayLogicalDisk::kChangeDriveLabel;
constexpr std::uint32_t VeloraArrayLogicalDisk::kChangeTolerance;
constexpr std::uint32_t VeloraArrayLogicalDisk::kChangeStatus;

VeloraArrayLogicalDisk::VeloraArrayLogicalDisk(const Values& values, std::vector<int> dataDrives,
                                               std::vector<int> spareDrives)
    : dataDriveIds(std::move(dataDrives)), spareDriveIds(std::move(spareDrives)), _values(values) {}

int VeloraArrayLogicalDisk::getReplacedDiskID(int spareDiskId) const {
  const auto it = _values.replacedDiskIds.find(spareDiskId);
  return it == _values.replacedDiskIds.end() ? -1 : it->second;
}

std::vector<VeloraArrayPhysicalDisk> VeloraArrayLogicalDisk::logicalToAllPhysicals(
    const std::vector<VeloraArrayPhysicalDisk>& disks) const {
  const auto isMember = [this](int id) {
    return std::find(dataDriveIds.begin(), dataDriveIds.end(), id) != dataDriveIds.end() ||
           std::find(spareDriveIds.begin(), spareDriveIds.end(), id) != spareDriveIds.end();
  };
  std::vector<VeloraArrayPhysicalDisk> members;
  for (const VeloraArrayPhysicalDisk& disk : disks) {
    if (isMember(disk.getId())) members.push_back(disk);
  }
  return members;
}

void VeloraArrayLogicalDisk::setLastAllPhysicalDisks(std::vector<VeloraArrayPhysicalDisk> disks) {
  _lastMembers = std::move(disks);
}

bool VeloraArrayLogicalDisk::sameLogicalDisk(const VeloraArrayLogicalDisk& other) const {
  if (!_values.key.empty() || !other._values.key.empty()) return _values.key == other._values.key;
  return _values.serialNumber == other._values.serialNumber;
}

std::uint32_t VeloraArrayLogicalDisk::compare(const std::vector<VeloraArrayLogicalDisk>& previous,
                                              int& index) const {
  index = element_lists::positionOf(
      *this, previous, [](const VeloraArrayLogicalDisk& a, const VeloraArrayLogicalDisk& b) {
        return a.sameLogicalDisk(b);
      });
  if (index < 0) return kChangeNoCounterpart | _values.compareExtraBits;
  const Values& old = previous[static_cast<std::size_t>(index)]._values;
  std::uint32_t mask = 0;
  if (old.totalBlocks != _values.totalBlocks) mask |= kChangeTotalBlocks;
  if (old.driveLabel != _values.driveLabel) mask |= kChangeDriveLabel;
  if (old.tolerance != _values.tolerance) mask |= kChangeTolerance;
  if (old.status != _values.status) mask |= kChangeStatus;
  return mask | _values.compareExtraBits;
}

std::string VeloraArrayLogicalDisk::statusToStr(const VeloraArrayLogicalDiskStatusEnum& status) {
  return EnumTexts::logicalDiskStatus(status);
}
std::string VeloraArrayLogicalDisk::statusToStr(int status) {
  return EnumTexts::logicalDiskStatus(status);
}
std::string VeloraArrayLogicalDisk::toleranceToStr(
    const VeloraArrayLogicalToleranceEnum& tolerance) {
  return EnumTexts::tolerance(tolerance);
}
std::string VeloraArrayLogicalDisk::toleranceToStr(int tolerance) {
  return EnumTexts::tolerance(tolerance);
}
