/*
 * Ties one array system to its SCSI protocol endpoint, the endpoint being the dependent side. The
 * constructor only configures TwoWayAssociation.
 */
#include "controller/ZEL_VLArraySystemSCSIProtocolEndpoint.h"

#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLSCSIProtocolEndpoint.h"

namespace ZEL {

// Keep the ends in the order of the role names, Antecedent first.
ZEL_VLArraySystemSCSIProtocolEndpoint::ZEL_VLArraySystemSCSIProtocolEndpoint(
    Logger& logger, const std::string& nameSpace, ZEL_VLArraySystem* arraySystem,
    ZEL_VLSCSIProtocolEndpoint* scsiEndpoint)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArraySystemSCSIProtocolEndpoint", "Antecedent", "Dependent"},
                        AssociationEnd(arraySystem), AssociationEnd(scsiEndpoint)) {}

}  // namespace ZEL
