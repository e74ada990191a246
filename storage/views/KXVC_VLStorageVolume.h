// KXVC_VLStorageVolume: one logical drive of a RAID controller as the
// hypervisor's view shows it.
//
// The view names its drive by its 0-based position in the controller's
// logical-drive list. Keys: CreationClassName, DeviceID ("KXVC_VLStorageVolume-"
// and the drive's serial words run together, or "Logical Volume <n> on KXVL<c>"
// when no drive stood at the position), SystemCreationClassName
// ("ZEL_ComputerSystem"), SystemName (the host). The DeviceID and the positions
// of the member disks are fixed at construction; everything else is read on
// every getInstance from the drive now at that position in the controller's
// current list, so after drives come or go the view shows whatever drive holds
// its position. Made at discovery by the view-class manager and never rebuilt;
// owned by the provider's collection. No lock of its own.
#pragma once

#include "VeloraArrayLogicalDisk.h"
#include "views/ViewElement.h"

#include <string>
#include <vector>

namespace ZEL {

class KXVC_VLStorageVolume : public ViewElement {
 public:
  static constexpr const char* kClassName = "KXVC_VLStorageVolume";

  KXVC_VLStorageVolume(Logger& logger, const std::string& nameSpace, int controllerNumber,
                       unsigned int logicalDiskIndex, VeloraArrayController* controller);

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList viewKeys() const override;

 private:
  // The drive at the view's position in a fresh copy of the current list: 0 and
  // `drive` filled, or -1 and `drive` untouched past the end of the list.
  int _getLogicalDisk(VeloraArrayLogicalDisk& drive) const;
  // The position of the first current disk with identifier `diskId`, -1 for none.
  void _findPhysicalDiskIndex(int diskId, int& position) const;
  void _setDeviceID();
  void _setMemberDiskIndexes();
  unsigned short _getHealthState(int status);
  // "Logical Volume <position + 1> on KXVL<controller number>".
  std::string caption() const;
  // " : Disk " and the member positions + 1, comma-separated; empty for none.
  std::string memberText() const;

  std::vector<int> _memberDiskIndexes;
  const unsigned int _logicalDiskIndex;
  std::string _deviceID;
};

}  // namespace ZEL
