/*
 * Builds the link between an array system and one initiator SAS port by handing the base class a
 * shape and two ends, listed in the same order as the shape's key names.
 */
#include "enclosures/ZEL_VLArraySystemISASPort.h"

#include "controller/ZEL_VLArraySystem.h"
#include "enclosures/ZEL_VLISASPort.h"

namespace ZEL {

ZEL_VLArraySystemISASPort::ZEL_VLArraySystemISASPort(Logger& logger, const std::string& nameSpace,
                                                     ZEL_VLArraySystem* arraySystem,
                                                     ZEL_VLISASPort* port)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArraySystemISASPort", "GroupComponent", "PartComponent"},
                        AssociationEnd(arraySystem), AssociationEnd(port)) {}

}  // namespace ZEL
