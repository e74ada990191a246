// The enumerations of the storage data source: the codes that controller data, physical
// disks, logical drives and enclosures report.
//
// Every enumeration is unscoped with int as its fixed underlying type, so any code that a
// description gives is a valid value of its type, also one without a name here; the names
// are the codes the storage classes tell apart. The texts of the codes come from the text
// functions of the records that hold them.
#pragma once

// Controller operational status (VeloraArrayControllerData::getControllerOperationalStatus).
enum controllerOperationalStatusEnum : int {
  kControllerOperationalStatusOk = 1,
  kControllerOperationalStatusDegraded = 2,
  kControllerOperationalStatusFailed = 3,
  kControllerOperationalStatusUnknown = 4
};

// Controller status (getControllerStatus).
enum controllerStatusEnum : int {
  kControllerStatusOther = 1,
  kControllerStatusOk = 2,
  kControllerStatusFailed = 3
};

// Controller type (getControllerType).
enum controllerTypeEnum : int {
  kControllerTypeScsi = 1,
  kControllerTypeSas = 2,
  kControllerTypeSata = 3
};

// Support of double-parity RAID (getVXRSupportedType).
enum VXRSupportedTypeEnum : int { kVxrSupportUnknown = 0, kVxrNotSupported = 1, kVxrSupported = 2 };

// Rebuild priority (getRebuildPriority).
enum rebuildPriorityEnum : int {
  kRebuildPriorityUnknown = 0,
  kRebuildPriorityLow = 1,
  kRebuildPriorityMedium = 2,
  kRebuildPriorityHigh = 3
};

// Expand priority (getExpandPriority).
enum expandPriorityEnum : int {
  kExpandPriorityUnknown = 0,
  kExpandPriorityLow = 1,
  kExpandPriorityMedium = 2,
  kExpandPriorityHigh = 3
};

// Cache battery status (getBatteryStatus).
enum batteryStatusEnum : int {
  kBatteryStatusUnknown = 0,
  kBatteryStatusOk = 1,
  kBatteryStatusFailed = 2,
  kBatteryStatusCharging = 3,
  kBatteryStatusNotPresent = 4
};

// Whether a cache board is fitted (getCacheBoardPresent).
enum cacheBoardPresentEnum : int {
  kCacheBoardPresenceUnknown = 0,
  kCacheBoardPresent = 1,
  kCacheBoardNotPresent = 2
};

// Whether the cache has a battery (getCacheHasBattery); 1 gives the battery view.
enum cacheHasBatteryEnum : int {
  kCacheBatteryUnknown = 0,
  kCacheHasBattery = 1,
  kCacheHasNoBattery = 2
};

// Cache status (getCacheStatus).
enum cacheStatusEnum : int {
  kCacheStatusUnknown = 0,
  kCacheStatusOk = 1,
  kCacheStatusTemporarilyDisabled = 2,
  kCacheStatusFailed = 3
};

// Cache state (getCacheState): why the cache runs as it does.
enum cacheStateEnum : int {
  kCacheStateOk = 0,
  kCacheStateEnabled = 1,
  kCacheStateDisabledByConfiguration = 2,
  kCacheStateDisabledByError = 3,
  kCacheStateBatteryLow = 4,
  kCacheStateBatteryFailed = 5,
  kCacheStateBoardMissing = 6,
  kCacheStateBoardMismatch = 7,
  kCacheStateMemoryError = 8,
  kCacheStateWriteBackDisabled = 9,
  kCacheStateBackupFailed = 10,
  kCacheStateBackupPowerFailed = 11,
  kCacheStateNotConfigured = 12,
  kCacheStateCapacitorCharging = 13,
  kCacheStateBackupReady = 14,
  kCacheStateCapacitorFailed = 15,
  kCacheStateOverTemperature = 16,
  kCacheStateFirmwareMismatch = 17,
  kCacheStateRecoveryPending = 18,
  kCacheStateDataLost = 19,
  kCacheStateDisabledByHost = 20
};

// Role of a physical disk (VeloraArrayPhysicalDisk::getConfiguration).
enum VeloraArrayPhysicalDiskConfigEnum : int {
  kDiskConfigUnknown = 0,
  kDiskConfigUnassigned = 1,
  kDiskConfigData = 2,
  kDiskConfigSpare = 3
};

// Physical-disk status (VeloraArrayPhysicalDisk::getStatus).
enum VeloraArrayPhysicalDiskStatusEnum : int {
  kDiskStatusOk = 1,
  kDiskStatusPredictiveFailure = 2,
  kDiskStatusFailed = 3,
  kDiskStatusFailedAllPaths = 4,
  kDiskStatusEraseQueued = 0x8000,
  kDiskStatusErasing = 0x8001,
  kDiskStatusErased = 0x8002,
  kDiskStatusFailedOnePath = 0x8003,
  kDiskStatusUnknownExtended = 0x8004,
  kDiskStatusRebuilding = 0x8005,
  kDiskStatusWornOut = 0x8006,
  kDiskStatusNotAuthenticated = 0x8007
};

