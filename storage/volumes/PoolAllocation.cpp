/*
 * Adds one computed property to a two-way association, taking the figure from the subclass's
 * spaceConsumed.
 */
#include "volumes/PoolAllocation.h"

#include <utility>

namespace ZEL {

PoolAllocation::PoolAllocation(Logger& logger, const std::string& nameSpace, const Shape& shape,
                               AssociationEnd key1End, AssociationEnd key2End,
                               VeloraArrayController* controller)
    : TwoWayAssociation(logger, nameSpace, shape, std::move(key1End), std::move(key2End)),
      _controller(controller) {}

void PoolAllocation::addExtraProperties(CmpiCpp::CmpiInstance& instance) {
  // The controller must be non-null and outlive the association. The cast fixes the type handed
  // over, as std::uint64_t is unsigned long on some platforms.
  instance.addProperty("SpaceConsumed",
                       static_cast<unsigned long long>(spaceConsumed(*_controller)));
}

}  // namespace ZEL
