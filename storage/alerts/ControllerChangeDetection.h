// ControllerChangeDetection: one run of a controller's change detection.
//
// Built by ZEL_VLArrayController::manageDynamic for one "PerformWork" call and discarded
// after it. It compares the controller object's fresh data (controller data, enclosures,
// physical and logical disks) with the snapshots that the controller object keeps, logs
// every difference with the array controller's logger, sends the alert indications of what
// went bad, fills the caller's change lists and stores the fresh data as the new snapshots.
// It owns nothing: the logger, the controller object (the data source's), the context and
// the change lists belong to the caller.
#pragma once

#include "CmpiCpp/CmpiContext.h"
#include "Logger.h"
#include "VeloraArrayController.h"
#include "VeloraArrayControllerData.h"
#include "alerts/StorageAlertRecords.h"
#include "core/base/ControllerChangeLists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZEL {

class ControllerChangeDetection {
 public:
  ControllerChangeDetection(const Logger& logger, int controllerNumber,
                            VeloraArrayController* controller, bool indicationsEnabled,
                            const CmpiCpp::CmpiContext& context, ControllerChangeLists& lists);

  // Alerts for the states that are already bad (the instance's first run only).
  void firstStatusPass();
  // The controller's own data against its last snapshot, when it was refreshed.
  void controllerDataPass();
  // Enclosures, physical and logical disks against their last lists, when refreshed;
  // otherwise the last lists go to the change lists unchanged.
  void diskVectorPass();

  // What an event table maps a value to: value in [low, high] gives event.
  struct EventRange {
    int low;
    int high;
    int event;
  };
  // The event of the first range holding `value`; false when none does.
  static bool mapEvent(const EventRange* table, std::size_t size, int value, int& event);
  template <std::size_t N>
  static bool mapEvent(const EventRange (&table)[N], int value, int& event) {
    return mapEvent(table, N, value, event);
  }
  // The volume status table: event (false for none) and status list of a logical-drive
  // status.
  static bool volumeEvent(int status, int& event);
  static std::vector<int> volumeStatusList(int status);
  // The SSD wear table: the drive event of a wear status; false for none.
  static bool ssdWearEvent(int wearStatus, int& event);
  static bool isBitSet(std::uint32_t mask, std::uint32_t bit) { return (mask & bit) != 0; }

 private:
  // The identity records of the alerts, each filled once here and handed whole to its
  // sender; the controller's serial number and the alerting elements' paths come from the
  // last controller data.
  ControllerAlert controllerAlert(int event, const VeloraArrayControllerData& identityData,
                                  const char* failureDescription) const;
  DriveAlert driveAlert(int event, int previousStatus, int currentStatus,
                        const VeloraArrayPhysicalDisk& disk, const char* failureDescription) const;
  EnclosureAlert enclosureAlert(int event, const VeloraArrayEnclosure& enclosure) const;
  static std::string hardwareLocation(const VeloraArrayControllerData& data);
  static std::string serialNumberOf(const VeloraArrayControllerData& data);
  static std::string volumeLocation(const VeloraArrayLogicalDisk& disk);
  // "Old: <text> (<value>), New: <text> (<value>)".
  static std::string codeChange(const std::string& oldText, int oldValue,
                                const std::string& newText, int newValue);

  // Builds a sender of type `Sender` for its one alert, logs "Send Indication %d" and hands
  // it the record.
  template <class Sender, class Alert>
  void deliver(const Alert& alert);
  // The alerts of the passes.
  void sendControllerAlert(int event, const VeloraArrayControllerData& identityData,
                           const char* failureDescription);
  void sendBoardAlert(int event, const VeloraArrayControllerData& identityData,
                      const char* failureDescription);
  void sendDriveAlert(int event, int previousStatus, int currentStatus,
                      const VeloraArrayPhysicalDisk& disk, const char* failureDescription);
  void sendVolumeAlert(int event, const VeloraArrayLogicalDisk& disk, int statusArgument,
                       const std::vector<int>& previous, const std::vector<int>& current,
                       const char* failureDescription, const VeloraArrayLogicalDisk& element);
  void sendEnclosureAlert(int event, const VeloraArrayEnclosure& enclosure);
  void sendEnclosureTempAlert(int event, const VeloraArrayEnclosure& enclosure);

  // First-status pass, by element kind.
  void firstStatusController();
  void firstStatusEnclosures();
  void firstStatusLogicalDisks();
  void firstStatusPhysicalDisks();

  // Controller-data pass.
  void controllerDataTests(const VeloraArrayControllerData& fresh, std::uint32_t mask);
  void controllerTextTests(const VeloraArrayControllerData& fresh, std::uint32_t mask);
  void controllerCodeTests(const VeloraArrayControllerData& fresh, std::uint32_t mask,
                           std::size_t first, std::size_t last);
  void operationalStatusTest(const VeloraArrayControllerData& fresh, std::uint32_t mask);
  void batteryStatusAlert(const VeloraArrayControllerData& fresh);
  void cacheStatusAlert(const VeloraArrayControllerData& fresh);
  void controllerCountTests(const VeloraArrayControllerData& fresh, std::uint32_t mask);

  // Disk-vector pass.
  void copyLastLists();
  void compareEnclosures();
  void enclosureTests(const VeloraArrayEnclosure& fresh, const VeloraArrayEnclosure& old,
                      std::uint32_t mask);
  void comparePhysicalDisks();
  void physicalDiskTests(const VeloraArrayPhysicalDisk& fresh, const VeloraArrayPhysicalDisk& old,
                         std::uint32_t mask);
  void compareLogicalDisks(unsigned int count);
  void logicalDiskTests(const VeloraArrayLogicalDisk& fresh, const VeloraArrayLogicalDisk& old,
                        std::uint32_t mask);
  void logMembers(const char* when);

  void line(const std::string& text) const;

  const Logger& _logger;
  int _controllerNumber;
  VeloraArrayController* _controller;
  bool _indicationsEnabled;
  const CmpiCpp::CmpiContext& _context;
  ControllerChangeLists& _lists;
  // The last controller data as the controller-data pass found it; the disk-vector pass
  // takes its controller location and alerting elements from it.
  VeloraArrayControllerData _lastData;
  std::string _serialNumber;
};

}  // namespace ZEL
