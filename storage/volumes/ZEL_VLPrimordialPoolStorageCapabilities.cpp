/*
 * Ties the primordial pool to its capabilities through TwoWayAssociation; the pool is the first
 * end and so fills ManagedElement, the capabilities come second and fill Capabilities.
 */
#include "volumes/ZEL_VLPrimordialPoolStorageCapabilities.h"

#include "volumes/ZEL_VLPrimordialPool.h"
#include "volumes/ZEL_VLStorageCapabilities.h"

namespace ZEL {

ZEL_VLPrimordialPoolStorageCapabilities::ZEL_VLPrimordialPoolStorageCapabilities(
    Logger& logger, const std::string& nameSpace, ZEL_VLPrimordialPool* primordialPool,
    ZEL_VLStorageCapabilities* capabilities)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLPrimordialPoolStorageCapabilities", "ManagedElement", "Capabilities"},
          AssociationEnd(primordialPool), AssociationEnd(capabilities)) {}

}  // namespace ZEL
