#include "ZEL_VLDAPortSCSIProtocolEndpoint.h"

#include "ZEL_VLDAPort.h"
#include "ZEL_VLSCSIProtocolEndpoint.h"

namespace ZEL {

ZEL_VLDAPortSCSIProtocolEndpoint::ZEL_VLDAPortSCSIProtocolEndpoint(
    Logger& logger, const std::string& nameSpace, ZEL_VLDAPort* daPort,
    ZEL_VLSCSIProtocolEndpoint* scsiEndpoint)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLDAPortSCSIProtocolEndpoint", "Dependent", "Antecedent"},
                        AssociationEnd(scsiEndpoint), AssociationEnd(daPort)) {}

}  // namespace ZEL
