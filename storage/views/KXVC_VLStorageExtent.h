// KXVC_VLStorageExtent: one physical disk of a RAID controller as the
// hypervisor's view shows it.
//
// The view names its disk by its 0-based position in the controller's
// physical-disk list. Keys: CreationClassName, DeviceID, SystemCreationClassName
// ("ZEL_ComputerSystem"), SystemName (the host). The DeviceID is fixed at
// construction: "KXVC_VLStorageExtent-" and the model and serial words run
// together ("model-serial"); for a disk without a serial number the controller
// number, enclosure box number and bay take the serial's place
// ("<controller>-<box>:<bay>"), so no two views share a path; "Disk <n> on
// KXVL<c>" when no disk stood at the position. Everything else is read on every
// getInstance from the disk now at that position in the controller's current
// list. Made by the view-class manager at discovery and again for its
// controller at each rescan, which hides and discards the old set; owned by
// the provider's collection. No lock of its own.
#pragma once

#include "VeloraArrayPhysicalDisk.h"
#include "views/ViewElement.h"

#include <string>

namespace ZEL {

class KXVC_VLStorageExtent : public ViewElement {
 public:
  static constexpr const char* kClassName = "KXVC_VLStorageExtent";

  KXVC_VLStorageExtent(Logger& logger, const std::string& nameSpace, int controllerNumber,
                       unsigned int physicalDiskIndex, VeloraArrayController* controller);

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;

  bool belongsToController(int number) const { return controllerNumber() == number; }

 protected:
  KeyList viewKeys() const override;

 private:
  // The disk at the view's position in a fresh copy of the current list: 0 and
  // `disk` filled, or -1 and `disk` untouched past the end of the list.
  int _getPhysicalDisk(VeloraArrayPhysicalDisk& disk) const;
  void _setDeviceID();
  unsigned short _getHealthState(int status);
  // "Disk <position + 1> on KXVL<controller number>".
  std::string caption() const;
  // The place, size, role and failure parts that follow the caption.
  static std::string diskText(const VeloraArrayPhysicalDisk& disk);

  const unsigned int _physicalDiskIndex;
  std::string _deviceID;
};

}  // namespace ZEL
