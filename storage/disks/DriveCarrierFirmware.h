// DriveCarrierFirmware: one firmware image of the drive carrier a physical
// disk sits in (application or boot loader), as a CIM software identity.
//
// Everything but the version comes from DiskFirmwareIdentity (key, display
// texts, fixed OK status, manufacturer and model of the disk found again by
// serial number alone). The version is the image's revision as the storage
// data library reports it for the found disk: MajorVersion holds its low 16
// bits as read, VersionString its decimal text with a negative revision
// shown as 0. A class names only its image's revision. Created by the disk
// family for a disk with a serial number whose carrier is authenticated;
// owned by the provider's collection. No lock of its own.
#pragma once

#include "disks/DiskFirmwareIdentity.h"

#include <string>

namespace ZEL {

class DriveCarrierFirmware : public DiskFirmwareIdentity {
 protected:
  DriveCarrierFirmware(Logger& logger, const std::string& nameSpace, int controllerNumber,
                       const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller,
                       const char* className, const char* displayText);

  // MajorVersion, then VersionString.
  void addVersion(const CmpiCpp::CmpiInstance& instance,
                  const VeloraArrayPhysicalDisk& disk) const final;

  // The image's revision as the disk reports it.
  virtual int revision(const VeloraArrayPhysicalDisk& disk) const = 0;
};

}  // namespace ZEL
