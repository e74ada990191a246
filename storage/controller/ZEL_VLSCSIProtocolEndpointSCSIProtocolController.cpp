/*
 * Connects a SCSI protocol endpoint with the protocol controller reached through it, using only
 * the TwoWayAssociation constructor.
 */
#include "controller/ZEL_VLSCSIProtocolEndpointSCSIProtocolController.h"

#include "controller/ZEL_VLSCSIProtocolController.h"
#include "controller/ZEL_VLSCSIProtocolEndpoint.h"

namespace ZEL {

// The endpoint is the access point and so the first end, matching "AvailableSAP" in Shape.
ZEL_VLSCSIProtocolEndpointSCSIProtocolController::ZEL_VLSCSIProtocolEndpointSCSIProtocolController(
    Logger& logger, const std::string& nameSpace, ZEL_VLSCSIProtocolEndpoint* scsiEndpoint,
    ZEL_VLSCSIProtocolController* scsiController)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLSCSIProtocolEndpointSCSIProtocolController", "AvailableSAP",
                              "ManagedElement"},
                        AssociationEnd(scsiEndpoint), AssociationEnd(scsiController)) {}

}  // namespace ZEL
