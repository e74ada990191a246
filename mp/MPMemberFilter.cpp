/*
 * Reconciles one processor's member flag between the key/value store and the EV bits. synchronise
 * finds the store entry through keyOf and lets usableBit decide whether the bit may be touched at
 * all.
 */
#include "MPMemberFilter.h"

#include "CmpiCpp/CmpiName.h"
#include "ZEL/ZELEVFilters.h"
#include "ZEL_ManagementProcessor.h"

namespace ZEL {

std::string MPMemberFilter::keyOf(const CmpiCpp::CmpiObjectPath& path) {
  CmpiCpp::CmpiObjectPath withoutHost(path);
  withoutHost.setHost(CmpiCpp::CmpiName(""));
  return withoutHost.str();
}

// With eight bits, index 7 passes and 8 does not; with an empty vector no index passes.
bool MPMemberFilter::usableBit(const std::vector<bool>& bits, int index) {
  return bits.size() == ZELEVFilters::kBitCount && index >= 0 &&
         static_cast<std::size_t>(index) < ZELEVFilters::kBitCount;
}

void MPMemberFilter::synchronise(const Logger& logger, ZEL_ManagementProcessor& processor,
                                 DataStore& store, std::vector<bool>& bits) {
  const std::string key = keyOf(processor.getPath());
  const int index = processor.getIndex();
  const bool usable = usableBit(bits, index);
  if (store.contains(key)) {
    const bool stored = store.getBool(key);
    // The order matters: bits[index] is read only once the index is known to be usable.
    if (!usable || bits[index] == stored) return;
    logger.info("EV index %d value %d is different than file key %s value %d", index,
                bits[index] ? 1 : 0, key.c_str(), stored ? 1 : 0);
    // setMPEVFilter takes the whole vector, so the bit must change before the call. It stays
    // changed in memory when the write fails.
    bits[index] = stored;
    logger.info("Setting initial EV for filter");
    const int rc = ZELEVFilters::setMPEVFilter(bits);
    if (rc != 0) logger.info("Initial set EV for filter failed with %d", rc);
    return;
  }
  logger.info("store key for %s...", key.c_str());
  if (usable) {
    store.setBool(key, bits[index]);
    logger.info("store value for index %d from EVs", index);
  } else {
    store.setBool(key, true);
    logger.info("index too large, assume included");
  }
}

}  // namespace ZEL
