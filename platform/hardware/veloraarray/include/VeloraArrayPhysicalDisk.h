// VeloraArrayPhysicalDisk: one physical disk behind a RAID controller, as one poll reads it.
//
// A plain value, copied into lists, change lists and snapshots. The controller builds the
// current records from the "physicalDisks" of the hardware description; the last paths
// (getLastAllPhysicalPaths) are empty in every such record and are written only by the
// system, which copies them along with the record. The getters cannot fail.
//
// Identity (compare, the find functions): the description's "key" when the disk has one;
// else the serial number when it holds anything but white space; else the enclosure box
// number and the bay.
#pragma once

#include "PhysicalDiskStatistics.h"
#include "VeloraArrayEnums.h"
#include "VeloraArrayPhysicalPath.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class VeloraArrayPhysicalDisk {
 public:
  // Bits of the change mask of compare().
  static constexpr std::uint32_t kChangeNoCounterpart = 0x1;
  static constexpr std::uint32_t kChangeBox = 0x2;
  static constexpr std::uint32_t kChangeBay = 0x4;
  static constexpr std::uint32_t kChangeStatus = 0x10;
  static constexpr std::uint32_t kChangeConfiguration = 0x20;
  static constexpr std::uint32_t kChangeHasMNPData = 0x40;
  static constexpr std::uint32_t kChangeRemainingBlocks = 0x80;
  static constexpr std::uint32_t kChangeActiveSpare = 0x100;
  static constexpr std::uint32_t kChangePaths = 0x200;
  static constexpr std::uint32_t kChangeSSDWearStatus = 0x400;

  // The content of a record, one member per getter.
  struct Values {
    std::string key;  // the description's identity of the disk; empty when it has none
    int id = 0;
    std::string serialNumber;
    std::string model;
    std::string manufacturer;
    std::string firmwareRevision;
    int enclosureBoxNumber = 0;
    int box = 0;
    int bay = 1;
    std::string port;
    std::vector<VeloraArrayPhysicalPath> paths;
    int status = kDiskStatusOk;
    int configuration = kDiskConfigData;
    bool isActiveSpare = false;
    std::uint32_t blockSize = 512;
    std::uint64_t totalBlocks = 0;
    std::uint64_t remainingBlocks = 0;
    std::uint64_t totalPowerOnHours = 0;
    bool supportsGasGauge = false;
    int percentEnduranceUsed = 0;
    int lifeRemaining = 0;
    int ssdWearStatus = kSsdWearOk;
    bool hasMNPData = false;
    PhysicalDiskStatistics statistics;
    int driveInterface = kDriveInterfaceSas;
    int placement = 0;
    std::uint32_t driveRotationalSpeed = 0;
    std::uint32_t negotiatedWidth = 0;
    std::uint64_t negotiatedSpeed = 0;
    int lastFailureReason = 0;
    int carrierAuthStatus = 0;
    std::string carrierOtherAuthStatus;
    int carrierAppFWRev = 0;
    int carrierBootLoaderFWRev = 0;
    bool isHotSwappable = true;
    std::uint32_t compareExtraBits = 0;
  };

  VeloraArrayPhysicalDisk() = default;
  explicit VeloraArrayPhysicalDisk(const Values& values);

  std::string getSerialNumber() const { return _values.serialNumber; }
  std::string getModel() const { return _values.model; }
  std::string getManufacturer() const { return _values.manufacturer; }
  std::string getFirmWareRevision() const { return _values.firmwareRevision; }
  int getEnclosureBoxNumber() const { return _values.enclosureBoxNumber; }
  int getBox() const { return _values.box; }
  int getBay() const { return _values.bay; }
  // The identifier that the logical drives' member lists hold.
  int getId() const { return _values.id; }
  // The controller port text of the disk.
  std::string getPort() const { return _values.port; }
  int getStatus() const { return _values.status; }
  int getConfiguration() const { return _values.configuration; }
  bool getIsActiveSpare() const { return _values.isActiveSpare; }
  // The current paths.
  std::vector<VeloraArrayPhysicalPath> getPaths() const { return _values.paths; }
  // The paths the system stored in this record.
  std::vector<VeloraArrayPhysicalPath> getLastAllPhysicalPaths() const { return _lastPaths; }
  void setLastAllPhysicalPaths(std::vector<VeloraArrayPhysicalPath> paths);
  std::uint32_t getBlockSize() const { return _values.blockSize; }
  std::uint64_t getTotalBlocks() const { return _values.totalBlocks; }
  std::uint64_t getRemainingBlocks() const { return _values.remainingBlocks; }
  std::uint64_t getTotalPowerOnHours() const { return _values.totalPowerOnHours; }
  bool getSupportsGasGauge() const { return _values.supportsGasGauge; }
  int getPercentEnduranceUsed() const { return _values.percentEnduranceUsed; }
  int getLifeRemaining() const { return _values.lifeRemaining; }
  int getSSDWearStatus() const { return _values.ssdWearStatus; }
  bool hasMNPData() const { return _values.hasMNPData; }
  PhysicalDiskStatistics getDiskStatistics() const { return _values.statistics; }
  int getInterface() const { return _values.driveInterface; }
  int getPlacement() const { return _values.placement; }
  std::uint32_t getDriveRotationalSpeed() const { return _values.driveRotationalSpeed; }
  std::uint32_t getNegotiatedWidth() const { return _values.negotiatedWidth; }
  std::uint64_t getNegotiatedSpeed() const { return _values.negotiatedSpeed; }
  int getLastFailureReason() const { return _values.lastFailureReason; }
  int getVeloraCarrierAuthStatus() const { return _values.carrierAuthStatus; }
  std::string getVeloraCarrierOtherAuthStatus() const { return _values.carrierOtherAuthStatus; }
  int getVeloraCarrierAppFWRev() const { return _values.carrierAppFWRev; }
  int getVeloraCarrierBootLoaderFWRev() const { return _values.carrierBootLoaderFWRev; }
  bool getIsHotSwappable() const { return _values.isHotSwappable; }

  // Whether `other` is the same disk by the identity rule above.
  bool sameDisk(const VeloraArrayPhysicalDisk& other) const;

  // The change mask of this (fresh) record against its counterpart in `previous`, whose
  // position goes into `index`; the paths compared are the last paths of both records.
  // Without a counterpart: kChangeNoCounterpart and index -1. compareExtraBits of this
  // record is added last.
  std::uint32_t compare(const std::vector<VeloraArrayPhysicalDisk>& previous, int& index) const;
  // The same answer, looking at `previous[place]` before the scan: equal to compare(previous,
  // index) whenever no two records of `previous` are the same disk (a caller that cannot tell
  // uses the form above). A list compared with the list it came from, each record at its own
  // place, takes one look per record.
  std::uint32_t compare(const std::vector<VeloraArrayPhysicalDisk>& previous, int& index,
                        std::size_t place) const;
  // A hash of the identity above: two records that are the same disk have the same hash.
  std::size_t identityHash() const;

  // Texts of the codes, for log lines and descriptions.
  static std::string diskStatusToStr(int status);
  static std::string SSDWearStatusToStr(int wearStatus);
  static std::string diskLastFailureReasonToStr(int reason);
  static std::string diskConfigToStr(const VeloraArrayPhysicalDiskConfigEnum& configuration);
  static std::string diskConfigToStr(int configuration);

 private:
  // The change mask against previous[index], or the one of no counterpart when index is -1.
  std::uint32_t changesAgainst(const std::vector<VeloraArrayPhysicalDisk>& previous,
                               int index) const;

  Values _values;
  std::vector<VeloraArrayPhysicalPath> _lastPaths;
};
