/*
 * Links an array system to one enclosure processor; all behaviour comes from the base class, and
 * this constructor only fixes the class name, the two key names and which end fills each.
 */
#include "enclosures/ZEL_VLArraySystemStorageEnclosureProcessor.h"

#include "controller/ZEL_VLArraySystem.h"
#include "enclosures/ZEL_VLStorageEnclosureProcessor.h"

namespace ZEL {

ZEL_VLArraySystemStorageEnclosureProcessor::ZEL_VLArraySystemStorageEnclosureProcessor(
    Logger& logger, const std::string& nameSpace, ZEL_VLArraySystem* arraySystem,
    ZEL_VLStorageEnclosureProcessor* processor)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLArraySystemStorageEnclosureProcessor", "GroupComponent", "PartComponent"},
          AssociationEnd(arraySystem), AssociationEnd(processor)) {}

}  // namespace ZEL
