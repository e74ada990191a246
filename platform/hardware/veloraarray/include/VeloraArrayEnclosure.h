// VeloraArrayEnclosure: one storage enclosure behind a RAID controller, as one poll reads it.
//
// A plain value, copied into lists, change lists and snapshots. The controller builds the
// current records from the "enclosures" of the hardware description; the last paths are
// empty in every such record and are written only by the system. The getters cannot fail.
//
// Identity (compare, the find functions): the description's "key" when the enclosure has
// one, else the enclosure box number.
#pragma once

#include "VeloraArrayEnums.h"
#include "VeloraArrayPhysicalPath.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class VeloraArrayEnclosure {
 public:
  // Bits of the change mask of compare().
  static constexpr std::uint32_t kChangeNoCounterpart = 0x1;
  static constexpr std::uint32_t kChangeFanStatus = 0x4;
  static constexpr std::uint32_t kChangePowerSupplyStatus = 0x8;
  static constexpr std::uint32_t kChangeTempSensorStatus = 0x10;
  static constexpr std::uint32_t kChangeBoxNumber = 0x20;
  static constexpr std::uint32_t kChangeEnclosureBoxNumber = 0x80;
  static constexpr std::uint32_t kChangePaths = 0x100;

  // The content of a record, one member per getter.
  struct Values {
    std::string key;  // the description's identity of the enclosure; empty when it has none
    std::uint32_t enclosureBoxNumber = 0;
    std::uint32_t boxNumber = 0;
    std::string serialNumber;
    std::string model;
    std::string manufacturer;
    std::string firmwareVersion = "1.0";
    int overallStatus = kEnclosureStatusOk;
    int fanStatus = kFanStatusOk;
    int powerSupplyStatus = kPowerSupplyOk;
    int tempSensorStatus = kTempSensorOk;
    std::vector<VeloraArrayPhysicalPath> paths;
    int backplaneSpeed = 0;
    std::uint32_t driveBays = 0;
    int duplexLocation = kDuplexNone;
    std::uint32_t compareExtraBits = 0;
  };

  VeloraArrayEnclosure() = default;
  explicit VeloraArrayEnclosure(const Values& values);

  std::uint32_t getEnclosureBoxNumber() const { return _values.enclosureBoxNumber; }
  std::uint32_t getBoxNumber() const { return _values.boxNumber; }
  std::string getSerialNumber() const { return _values.serialNumber; }
  std::string getModel() const { return _values.model; }
  std::string getManufacturer() const { return _values.manufacturer; }
  std::string getFWVersion() const { return _values.firmwareVersion; }
  int getOverallStatus() const { return _values.overallStatus; }
  int getFanStatus() const { return _values.fanStatus; }
  int getPowerSupplyStatus() const { return _values.powerSupplyStatus; }
  int getTempSensorStatus() const { return _values.tempSensorStatus; }
  // The current paths.
  std::vector<VeloraArrayPhysicalPath> getPaths() const { return _values.paths; }
  // The paths the system stored in this record.
  std::vector<VeloraArrayPhysicalPath> getLastAllPhysicalPaths() const { return _lastPaths; }
  void setLastAllPhysicalPaths(std::vector<VeloraArrayPhysicalPath> paths);
  int getBackplaneSpeed() const { return _values.backplaneSpeed; }
  std::uint32_t getDriveBays() const { return _values.driveBays; }
  int getDuplexLocation() const { return _values.duplexLocation; }

  // Whether `other` is the same enclosure by the identity rule above.
  bool sameEnclosure(const VeloraArrayEnclosure& other) const;

  // The change mask of this (fresh) record against its counterpart in `previous`, whose
  // position goes into `index`; the paths compared are the last paths of both records.
  // Without a counterpart: kChangeNoCounterpart and index -1. compareExtraBits of this
  // record is added last.
  std::uint32_t compare(const std::vector<VeloraArrayEnclosure>& previous, int& index) const;
  // The same answer, looking at `previous[place]` before the scan: equal to compare(previous,
  // index) whenever no two records of `previous` are the same enclosure (a caller that cannot
  // tell uses the form above). A list compared with the list it came from, each record at its
  // own place, takes one look per record.
  std::uint32_t compare(const std::vector<VeloraArrayEnclosure>& previous, int& index,
                        std::size_t place) const;
  // A hash of the identity above: two records that are the same enclosure have the same hash.
  std::size_t identityHash() const;

  // Texts of the codes, for log lines.
  static std::string OverallStatusToStr(int status);
  static std::string FanStatusToStr(int status);
  static std::string PowerSupplyStatusToStr(int status);
  static std::string TempSensorStatusToStr(int status);

 private:
  // The change mask against previous[index], or the one of no counterpart when index is -1.
  std::uint32_t changesAgainst(const std::vector<VeloraArrayEnclosure>& previous, int index) const;

  Values _values;
  std::vector<VeloraArrayPhysicalPath> _lastPaths;
};
