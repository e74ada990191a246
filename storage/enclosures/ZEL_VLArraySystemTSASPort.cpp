/*
 * Links an array system to one target SAS port; the first end answers for GroupComponent and the
 * second for PartComponent, so the ends and the key names must be reordered together.
 */
#include "enclosures/ZEL_VLArraySystemTSASPort.h"

#include "controller/ZEL_VLArraySystem.h"
#include "enclosures/ZEL_VLTSASPort.h"

namespace ZEL {

ZEL_VLArraySystemTSASPort::ZEL_VLArraySystemTSASPort(Logger& logger, const std::string& nameSpace,
                                                     ZEL_VLArraySystem* arraySystem,
                                                     ZEL_VLTSASPort* port)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArraySystemTSASPort", "GroupComponent", "PartComponent"},
                        AssociationEnd(arraySystem), AssociationEnd(port)) {}

}  // namespace ZEL
