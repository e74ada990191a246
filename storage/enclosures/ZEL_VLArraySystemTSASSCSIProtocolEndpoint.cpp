/*
 * Links an array system to one target SCSI endpoint; unlike the link to the target port, the key
 * names here are Antecedent and Dependent, with the system still the first end.
 */
#include "enclosures/ZEL_VLArraySystemTSASSCSIProtocolEndpoint.h"

#include "controller/ZEL_VLArraySystem.h"
#include "enclosures/ZEL_VLTSASSCSIProtocolEndpoint.h"

namespace ZEL {

ZEL_VLArraySystemTSASSCSIProtocolEndpoint::ZEL_VLArraySystemTSASSCSIProtocolEndpoint(
    Logger& logger, const std::string& nameSpace, ZEL_VLArraySystem* arraySystem,
    ZEL_VLTSASSCSIProtocolEndpoint* endpoint)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLArraySystemTSASSCSIProtocolEndpoint", "Antecedent", "Dependent"},
          AssociationEnd(arraySystem), AssociationEnd(endpoint)) {}

}  // namespace ZEL
