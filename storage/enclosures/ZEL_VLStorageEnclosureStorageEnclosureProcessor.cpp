/*
 * Links a storage enclosure to the processor packaged in it, with the shared two-way association
 * doing the work.
 */
#include "enclosures/ZEL_VLStorageEnclosureStorageEnclosureProcessor.h"

#include "enclosures/ZEL_VLStorageEnclosure.h"
#include "enclosures/ZEL_VLStorageEnclosureProcessor.h"

namespace ZEL {

// The parameters name the enclosure first, but processor is passed first because it fills
// Dependent.
ZEL_VLStorageEnclosureStorageEnclosureProcessor::ZEL_VLStorageEnclosureStorageEnclosureProcessor(
    Logger& logger, const std::string& nameSpace, ZEL_VLStorageEnclosure* enclosure,
    ZEL_VLStorageEnclosureProcessor* processor)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLStorageEnclosureStorageEnclosureProcessor", "Dependent", "Antecedent"},
          AssociationEnd(processor), AssociationEnd(enclosure)) {}

}  // namespace ZEL
