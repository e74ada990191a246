// ZEL_VLStorageEnclosureStorageEnclosureProcessor: a two-way association of a storage
// enclosure's model: a storage enclosure packages its processor.
// Keys: Dependent = the ZEL_VLStorageEnclosureProcessor, Antecedent = the
// ZEL_VLStorageEnclosure.
// Instance ends belong to the same collection and are not owned; every path is asked
// anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLStorageEnclosure;
class ZEL_VLStorageEnclosureProcessor;

class ZEL_VLStorageEnclosureStorageEnclosureProcessor : public TwoWayAssociation {
 public:
  ZEL_VLStorageEnclosureStorageEnclosureProcessor(Logger& logger, const std::string& nameSpace,
                                                  ZEL_VLStorageEnclosure* enclosure,
                                                  ZEL_VLStorageEnclosureProcessor* processor);
};

}  // namespace ZEL
