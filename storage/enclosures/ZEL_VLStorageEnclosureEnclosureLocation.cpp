/*
 * Links a storage enclosure to the object that describes its position, using the generic two-way
 * association.
 */
#include "enclosures/ZEL_VLStorageEnclosureEnclosureLocation.h"

#include "enclosures/ZEL_VLStorageEnclosure.h"
#include "enclosures/ZEL_VLStorageEnclosureLocation.h"

namespace ZEL {

// location comes first because PhysicalLocation is the first key name; enclosure then pairs with
// Element.
ZEL_VLStorageEnclosureEnclosureLocation::ZEL_VLStorageEnclosureEnclosureLocation(
    Logger& logger, const std::string& nameSpace, ZEL_VLStorageEnclosure* enclosure,
    ZEL_VLStorageEnclosureLocation* location)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLStorageEnclosureEnclosureLocation", "PhysicalLocation", "Element"},
          AssociationEnd(location), AssociationEnd(enclosure)) {}

}  // namespace ZEL
