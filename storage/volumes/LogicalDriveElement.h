// LogicalDriveElement: the shape every logical-drive storage element shares.
//
// An element stands for one logical drive (RAID volume) of a RAID controller,
// or one aspect of it (the volume, its setting). On top of the controller
// element (namespace, own logger, controller number, non-owning controller
// pointer, "cxtor()"/"dxtor()", the path of keys()) it keeps only the drive's
// serial number, read from the drive record at construction; it never keeps
// the record it was made from (the caller frees it). Every request finds the
// drive again in a fresh copy of the controller's last polled logical drives;
// the keys are made from the kept serial number alone, so the path never
// reads the drive list and a vanished drive stays enumerable until the worker
// removes the instance. No lock of its own: the provider's mutex covers every
// call.
#pragma once

#include "VeloraArrayLogicalDisk.h"
#include "core/base/ControllerElement.h"

#include <optional>
#include <string>

namespace ZEL {

class LogicalDriveElement : public ControllerElement {
 public:
  // The kept identity of the drive, as read at construction.
  std::string getSerialNumber() const { return _identity.getSerialNumber(); }
  int getControllerNumber() const { return controllerNumber(); }

 protected:
  LogicalDriveElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
                      const VeloraArrayLogicalDisk& drive, VeloraArrayController* controller,
                      const char* className);

  // The drive in a fresh copy of the controller's last polled logical drives,
  // with its index there. A drive that is gone: logs the not-found text with
  // Logger::error and throws CmpiCpp::CmpiStatus 100 with the same text.
  struct FoundDrive {
    VeloraArrayLogicalDisk drive;
    int index;
  };
  FoundDrive findDrive();
  // The same, empty for a drive that is gone, nothing logged.
  std::optional<VeloraArrayLogicalDisk> lookUpDrive() const;

  // A record that holds only the kept serial number; for the key helpers that
  // take a drive record.
  const VeloraArrayLogicalDisk& identity() const { return _identity; }

 private:
  // The drive in a fresh copy of the last polled logical drives; index -1
  // and an empty record when it is gone.
  FoundDrive lastPolled() const;

  const VeloraArrayLogicalDisk _identity;
};

}  // namespace ZEL
