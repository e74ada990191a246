// ZEL_ZELInstalledSoftwareIdentity: the association "ZEL_ZELInstalledSoftwareIdentity" of the base
// server, in "root/nvt": the provider bundle's software identity installed on the host computer
// system.
//
// Keys: "InstalledSoftware" (the softwareIdentity end) and "System" (the computerSystem end), both
// references, from one key list (TwoWayAssociation). The ends are the managed instances
// discovery made just before, held as non-owning pointers; they live as long as the provider's
// collection, which owns this association too. Built once by discovery and never changed; no lock
// of its own.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_ZELInstalledSoftwareIdentity : public TwoWayAssociation {
 public:
  ZEL_ZELInstalledSoftwareIdentity(Logger& logger, const std::string& nameSpace,
                                   CmpiManagedInstance* softwareIdentityEnd,
                                   CmpiManagedInstance* computerSystemEnd);
};

}  // namespace ZEL
