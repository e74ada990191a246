/*
 * Ties the host computer system to one port controller, mixing an end given by object path with an
 * end given by instance pointer.
 */
#include "controller/ZEL_VLComputerSystemPortController.h"

#include "controller/ZEL_VLPortController.h"

namespace ZEL {

ZEL_VLComputerSystemPortController::ZEL_VLComputerSystemPortController(
    Logger& logger, const std::string& nameSpace, const CmpiCpp::CmpiObjectPath& computerSystemPath,
    ZEL_VLPortController* portController)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLComputerSystemPortController", "GroupComponent", "PartComponent"},
          AssociationEnd(computerSystemPath), AssociationEnd(portController)) {}

}  // namespace ZEL
