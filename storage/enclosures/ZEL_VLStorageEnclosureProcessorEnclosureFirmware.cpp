/*
 * Links an enclosure processor to its firmware through the firmware-identity base, which adds its
 * own properties to the two references.
 */
#include "enclosures/ZEL_VLStorageEnclosureProcessorEnclosureFirmware.h"

#include "enclosures/ZEL_VLEnclosureFirmware.h"
#include "enclosures/ZEL_VLStorageEnclosureProcessor.h"

namespace ZEL {

// processor pairs with Dependent and firmware with Antecedent, the reading being that the
// processor depends on the firmware.
ZEL_VLStorageEnclosureProcessorEnclosureFirmware::ZEL_VLStorageEnclosureProcessorEnclosureFirmware(
    Logger& logger, const std::string& nameSpace, ZEL_VLStorageEnclosureProcessor* processor,
    ZEL_VLEnclosureFirmware* firmware)
    : FirmwareIdentityAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLStorageEnclosureProcessorEnclosureFirmware", "Dependent", "Antecedent"},
          AssociationEnd(processor), AssociationEnd(firmware)) {}

}  // namespace ZEL
