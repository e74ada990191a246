/*
 * Links an array system to one initiator SCSI endpoint; the system is passed as the first end
 * because the shape names Antecedent first, and swapping the ends would reverse the keys.
 */
#include "enclosures/ZEL_VLArraySystemISASSCSIProtocolEndpoint.h"

#include "controller/ZEL_VLArraySystem.h"
#include "enclosures/ZEL_VLISASSCSIProtocolEndpoint.h"

namespace ZEL {

ZEL_VLArraySystemISASSCSIProtocolEndpoint::ZEL_VLArraySystemISASSCSIProtocolEndpoint(
    Logger& logger, const std::string& nameSpace, ZEL_VLArraySystem* arraySystem,
    ZEL_VLISASSCSIProtocolEndpoint* endpoint)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLArraySystemISASSCSIProtocolEndpoint", "Antecedent", "Dependent"},
          AssociationEnd(arraySystem), AssociationEnd(endpoint)) {}

}  // namespace ZEL
