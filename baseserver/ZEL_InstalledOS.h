// ZEL_InstalledOS: the association "ZEL_InstalledOS" of the base server, in "root/nvt": the
// operating system installed on the host computer system.
//
// Keys: "PartComponent" (the operatingSystem end) and "GroupComponent" (the computerSystem end),
// both references, from one key list (TwoWayAssociation). The ends are the managed instances
// discovery made just before, held as non-owning pointers; they live as long as the provider's
// collection, which owns this association too. Built once by discovery and never changed; no lock
// of its own.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_InstalledOS : public TwoWayAssociation {
 public:
  ZEL_InstalledOS(Logger& logger, const std::string& nameSpace,
                  CmpiManagedInstance* operatingSystemEnd, CmpiManagedInstance* computerSystemEnd);
};

}  // namespace ZEL
