/*
 * Links a disk path's target port to its protocol endpoint through the shared two-way association.
 */
#include "enclosures/ZEL_VLTSASPortTSASSCSIProtocolEndpoint.h"

#include "enclosures/ZEL_VLTSASPort.h"
#include "enclosures/ZEL_VLTSASSCSIProtocolEndpoint.h"

namespace ZEL {

// endpoint is given first as Dependent and port second as Antecedent, the reverse of the parameter
// order.
ZEL_VLTSASPortTSASSCSIProtocolEndpoint::ZEL_VLTSASPortTSASSCSIProtocolEndpoint(
    Logger& logger, const std::string& nameSpace, ZEL_VLTSASPort* port,
    ZEL_VLTSASSCSIProtocolEndpoint* endpoint)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLTSASPortTSASSCSIProtocolEndpoint", "Dependent", "Antecedent"},
                        AssociationEnd(endpoint), AssociationEnd(port)) {}

}  // namespace ZEL
