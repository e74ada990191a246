// ZEL_ComputerSystemPackage: the association "ZEL_ComputerSystemPackage" of the base server, in
// "root/nvt": the chassis that packages the host computer system.
//
// Keys: "Antecedent" (the chassis) and "Dependent" (the computer system), both references, from
// one key list (TwoWayAssociation); extra property "PlatformGUID", the system UUID of its
// own copy of the computer-system record, added only when that getter reads. The ends are
// non-owning pointers to the instances discovery made just before; the record copy is owned.
// Built once by discovery and never changed; no lock of its own.
#pragma once

#include "ZEL/TwoWayAssociation.h"

#include "ComputerSystemMRADataObject.h"

namespace ZEL {

class ZEL_ComputerSystemPackage : public TwoWayAssociation {
 public:
  ZEL_ComputerSystemPackage(Logger& logger, const std::string& nameSpace,
                            CmpiManagedInstance* chassisEnd, CmpiManagedInstance* computerSystemEnd,
                            ComputerSystemMRADataObject& record);

 private:
  void addExtraProperties(CmpiCpp::CmpiInstance& instance) override;

  ComputerSystemMRADataObject _record;
};

}  // namespace ZEL
