// VeloraArrayLogicalDisk: one logical drive of a RAID controller, as one poll reads it.
//
// A plain value, copied into lists, change lists and snapshots. The controller builds the
// current records from the "logicalDisks" of the hardware description. The two member
// lists are public: the identifiers (VeloraArrayPhysicalDisk::getId) of the data drives,
// then of the spares. The last member disks (getLastAllPhysicalDisks) are empty in every
// such record and are written only by the system. The getters cannot fail.
//
// Identity (compare, the find functions): the description's "key" when the drive has one,
// else the serial number.
#pragma once

#include "VeloraArrayEnums.h"
#include "VeloraArrayPhysicalDisk.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class VeloraArrayLogicalDisk {
 public:
  // Bits of the change mask of compare().
  static constexpr std::uint32_t kChangeNoCounterpart = 0x1;
  static constexpr std::uint32_t kChangeTotalBlocks = 0x2;
  static constexpr std::uint32_t kChangeDriveLabel = 0x4;
  static constexpr std::uint32_t kChangeTolerance = 0x8;
  static constexpr std::uint32_t kChangeStatus = 0x10;

  // The content of a record besides the member lists, one member per getter.
  struct Values {
    std::string key;  // the description's identity of the drive; empty when it has none
    std::string serialNumber;
    int logicalVolumeNumber = 0;
    int logicalVolumeType = 0;
    std::uint16_t relatedLUN = 0;
    int status = kLogicalDiskStatusOk;
    int tolerance = kToleranceRaid0;
    std::uint32_t blockSize = 512;
    std::uint64_t totalBlocks = 0;
    std::uint64_t stripeSize = 0;
    std::string osName;
    std::string driveLabel;
    int acceleratorStatus = 0;
    bool deleteable = true;
    int percentComplete = 0;
    std::uint16_t cacheVolumeCacheState = 0;
    std::uint64_t consumedPhysicalBytes = 0;
    std::map<int, int> replacedDiskIds;  // spare id -> id of the drive it stands in for
    bool atLeastOneSpareAvailable = false;
    std::uint32_t compareExtraBits = 0;
  };

  VeloraArrayLogicalDisk() = default;
  VeloraArrayLogicalDisk(const Values& values, std::vector<int> dataDrives,
                         std::vector<int> spareDrives);

  std::string getSerialNumber() const { return _values.serialNumber; }
  int getStatus() const { return _values.status; }
  int getTolerance() const { return _values.tolerance; }
  std::uint32_t getBlockSize() const { return _values.blockSize; }
  std::uint64_t getTotalBlocks() const { return _values.totalBlocks; }
  int getLogicalVolumeNumber() const { return _values.logicalVolumeNumber; }
  int getLogicalVolumeType() const { return _values.logicalVolumeType; }
  std::uint16_t getRelatedLUN() const { return _values.relatedLUN; }
  std::uint16_t getCacheVolumeCacheState() const { return _values.cacheVolumeCacheState; }
  std::string getOSName() const { return _values.osName; }
  std::uint64_t getStripeSize() const { return _values.stripeSize; }
  int getAcceleratorStatus() const { return _values.acceleratorStatus; }
  bool getDeleteable() const { return _values.deleteable; }
  int getPercentComplete() const { return _values.percentComplete; }
  std::string getDriveLabel() const { return _values.driveLabel; }
  std::uint64_t getConsumedPhysicalBytes() const { return _values.consumedPhysicalBytes; }
  bool getAtLeastOneSpareAvailable() const { return _values.atLeastOneSpareAvailable; }
  // The identifier of the drive that the spare `spareDiskId` stands in for, -1 for none.
  int getReplacedDiskID(int spareDiskId) const;

  // The disks of `disks` whose identifier is in either member list, in the order of `disks`.
  std::vector<VeloraArrayPhysicalDisk> logicalToAllPhysicals(
      const std::vector<VeloraArrayPhysicalDisk>& disks) const;
  // The positions in `disks` of the same disks, in the same order: no record is copied.
  std::vector<std::size_t> memberPositions(const std::vector<VeloraArrayPhysicalDisk>& disks) const;
  // The member disks the system stored in this record.
  std::vector<VeloraArrayPhysicalDisk> getLastAllPhysicalDisks() const { return _lastMembers; }
  // The same list, read where it lies (valid while the record lives and is not changed).
  const std::vector<VeloraArrayPhysicalDisk>& lastAllPhysicalDisks() const { return _lastMembers; }
  void setLastAllPhysicalDisks(std::vector<VeloraArrayPhysicalDisk> disks);

  // Whether `other` is the same logical drive by the identity rule above.
  bool sameLogicalDisk(const VeloraArrayLogicalDisk& other) const;

  // The change mask of this (fresh) record against its counterpart in `previous`, whose
  // position goes into `index`; without a counterpart kChangeNoCounterpart and index -1.
  // compareExtraBits of this record is added last.
  std::uint32_t compare(const std::vector<VeloraArrayLogicalDisk>& previous, int& index) const;
  // The same answer, looking at `previous[place]` before the scan: equal to compare(previous,
  // index) whenever no two records of `previous` are the same drive (a caller that cannot
  // tell uses the form above). A list compared with the list it came from, each record at its
  // own place, takes one look per record.
  std::uint32_t compare(const std::vector<VeloraArrayLogicalDisk>& previous, int& index,
                        std::size_t place) const;
  // A hash of the identity above: two records that are the same drive have the same hash.
  std::size_t identityHash() const;

  // Texts of the codes, for log lines and descriptions.
  static std::string statusToStr(const VeloraArrayLogicalDiskStatusEnum& status);
  static std::string statusToStr(int status);
  static std::string toleranceToStr(const VeloraArrayLogicalToleranceEnum& tolerance);
  static std::string toleranceToStr(int tolerance);

  // The member lists: data drives first, then spares.
  std::vector<int> dataDriveIds;
  std::vector<int> spareDriveIds;

 private:
  // The change mask against previous[index], or the one of no counterpart when index is -1.
  std::uint32_t changesAgainst(const std::vector<VeloraArrayLogicalDisk>& previous,
                               int index) const;

  Values _values;
  std::vector<VeloraArrayPhysicalDisk> _lastMembers;
};
