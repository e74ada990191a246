/*
 * Ties a port controller to one of its SAS ports by passing the shared association base a class
 * name, two key names and two ends.
 */
#include "enclosures/ZEL_VLPortControllerISASPort.h"

#include "controller/ZEL_VLPortController.h"
#include "enclosures/ZEL_VLISASPort.h"

namespace ZEL {

// Ends follow the key order in Shape, not the parameter order: port fills Dependent,
// portController fills Antecedent.
ZEL_VLPortControllerISASPort::ZEL_VLPortControllerISASPort(Logger& logger,
                                                           const std::string& nameSpace,
                                                           ZEL_VLPortController* portController,
                                                           ZEL_VLISASPort* port)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLPortControllerISASPort", "Dependent", "Antecedent"},
                        AssociationEnd(port), AssociationEnd(portController)) {}

}  // namespace ZEL
