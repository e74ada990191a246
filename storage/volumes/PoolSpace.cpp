/*
 * Sums byte figures over a list of disks or drives, giving 0 for an empty list.
 */
#include "volumes/PoolSpace.h"

namespace ZEL {

std::uint64_t totalBytes(const std::vector<VeloraArrayPhysicalDisk>& disks) {
  std::uint64_t sum = 0;
  for (const VeloraArrayPhysicalDisk& disk : disks) {
    // For example, 10,000,000 blocks of 512 bytes are 5,120,000,000 bytes, which a 32-bit product
    // could not hold.
    sum += disk.getTotalBlocks() * static_cast<std::uint64_t>(disk.getBlockSize());
  }
  return sum;
}

std::uint64_t remainingBytes(const std::vector<VeloraArrayPhysicalDisk>& disks) {
  std::uint64_t sum = 0;
  for (const VeloraArrayPhysicalDisk& disk : disks) {
    sum += disk.getRemainingBlocks() * static_cast<std::uint64_t>(disk.getBlockSize());
  }
  return sum;
}

std::uint64_t consumedBytes(const std::vector<VeloraArrayLogicalDisk>& drives) {
  std::uint64_t sum = 0;
  // Drives report their use in bytes already, so no block size enters here.
  for (const VeloraArrayLogicalDisk& drive : drives) sum += drive.getConsumedPhysicalBytes();
  return sum;
}

}  // namespace ZEL
