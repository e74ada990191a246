// MPMemberFilter: the rules of the member filter's two persistent homes, the eight bits of the
// EV filter store (ZEL::ZELEVFilters) and the key/value store (ZEL::DataStore).
//
// A processor's store key is its object path as text without the host part
// ("root/nvt:ZEL_ManagementProcessor.CreationClassName=...,Name=..."), so the stored flags
// survive a change of the host name. A processor's EV bit is usable only when the in-memory
// bits number exactly eight and its index is at most 7. synchronise brings one processor's two
// entries into agreement at discovery: the store wins for a key it holds, the EV bit (or true,
// for a processor without a usable bit) teaches the store a key it lacks. Stateless functions;
// the caller holds the provider's lock and owns the store and the bits.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "ZEL/DataStore.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_ManagementProcessor;

class MPMemberFilter {
 public:
  MPMemberFilter() = delete;

  // The store key of the processor at `path`.
  static std::string keyOf(const CmpiCpp::CmpiObjectPath& path);
  static bool usableBit(const std::vector<bool>& bits, int index);
  // The discovery's filter synchronisation of one processor.
  static void synchronise(const Logger& logger, ZEL_ManagementProcessor& processor,
                          DataStore& store, std::vector<bool>& bits);
};

}  // namespace ZEL
