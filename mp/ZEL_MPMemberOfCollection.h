// ZEL_MPMemberOfCollection: the membership of one management processor in the processor
// collection, in "root/nvt"; its "Included" property is the member filter as a client sees
// and changes it.
//
// Keys: "Collection" = the collection's path, "Member" = the processor's path, both asked of
// the two ends at each request. Data: none of its own; "Included" is the member processor's
// `_included` flag at the moment of the request. modifyInstance changes that flag and writes
// the new value to the EV filter bit and the key/value store (see MPMemberFilter). Ownership:
// both ends are instances of the provider's collection, not owned. Logs "cxtor()", "dxtor()",
// "getPath()", "getInstance()". Thread safety: none of its own; every call is under the
// provider's lock.
#pragma once

#include "Logger.h"
#include "ZEL/CmpiManagedInstanceAssociation.h"
#include "ZEL/DataStore.h"
#include "ZEL/KeyList.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_MPCollection;

class ZEL_MPMemberOfCollection : public CmpiManagedInstanceAssociation {
 public:
  static const char* const kClassName;

  ZEL_MPMemberOfCollection(Logger& logger, const std::string& nameSpace,
                           ZEL_MPCollection* collection, CmpiManagedInstance* member);
  ~ZEL_MPMemberOfCollection() override;

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;
  CmpiCpp::CmpiName getClassName() override;
  CmpiCpp::CmpiObjectPath getAssociatedPath(const CmpiCpp::CmpiObjectPath& path) override;

  // Takes "Included" of `newInstance` as the member's new flag and persists it; sets `changed`
  // when the flag changed. Returns the collection's path. A property list (null-terminated,
  // or null for none) must name "Included" first; a missing, null or non-boolean "Included"
  // is refused. A refusal is CmpiCpp::CmpiStatus 4, with nothing changed.
  CmpiCpp::CmpiObjectPath modifyInstance(const CmpiCpp::CmpiInstance& newInstance,
                                         const char** properties, DataStore* store,
                                         std::vector<bool>* evFilterBits, bool& changed);

 private:
  KeyList keys() const;
  // The new "Included" value, or CmpiCpp::CmpiStatus 4.
  static bool includedOf(const CmpiCpp::CmpiInstance& newInstance);

  std::string _namespace;
  Logger _logger;
  ZEL_MPCollection* const _collection;
  CmpiManagedInstance* const _member;
};

}  // namespace ZEL