// Solid-state wear status (getSSDWearStatus).
enum VeloraArraySSDWearStatusEnum : int {
  kSsdWearUnknown = 0,
  kSsdWearOk = 1,
  kSsdWearWarning = 2,
  kSsdWearLow = 3,
  kSsdWearCritical = 4,
  kSsdWornOut = 5
};

// Drive interface (getInterface).
enum VeloraArrayDriveInterfaceEnum : int {
  kDriveInterfaceOther = 1,
  kDriveInterfaceSata = 2,
  kDriveInterfaceSas = 3
};

// Drive-carrier authentication status (getVeloraCarrierAuthStatus).
enum VeloraArrayCarrierAuthStatusEnum : int {
  kCarrierAuthUnknown = 0,
  kCarrierAuthNotSupported = 1,
  kCarrierAuthAuthenticated = 2,
  kCarrierAuthOther = 3
};

// Logical-drive status (VeloraArrayLogicalDisk::getStatus).
enum VeloraArrayLogicalDiskStatusEnum : int {
  kLogicalDiskStatusUnknown = 1,
  kLogicalDiskStatusOk = 2,
  kLogicalDiskStatusFailed = 3,
  kLogicalDiskStatusUnavailable = 4,
  kLogicalDiskStatusDegraded = 0x8000,
  kLogicalDiskStatusReadyForRebuild = 0x8001,
  kLogicalDiskStatusRebuilding = 0x8002,
  kLogicalDiskStatusWrongDiskReplaced = 0x8003,
  kLogicalDiskStatusDiskBadlyConnected = 0x8004,
  kLogicalDiskStatusExpanding = 0x8005,
  kLogicalDiskStatusNotYetAvailable = 0x8006,
  kLogicalDiskStatusWaitingToExpand = 0x8007,
  kLogicalDiskStatusDisabled = 0x8008,
  kLogicalDiskStatusDiskRemoved = 0x8009,
  kLogicalDiskStatusErasing = 0x800A,
  kLogicalDiskStatusReserved = 0x800B,
  kLogicalDiskStatusSpareRebuildReady = 0x800C,
  kLogicalDiskStatusSpareRebuilding = 0x800D
};

// Fault tolerance (RAID level) of a logical drive (getTolerance); 2 and above tolerate the
// loss of a disk.
enum VeloraArrayLogicalToleranceEnum : int {
  kToleranceNone = 0,
  kToleranceRaid0 = 1,
  kToleranceRaid1 = 2,
  kToleranceRaid10 = 3,
  kToleranceRaid5 = 4,
  kToleranceRaid50 = 5,
  kToleranceRaid1Spanned = 6,
  kToleranceRaid6 = 7,
  kToleranceRaid60 = 8,
  kToleranceRaid6Wide = 9,
  kToleranceRaid1Paired = 10,
  kToleranceRaid10Paired = 11
};

// Logical-volume type (getLogicalVolumeType): 2 and 3 form a cache-volume pair.
enum VeloraArrayLogicalVolumeTypeEnum : int {
  kLogicalVolumePlain = 1,
  kLogicalVolumeCache = 2,
  kLogicalVolumeCached = 3
};

// Enclosure overall status (VeloraArrayEnclosure::getOverallStatus).
enum VeloraArrayEnclosureStatusEnum : int {
  kEnclosureStatusOk = 2,
  kEnclosureStatusDegraded = 3,
  kEnclosureStatusFailed = 6
};

// Enclosure fan status (getFanStatus).
enum VeloraArrayFanStatusEnum : int {
  kFanStatusOk = 0x8001,
  kFanStatusDegraded = 0x8002,
  kFanStatusFailed = 0x8003
};

// Enclosure power-supply status (getPowerSupplyStatus).
enum VeloraArrayPowerSupplyStatusEnum : int {
  kPowerSupplyRedundancyLost = 0x8005,
  kPowerSupplyOk = 0x8006,
  kPowerSupplyFailed = 0x8007
};

// Enclosure temperature-sensor status (getTempSensorStatus).
enum VeloraArrayTempSensorStatusEnum : int {
  kTempSensorOk = 0x8009,
  kTempSensorWarning = 0x800A,
  kTempSensorCritical = 0x800B
};

// Place of a drive cage in a duplexed enclosure (getDuplexLocation).
enum VeloraArrayDuplexLocationEnum : int { kDuplexNone = 0, kDuplexTop = 1, kDuplexBottom = 2 };
