/*
 * Ties the chassis to the computer system through the two-way association base class and adds the
 * system UUID as an extra property.
 */
#include "ZEL_ComputerSystemPackage.h"

#include <string>

namespace ZEL {
namespace {

const TwoWayAssociation::Shape kShape = {"ZEL_ComputerSystemPackage", "Antecedent", "Dependent",
                                         false};

}  // namespace

ZEL_ComputerSystemPackage::ZEL_ComputerSystemPackage(Logger& logger, const std::string& nameSpace,
                                                     CmpiManagedInstance* chassisEnd,
                                                     CmpiManagedInstance* computerSystemEnd,
                                                     ComputerSystemMRADataObject& record)
    : TwoWayAssociation(logger, nameSpace, kShape, AssociationEnd(chassisEnd),
                        AssociationEnd(computerSystemEnd)),
      _record(record) {}

// The UUID comes from the record copied at construction, so it does not follow later refreshes
// made by the computer system; if the getter fails, the property is left out.
void ZEL_ComputerSystemPackage::addExtraProperties(CmpiCpp::CmpiInstance& instance) {
  std::string uuid;
  if (_record.getSystemUUID(uuid) == 0) instance.addProperty("PlatformGUID", uuid);
}

}  // namespace ZEL
