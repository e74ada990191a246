// ZEL_RunningOS: the association "ZEL_RunningOS" of the base server, in "root/nvt": the operating
// system that runs on the host computer system.
//
// Keys: "Antecedent" (the operatingSystem end) and "Dependent" (the computerSystem end), both
// references, from one key list (TwoWayAssociation). The ends are the managed instances
// discovery made just before, held as non-owning pointers; they live as long as the provider's
// collection, which owns this association too. Built once by discovery and never changed; no lock
// of its own.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_RunningOS : public TwoWayAssociation {
 public:
  ZEL_RunningOS(Logger& logger, const std::string& nameSpace,
                CmpiManagedInstance* operatingSystemEnd, CmpiManagedInstance* computerSystemEnd);
};

}  // namespace ZEL
