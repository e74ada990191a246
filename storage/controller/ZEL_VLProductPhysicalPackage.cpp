/*
 * Associates a controller's product with the physical package that forms part of it, leaving all
 * behaviour to TwoWayAssociation.
 */
#include "controller/ZEL_VLProductPhysicalPackage.h"

#include "controller/ZEL_VLPhysicalPackage.h"
#include "controller/ZEL_VLProduct.h"

namespace ZEL {

// The product is the group and so the first end; here the parameters already follow the key order.
ZEL_VLProductPhysicalPackage::ZEL_VLProductPhysicalPackage(Logger& logger,
                                                           const std::string& nameSpace,
                                                           ZEL_VLProduct* product,
                                                           ZEL_VLPhysicalPackage* physicalPackage)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLProductPhysicalPackage", "GroupComponent", "PartComponent"},
                        AssociationEnd(product), AssociationEnd(physicalPackage)) {}

}  // namespace ZEL
