// ZEL_VLSCSIInitiatorTargetLogicalUnitPath: one SCSI path from a controller to
// a physical disk, a three-way association.
//
// Keys, in this order: Initiator = the controller's initiator endpoint on one
// of its SAS ports, Target = the target endpoint of one physical path of the
// disk, LogicalUnit = the disk's storage extent; each is the end's path, asked
// anew at every use; the path built from them is kept (KeyedPath) and handed out
// without a key list while the three ends hand back the clones it was built from
// or paths equal to them (ReferenceStamp::ofValues). The instance adds State (uint32): the path
// status that the target endpoint read when it was made, so a path's state never changes after
// construction. getAssociatedPaths answers, for one end, the paths of the two
// others in key order. The three ends belong to the provider's collection and
// are not owned; the path leaves the collection no later than any of them.
// Only the kept paths change after construction; no lock of its own: the
// provider lock covers every call.
#pragma once

#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "VeloraArrayController.h"
#include "ZEL/CmpiManagedInstanceMultiAssociation.h"
#include "ZEL/KeyList.h"
#include "ZEL/KeyedPath.h"
#include "ZEL/ReferenceStamp.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLISASSCSIProtocolEndpoint;
class ZEL_VLStorageExtent;
class ZEL_VLTSASSCSIProtocolEndpoint;

class ZEL_VLSCSIInitiatorTargetLogicalUnitPath : public CmpiManagedInstanceMultiAssociation {
 public:
  // `controller` (the disk's) is not kept: the path reads no controller data.
  ZEL_VLSCSIInitiatorTargetLogicalUnitPath(Logger& logger, const std::string& nameSpace,
                                           ZEL_VLISASSCSIProtocolEndpoint* initiator,
                                           ZEL_VLTSASSCSIProtocolEndpoint* target,
                                           ZEL_VLStorageExtent* logicalUnit,
                                           VeloraArrayController* controller);
  ~ZEL_VLSCSIInitiatorTargetLogicalUnitPath() override;

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;
  CmpiCpp::CmpiName getClassName() override;
  // The other two ends' paths in key order when `path` names one end (the
  // target tried first, then the initiator, then the logical unit), else none.
  std::vector<CmpiCpp::CmpiObjectPath> getAssociatedPaths(
      const CmpiCpp::CmpiObjectPath& path) override;

 private:
  // The three ends' current paths, in key order.
  struct EndPaths {
    CmpiCpp::CmpiObjectPath initiator;
    CmpiCpp::CmpiObjectPath target;
    CmpiCpp::CmpiObjectPath logicalUnit;
  };
  EndPaths endPaths() const;
  // The three reference keys of `ends`.
  KeyList keys(const EndPaths& ends) const;
  // The stamp of `ends` for the kept path.
  std::uint64_t stampOf(const EndPaths& ends);

  const std::string _namespace;
  Logger _logger;
  ZEL_VLISASSCSIProtocolEndpoint* const _initiator;
  ZEL_VLTSASSCSIProtocolEndpoint* const _target;
  ZEL_VLStorageExtent* const _logicalUnit;
  ReferenceStamp _ends;
  KeyedPath _path;
};

}  // namespace ZEL
