/*
 * Ties one array system to its drive-array port, with all association behaviour left to
 * TwoWayAssociation.
 */
#include "controller/ZEL_VLArraySystemDAPort.h"

#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLDAPort.h"

namespace ZEL {

// The array system stands first because GroupComponent is the first role name; swapped ends would
// still compile.
ZEL_VLArraySystemDAPort::ZEL_VLArraySystemDAPort(Logger& logger, const std::string& nameSpace,
                                                 ZEL_VLArraySystem* arraySystem,
                                                 ZEL_VLDAPort* daPort)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArraySystemDAPort", "GroupComponent", "PartComponent"},
                        AssociationEnd(arraySystem), AssociationEnd(daPort)) {}

}  // namespace ZEL
