/*
 * Links a pool to the capabilities that describe it, with TwoWayAssociation doing the work and the
 * constructor choosing names and ends.
 */
#include "volumes/ZEL_VLStoragePoolStorageCapabilities.h"

#include "volumes/ZEL_VLStorageCapabilities.h"
#include "volumes/ZEL_VLStoragePool.h"

namespace ZEL {

// Parameters, key names and ends share one order here: pool with ManagedElement, then capabilities
// with Capabilities.
ZEL_VLStoragePoolStorageCapabilities::ZEL_VLStoragePoolStorageCapabilities(
    Logger& logger, const std::string& nameSpace, ZEL_VLStoragePool* pool,
    ZEL_VLStorageCapabilities* capabilities)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLStoragePoolStorageCapabilities", "ManagedElement", "Capabilities"},
          AssociationEnd(pool), AssociationEnd(capabilities)) {}

}  // namespace ZEL
