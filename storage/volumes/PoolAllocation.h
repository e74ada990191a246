// PoolAllocation: the shape of the two associations that allocate space from
// a pool (pool to pool, pool to volume).
//
// On top of the two-way association it keeps a non-owning pointer to the
// controller, which belongs to the data source, and reports after the two
// keys one SpaceConsumed (uint64), which the class computes afresh from the
// controller's last polled lists on every getInstance. No lock of its own:
// the provider's mutex covers every call.
#pragma once

#include "VeloraArrayController.h"
#include "ZEL/TwoWayAssociation.h"

#include <cstdint>
#include <string>

namespace ZEL {

class PoolAllocation : public TwoWayAssociation {
 protected:
  PoolAllocation(Logger& logger, const std::string& nameSpace, const Shape& shape,
                 AssociationEnd key1End, AssociationEnd key2End, VeloraArrayController* controller);

  // The bytes the dependent end takes of the pool, from `controller`.
  virtual std::uint64_t spaceConsumed(VeloraArrayController& controller) const = 0;

 private:
  void addExtraProperties(CmpiCpp::CmpiInstance& instance) override;

  VeloraArrayController* const _controller;
};

}  // namespace ZEL
