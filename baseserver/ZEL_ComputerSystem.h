// ZEL_ComputerSystem: the host itself, CIM class "ZEL_ComputerSystem" in "root/nvt".
//
// Keys: "CreationClassName" = "ZEL_ComputerSystem" and "Name" = the host name at the request.
// Data: the instance's own copy of the computer-system record that discovery read (owners,
// identity, reset capability, solution), brought up to date through the computer-system data
// source before the solution pair is read; the locator LED, walked through a new LED data
// source on every request. It sets Status "OK" and a zero-interval TimeOfLastStateChange and no
// other status: the provider's result decorator adds the consolidated status on get and
// enumerate requests.
// Ownership: the record copy is owned; the data source belongs to the provider (not owned, may
// be null); each request's LED source and record are made and deleted by the request.
// Thread safety: requests may come from several CIMOM threads; the refresh of the record and
// every read of it work on copies taken under the instance's own lock.
#pragma once

#include "BaseServerElement.h"

#include "ComputerSystemMRA.h"
#include "ComputerSystemMRADataObject.h"

#include <mutex>

namespace ZEL {

class ZEL_ComputerSystem : public BaseServerElement {
 public:
  ZEL_ComputerSystem(Logger& logger, const std::string& nameSpace,
                     ComputerSystemMRADataObject& record, ComputerSystemMRA* dataSource);

  CmpiCpp::CmpiInstance getInstance() override;

 private:
  KeyList keys() override;
  // A copy of the instance's record as it stands.
  ComputerSystemMRADataObject currentRecord();
  // A copy of the instance's record after the data source has brought it up to date.
  ComputerSystemMRADataObject refreshedRecord();
  static void addOwners(const CmpiCpp::CmpiInstance& instance,
                        const ComputerSystemMRADataObject& record);
  static void addIdentity(const CmpiCpp::CmpiInstance& instance,
                          const ComputerSystemMRADataObject& record);
  void addSolution(const CmpiCpp::CmpiInstance& instance);
  void addLocationIndicator(const CmpiCpp::CmpiInstance& instance) const;

  ComputerSystemMRADataObject _record;
  ComputerSystemMRA* _dataSource;
  std::mutex _recordMutex;
};

}  // namespace ZEL
