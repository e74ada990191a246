// PoolSpace: the space figures of a controller's pools, in bytes.
//
// Stateless functions over a list of physical disks: block counts times the
// block size (widened to 64 bits before the product), summed modulo 2^64. The
// caller chooses the list (last poll or a fresh read); nothing is kept. Safe
// from any thread for lists the caller owns.
#pragma once

#include "VeloraArrayLogicalDisk.h"
#include "VeloraArrayPhysicalDisk.h"

#include <cstdint>
#include <vector>

namespace ZEL {

// The sum of total blocks times block size over `disks`.
std::uint64_t totalBytes(const std::vector<VeloraArrayPhysicalDisk>& disks);

// The sum of remaining blocks times block size over `disks`.
std::uint64_t remainingBytes(const std::vector<VeloraArrayPhysicalDisk>& disks);

// The sum of the consumed physical bytes over `drives`.
std::uint64_t consumedBytes(const std::vector<VeloraArrayLogicalDisk>& drives);

}  // namespace ZEL
