/*
 * Links an initiator port to the SCSI endpoint it carries; the endpoint is the first end because
 * the shape names Dependent first, the reverse of the constructor's argument order.
 */
#include "enclosures/ZEL_VLISASPortISASSCSIProtocolEndpoint.h"

#include "enclosures/ZEL_VLISASPort.h"
#include "enclosures/ZEL_VLISASSCSIProtocolEndpoint.h"

namespace ZEL {

ZEL_VLISASPortISASSCSIProtocolEndpoint::ZEL_VLISASPortISASSCSIProtocolEndpoint(
    Logger& logger, const std::string& nameSpace, ZEL_VLISASPort* port,
    ZEL_VLISASSCSIProtocolEndpoint* endpoint)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLISASPortISASSCSIProtocolEndpoint", "Dependent", "Antecedent"},
                        AssociationEnd(endpoint), AssociationEnd(port)) {}

}  // namespace ZEL
