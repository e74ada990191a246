/*
 * Keeps the last object path built from a KeyList and returns it again while broker, host and
 * namespace are the same. path() also compares the keys, while stampedPath() relies on the
 * caller's stamp alone. One path is kept at a time, and each new build replaces it. Nothing here
 * locks, so calls on one object must not overlap.
 */
#include "ZEL/KeyedPath.h"

#include "ZEL/ZELUtil.h"

#include <utility>

namespace ZEL {

struct KeyedPath::Kept {
  std::unique_ptr<const KeyList> keys;  // null when built by stampedPath
  std::string nameSpace;
  std::string host;
  const CMPIBroker* broker;
  std::uint64_t stamp;
  CmpiCpp::CmpiObjectPath path;

  bool builtOn(const CMPIBroker* otherBroker, const std::string& otherHost,
               const std::string& otherNameSpace) const {
    return broker == otherBroker && host == otherHost && nameSpace == otherNameSpace;
  }
};

KeyedPath::KeyedPath() = default;

KeyedPath::~KeyedPath() = default;

// The result points into _kept and is valid only until the next build replaces it. A kUnstamped
// request never matches.
const CmpiCpp::CmpiObjectPath* KeyedPath::kept(std::uint64_t stamp,
                                               const std::string& nameSpace) const {
  if (_kept == nullptr || stamp == kUnstamped || _kept->stamp != stamp) return nullptr;
  if (!_kept->builtOn(ZELUtil::getBroker(), ZELUtil::getHostName(), nameSpace)) return nullptr;
  return &_kept->path;
}

CmpiCpp::CmpiObjectPath KeyedPath::path(KeyList keys, const std::string& nameSpace,
                                        std::uint64_t stamp) {
  std::string host = ZELUtil::getHostName();
  const CMPIBroker* broker = ZELUtil::getBroker();
  if (_kept != nullptr && _kept->builtOn(broker, host, nameSpace) && _kept->keys != nullptr &&
      *_kept->keys == keys) {
    // Equal keys take over the new stamp: a path kept under 7 and asked for with 8 is now found by
    // stampedPath with 8.
    _kept->stamp = stamp;
    return _kept->path;
  }
  // Must come before the next statement, which moves the keys away.
  CmpiCpp::CmpiObjectPath built = keys.path(nameSpace);
  _kept = std::make_unique<Kept>(Kept{std::make_unique<const KeyList>(std::move(keys)), nameSpace,
                                      std::move(host), broker, stamp, built});
  return built;
}

// The keys are read only on a miss, so the caller must change the stamp whenever they change.
CmpiCpp::CmpiObjectPath KeyedPath::stampedPath(const KeyList& keys, const std::string& nameSpace,
                                               std::uint64_t stamp) {
  if (const CmpiCpp::CmpiObjectPath* kept = this->kept(stamp, nameSpace)) return *kept;
  return keepNew(keys, nameSpace, stamp);
}

CmpiCpp::CmpiObjectPath KeyedPath::keepNew(const KeyList& keys, const std::string& nameSpace,
                                           std::uint64_t stamp) {
  CmpiCpp::CmpiObjectPath built = keys.path(nameSpace);
  // The keys are not copied, so a later path() call has nothing to compare and builds anew.
  _kept = std::make_unique<Kept>(
      Kept{nullptr, nameSpace, ZELUtil::getHostName(), ZELUtil::getBroker(), stamp, built});
  return built;
}

}  // namespace ZEL
