/*
 * Ties a drive-array port to the SCSI protocol endpoint that depends on it, through
 * TwoWayAssociation.
 */
#include "controller/ZEL_VLDAPortSCSIProtocolEndpoint.h"

#include "controller/ZEL_VLDAPort.h"
#include "controller/ZEL_VLSCSIProtocolEndpoint.h"

namespace ZEL {

// The parameters take the port first, but the ends start with the endpoint, to match Dependent.
ZEL_VLDAPortSCSIProtocolEndpoint::ZEL_VLDAPortSCSIProtocolEndpoint(
    Logger& logger, const std::string& nameSpace, ZEL_VLDAPort* daPort,
    ZEL_VLSCSIProtocolEndpoint* scsiEndpoint)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLDAPortSCSIProtocolEndpoint", "Dependent", "Antecedent"},
                        AssociationEnd(scsiEndpoint), AssociationEnd(daPort)) {}

}  // namespace ZEL
