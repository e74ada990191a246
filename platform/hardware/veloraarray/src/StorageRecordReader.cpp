/*
 * Turns one JSON object of the storage description into the record of a controller, a physical
 * disk, a logical disk or an enclosure. Each function fills a Values struct by named reads through
 * a FieldReader, which also appends every value to the caller's normalised form, so the order of
 * the reads is the layout of that form. Some defaults are derived from fields read earlier, which
 * fixes part of that order as well. Compound fields go through helpers that read the JSON
 * themselves and put their result into the form. The record is built from the values once finish()
 * has reported the fields that no read found.
 */
#include "StorageRecordReader.h"

#include "hw/HardwareDescription.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

using ControllerValues = VeloraArrayControllerData::Values;
using DiskValues = VeloraArrayPhysicalDisk::Values;
using LogicalValues = VeloraArrayLogicalDisk::Values;
using EnclosureValues = VeloraArrayEnclosure::Values;

// Room for the normalised form of the controller's data (some forty fields).
const std::size_t kFormBytesPerRecord = 768;

// The location a controller has when the description gives none: its PCI slot, on the
// system board for slot 0, outside the server (the no-location value) for a negative slot.
physloc_t locationOfSlot(int slot) {
  physloc_t location = BMC_physloc_NULL;
  if (slot >= 1) {
    location.bytes[0] = BMC_PHYSLOC_TYPE_PCI_SLOT;
    // The byte takes the low eight bits of the slot: slot 3 gives 3, and so does slot 259.
    location.bytes[2] = static_cast<unsigned char>(slot & 0xFF);
  } else if (slot == 0) {
    location.bytes[0] = BMC_PHYSLOC_TYPE_EMBEDDED;
  }
  return location;
}

// "physloc": eight bytes 0 to 255, or the text "null" for the no-location value.
physloc_t readLocation(FieldReader& reader, int slot) {
  // The slot's location stays in force when the field is absent or bad; a given value replaces it
  // only when it is good as a whole.
  physloc_t location = locationOfSlot(slot);
  const nlohmann::json* field = reader.raw("physloc");
  if (field != nullptr) {
    bool good = false;
    if (field->is_string()) {
      // Any text other than "null" leaves good false and ends in the error below.
      good = *field == "null";
      if (good) location = BMC_physloc_NULL;
    } else if (field->is_array() && field->size() == sizeof location.bytes) {
      // The bytes are gathered apart from the result, so a list that fails at its fifth byte
      // leaves the default location whole and not half overwritten.
      physloc_t given = BMC_physloc_NULL;
      good = true;
      for (std::size_t i = 0; good && i < sizeof given.bytes; ++i) {
        std::uint64_t byte = 0;
        // A value such as 300 is an integer but fails the range test, and the loop condition then
        // stops the scan at that element.
        good = hw::readIntegerValue((*field)[i], byte) && byte <= 0xFF;
        given.bytes[i] = static_cast<unsigned char>(byte);
      }
      if (good) location = given;
    }
    if (!good) reader.error("physloc", "expected eight bytes from 0 to 255, or \"null\"");
  }
  // The form gets the resulting bytes, not the spelling: leaving the field out and writing out the
  // very bytes derived from the slot give equal forms.
  reader.keepText(
      std::string_view(reinterpret_cast<const char*>(location.bytes), sizeof location.bytes));
  return location;
}

// "fail": the names of the getters that cannot be read, kept as a set (their order and
// repeats do not count).
void readFailing(FieldReader& reader,
                 std::bitset<VeloraArrayControllerData::kGetterCount>& failing) {
  std::set<std::string> names;
  // readTexts() adds nothing to the form, which texts() would do with the list as written, order
  // and repeats included.
  for (const std::string& name : reader.readTexts("fail")) {
    VeloraArrayControllerData::Getter getter;
    if (VeloraArrayControllerData::getterByName(name, getter)) {
      failing.set(getter);
      names.insert(name);
    } else {
      // An unknown name is left out of the form and of the set bits; the other names in the list
      // still take effect.
      reader.error("fail", "no getter is named \"" + name + "\"");
    }
  }
  // The count comes first to mark where the names end. For two valid names given as ["b", "a",
  // "b"], the form gets 2, "a", "b", the same as for ["a", "b"].
  reader.keepNumber(names.size());
  for (const std::string& name : names) reader.keepText(name);
}

// "paths": the list, in its order, of the ports the element is reached through.
std::vector<VeloraArrayPhysicalPath> readPaths(FieldReader& reader) {
  std::vector<VeloraArrayPhysicalPath> paths;
  const nlohmann::json* field = reader.raw("paths");
  if (field != nullptr && !field->is_array()) reader.error("paths", "expected a list of paths");
  const bool listed = field != nullptr && field->is_array();
  // The length is kept on each route, as 0 for an absent or bad field, so that an absent list and
  // an empty one give equal forms and the values read next keep their place.
  reader.keepNumber(listed ? field->size() : 0);
  if (!listed) return paths;
  paths.reserve(field->size());
  static const std::string noPort;
  for (std::size_t i = 0; i < field->size(); ++i) {
    // This child appends to the form of `reader`, so the port and status of each path follow the
    // length in list order.
    FieldReader path((*field)[i], reader, "paths", i);
    // A path without a port is an error but is still added, with an empty port: the list keeps as
    // many paths as the length already in the form says.
    if (!path.has("port")) path.error("port", "every path needs its port");
    std::string port = path.text("port", noPort);
    const int status = path.int32("status", 0);
    paths.emplace_back(std::move(port), status);
    path.finish();
  }
  return paths;
}

// "statistics": the counters by CIM property name; a missing counter is 0, "none" has no
// value.
PhysicalDiskStatistics readStatistics(FieldReader& reader) {
  PhysicalDiskStatistics statistics;
  FieldReader counters(reader.nested("statistics"), reader, "statistics");
  // Each pass adds one number to the form, whichever branch it takes, so the counters need no
  // length in front; reordering the counter table would change the form.
  for (std::size_t i = 0; i < PhysicalDiskStatistics::kCounterCount; ++i) {
    const char* name = PhysicalDiskStatistics::propertyName(i);
    const nlohmann::json* counter = counters.raw(name);
    // "none" has to be caught before uint64(), which takes integers and would record it as an
    // error.
    if (counter != nullptr && counter->is_string() && *counter == "none") {
      statistics.setCounter(i, PhysicalDiskStatistics::kNoValue);
      // raw() adds nothing to the form, so this branch keeps its value itself; uint64() in the
      // other branch does its own append.
      counters.keepNumber(PhysicalDiskStatistics::kNoValue);
    } else {
      // The field already found is handed over, which saves a second lookup; when it is null the
      // counter reads as 0.
      statistics.setCounter(i, counters.uint64(name, counter, 0));
    }
  }
  counters.finish();
  return statistics;
}

// Guards the narrowing casts in readReplacedDisks(): 3000000000 is refused there instead of
// turning into some other id.
bool fitsInt(std::int64_t value) {
  return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// "replacedDiskIds": spare id (a decimal text) -> id of the drive it stands in for.
std::map<int, int> readReplacedDisks(FieldReader& reader) {
  std::map<int, int> replaced;
  const nlohmann::json* field = reader.raw("replacedDiskIds");
  if (field != nullptr) {
    bool good = field->is_object();
    // A field that is not an object skips the loop, and the first bad entry ends it.
    for (auto it = good ? field->begin() : field->end(); good && it != field->end(); ++it) {
      std::int64_t spare = 0;
      std::int64_t replacedId = 0;
      // The keys of a JSON object are texts, so the key is wrapped as a JSON string to go through
      // the same integer reading as the value.
      good = hw::readIntegerValue(nlohmann::json(it.key()), spare) &&
             hw::readIntegerValue(it.value(), replacedId) && fitsInt(spare) && fitsInt(replacedId);
      // Two keys that read as the same id share one entry, and the one visited last wins.
      if (good) replaced[static_cast<int>(spare)] = static_cast<int>(replacedId);
    }
    if (!good) {
      reader.error("replacedDiskIds", "expected an object of spare id -> replaced disk id");
      // One bad entry voids the whole field: {"5": 2, "x": 3} gives an empty map, not 5 -> 2.
      replaced.clear();
    }
  }
  reader.keepNumber(replaced.size());
  // The map iterates by ascending spare id, so the order of the entries in the description does
  // not affect the form.
  for (const auto& entry : replaced) {
    // A negative id is kept sign-extended to 64 bits, so -1 becomes a number with all bits set.
    reader.keepNumber(static_cast<std::uint64_t>(static_cast<std::int64_t>(entry.first)));
    reader.keepNumber(static_cast<std::uint64_t>(static_cast<std::int64_t>(entry.second)));
  }
  return replaced;
}

// A spare is free when the map has no entry for it or maps it to -1. With spares 5 and 6, the map
// 5 -> 2 leaves 6 free and gives true, while 5 -> 2 and 6 -> 3 give false. An empty list of spares
// gives false.
bool someSpareIsFree(const std::vector<int>& spares, const std::map<int, int>& replaced) {
  return std::any_of(spares.begin(), spares.end(), [&replaced](int spare) {
    const auto it = replaced.find(spare);
    return it == replaced.end() || it->second == -1;
  });
}

}  // namespace

VeloraArrayControllerData StorageRecordReader::controllerData(const nlohmann::json& object,
                                                              const FieldReader& parent,
                                                              int controllerNumber,
                                                              std::string& form) {
  // Only spares reallocations; a longer form still grows as needed.
  form.reserve(form.size() + kFormBytesPerRecord);
  // The values go to `form` in place of the parent's form; kNoIndex because "data" is a single
  // object and not an element of a list.
  FieldReader reader(object, parent, "data", FieldReader::kNoIndex, form);
  const ControllerValues healthy;
  // Tells the defaults of different controllers apart: number 2 gives the serial number SIMCTL2,
  // the cache serial number SIMCACHE2 and PCI slot 2.
  const std::string number = std::to_string(controllerNumber);
  ControllerValues v;
  v.serialNumber = reader.text("serialNumber", "SIMCTL" + number);
  v.model = reader.text("model", healthy.model);
  v.manufacturer = reader.text("manufacturer", healthy.manufacturer);
  v.firmwareVersion = reader.text("firmwareVersion", healthy.firmwareVersion);
  v.operationalStatus = reader.int32("operationalStatus", healthy.operationalStatus);
  v.controllerStatus = reader.int32("controllerStatus", healthy.controllerStatus);
  v.controllerType = reader.int32("controllerType", healthy.controllerType);
  v.pciSlotNumber = reader.int32("pciSlotNumber", controllerNumber);
  // Needs the slot just read, since the default location follows from it: with neither field
  // given, controller 2 is located in PCI slot 2, while a given slot of 0 moves it to the system
  // board.
  v.physloc = readLocation(reader, v.pciSlotNumber);
  v.sasPorts = reader.texts("sasPorts", healthy.sasPorts);
  v.vxrSupportedType = reader.int32("vxrSupportedType", healthy.vxrSupportedType);
  v.rebuildPriority = reader.int32("rebuildPriority", healthy.rebuildPriority);
  v.expandPriority = reader.int32("expandPriority", healthy.expandPriority);
  v.batteryStatus = reader.int32("batteryStatus", healthy.batteryStatus);
  v.cacheBoardPresent = reader.int32("cacheBoardPresent", healthy.cacheBoardPresent);
  v.cacheHasBattery = reader.int32("cacheHasBattery", healthy.cacheHasBattery);
  v.cacheStatus = reader.int32("cacheStatus", healthy.cacheStatus);
  v.cacheState = reader.int32("cacheState", healthy.cacheState);
  v.cacheParityReadErrors = reader.uint32("cacheParityReadErrors", healthy.cacheParityReadErrors);
  v.cacheParityWriteErrors =
      reader.uint32("cacheParityWriteErrors", healthy.cacheParityWriteErrors);
  v.cacheSerialNumber = reader.text("cacheSerialNumber", "SIMCACHE" + number);
  v.splitCacheSupported = reader.flag("splitCacheSupported", healthy.splitCacheSupported);
  v.splitWriteSize = reader.uint32("splitWriteSize", healthy.splitWriteSize);
  v.splitReadSize = reader.uint32("splitReadSize", healthy.splitReadSize);
  v.cacheSizeTotal = reader.uint32("cacheSizeTotal", healthy.cacheSizeTotal);
  v.readCacheStatus = reader.uint16("readCacheStatus", healthy.readCacheStatus);
  v.cacheReadPercent = reader.uint16("cacheReadPercent", healthy.cacheReadPercent);
  v.cacheWritePercent = reader.uint16("cacheWritePercent", healthy.cacheWritePercent);
  v.cacheSizeInBytes = reader.uint32("cacheSizeInBytes", healthy.cacheSizeInBytes);
  v.controllerTemperature = reader.int32("controllerTemperature", healthy.controllerTemperature);
  v.cacheModuleTemperature = reader.int32("cacheModuleTemperature", healthy.cacheModuleTemperature);
  v.superCapTemperature = reader.int32("superCapTemperature", healthy.superCapTemperature);
  // Capped before the narrowing cast, which would turn 65536 ports into 0. The list has to be read
  // before this point, and a numberOfSASPorts that is given replaces the count without being
  // compared with it.
  const std::size_t portCount = std::min<std::size_t>(v.sasPorts.size(), 0xFFFF);
  v.numberOfSASPorts = reader.uint16("numberOfSASPorts", static_cast<std::uint16_t>(portCount));
  v.numberOfSASInternalPorts =
      reader.uint16("numberOfSASInternalPorts", healthy.numberOfSASInternalPorts);
  v.numberOfSASExternalPorts =
      reader.uint16("numberOfSASExternalPorts", healthy.numberOfSASExternalPorts);
  v.numberOfSCSIBuses = reader.uint16("numberOfSCSIBuses", healthy.numberOfSCSIBuses);
  v.cacheBackupPowerSource =
      reader.uint16("cacheBackupPowerSource", healthy.cacheBackupPowerSource);
  readFailing(reader, v.failing);
  v.compareExtraBits = reader.uint32("compareExtraBits", 0);
  // Has to follow the last read: a field first read after it would already have been reported as
  // not understood.
  reader.finish();
  return VeloraArrayControllerData(v);
}

// Reads one disk and writes two forms: `form` gets every value read, `identities` only the six
// that tell which disk sits where. A change of status thus alters the first alone, while a new
// serial number alters both. `position` counts from 0.
VeloraArrayPhysicalDisk StorageRecordReader::physicalDisk(const nlohmann::json& object,
                                                          const FieldReader& parent,
                                                          const char* list, std::size_t position,
                                                          std::string& form,
                                                          std::string& identities) {
  FieldReader reader(object, parent, list, position, form);
  // Shared by all disks and only read, so the defaults are built once and not for each element of
  // a long list.
  static const DiskValues healthy;
  static const std::string none;
  DiskValues v;
  v.key = reader.key("key");
  // The default id counts from 0 and the default bay from 1: the first disk of the list gets id 0
  // and bay 1.
  v.id = reader.int32("id", static_cast<int>(position));
  v.serialNumber = reader.text("serialNumber", none);
  v.model = reader.text("model", none);
  v.manufacturer = reader.text("manufacturer", none);
  v.firmwareRevision = reader.text("firmwareRevision", none);
  v.enclosureBoxNumber = reader.int32("enclosureBoxNumber", 0);
  // Follows the enclosure box number, so that one has to be read first; a given "box" makes the
  // two differ.
  v.box = reader.int32("box", v.enclosureBoxNumber);
  v.bay = reader.int32("bay", static_cast<int>(position) + 1);
  v.paths = readPaths(reader);
  // The default is the port of the first path, which is why the paths are read before it; a disk
  // without paths gets an empty port.
  v.port = reader.text("port", v.paths.empty() ? none : v.paths.front().getPort());
  v.status = reader.int32("status", healthy.status);
  v.configuration = reader.int32("configuration", healthy.configuration);
  v.isActiveSpare = reader.flag("isActiveSpare", healthy.isActiveSpare);
  v.blockSize = reader.uint32("blockSize", healthy.blockSize);
  v.totalBlocks = reader.uint64("totalBlocks", 0);
  v.remainingBlocks = reader.uint64("remainingBlocks", 0);
  v.totalPowerOnHours = reader.uint64("totalPowerOnHours", 0);
  v.supportsGasGauge = reader.flag("supportsGasGauge", healthy.supportsGasGauge);
  v.percentEnduranceUsed = reader.int32("percentEnduranceUsed", 0);
  v.lifeRemaining = reader.int32("lifeRemaining", 0);
  v.ssdWearStatus = reader.int32("ssdWearStatus", healthy.ssdWearStatus);
  v.hasMNPData = reader.flag("hasMNPData", healthy.hasMNPData);
  v.statistics = readStatistics(reader);
  v.driveInterface = reader.int32("interface", healthy.driveInterface);
  v.placement = reader.int32("placement", 0);
  v.driveRotationalSpeed = reader.uint32("driveRotationalSpeed", 0);
  v.negotiatedWidth = reader.uint32("negotiatedWidth", 0);
  v.negotiatedSpeed = reader.uint64("negotiatedSpeed", 0);
  v.lastFailureReason = reader.int32("lastFailureReason", 0);
  v.isHotSwappable = reader.flag("isHotSwappable", healthy.isHotSwappable);
  v.carrierAuthStatus = reader.int32("carrierAuthStatus", 0);
  v.carrierOtherAuthStatus = reader.text("carrierOtherAuthStatus", none);
  v.carrierAppFWRev = reader.int32("carrierAppFWRev", 0);
  v.carrierBootLoaderFWRev = reader.int32("carrierBootLoaderFWRev", 0);
  v.compareExtraBits = reader.uint32("compareExtraBits", 0);
  reader.finish();
  // Taken from the final values, defaults included. A disk given neither id nor bay gets them from
  // its position, so removing a disk ahead of it changes its identity too. The order and number of
  // these appends have to be the same for each disk, or equal forms would no longer mean equal
  // identities.
  FieldReader::appendText(&identities, v.key);
  FieldReader::appendNumber(&identities, static_cast<std::uint64_t>(v.id));
  FieldReader::appendText(&identities, v.serialNumber);
  FieldReader::appendText(&identities, v.model);
  FieldReader::appendNumber(&identities, static_cast<std::uint64_t>(v.enclosureBoxNumber));
  FieldReader::appendNumber(&identities, static_cast<std::uint64_t>(v.bay));
  return VeloraArrayPhysicalDisk(v);
}

VeloraArrayLogicalDisk StorageRecordReader::logicalDisk(const nlohmann::json& object,
                                                        const FieldReader& parent, const char* list,
                                                        std::size_t position, std::string& form) {
  FieldReader reader(object, parent, list, position, form);
  static const LogicalValues healthy;
  LogicalValues v;
  v.key = reader.key("key");
  // The position counts from 0 within one controller's list, so the first logical disk gets SIMLD0
  // and volume number 0.
  v.serialNumber = reader.text("serialNumber", "SIMLD" + std::to_string(position));
  v.logicalVolumeNumber = reader.int32("logicalVolumeNumber", static_cast<int>(position));
  v.logicalVolumeType = reader.int32("logicalVolumeType", 0);
  v.relatedLUN = reader.uint16("relatedLUN", 0);
  v.status = reader.int32("status", healthy.status);
  v.tolerance = reader.int32("tolerance", healthy.tolerance);
  v.blockSize = reader.uint32("blockSize", healthy.blockSize);
  v.totalBlocks = reader.uint64("totalBlocks", 0);
  v.stripeSize = reader.uint64("stripeSize", 0);
  v.osName = reader.text("osName", "");
  v.driveLabel = reader.text("driveLabel", "");
  v.acceleratorStatus = reader.int32("acceleratorStatus", 0);
  v.deleteable = reader.flag("deleteable", healthy.deleteable);
  v.percentComplete = reader.int32("percentComplete", 0);
  v.cacheVolumeCacheState = reader.uint16("cacheVolumeCacheState", 0);
  v.consumedPhysicalBytes = reader.uint64("consumedPhysicalBytes", 0);
  // The drive lists are held outside the Values because the record's constructor takes them as
  // arguments of their own.
  std::vector<int> dataDrives = reader.int32s("dataDriveIds");
  std::vector<int> spareDrives = reader.int32s("spareDriveIds");
  v.replacedDiskIds = readReplacedDisks(reader);
  // The default is worked out from the spares and the replaced disks, so both have to be read
  // first; a given flag overrides it.
  v.atLeastOneSpareAvailable =
      reader.flag("atLeastOneSpareAvailable", someSpareIsFree(spareDrives, v.replacedDiskIds));
  v.compareExtraBits = reader.uint32("compareExtraBits", 0);
  reader.finish();
  // The lists are given up here, after someSpareIsFree() has made its last use of the spares.
  return VeloraArrayLogicalDisk(v, std::move(dataDrives), std::move(spareDrives));
}

VeloraArrayEnclosure StorageRecordReader::enclosure(const nlohmann::json& object,
                                                    const FieldReader& parent, const char* list,
                                                    std::size_t position, std::string& form) {
  FieldReader reader(object, parent, list, position, form);
  static const EnclosureValues healthy;
  static const std::string none;
  EnclosureValues v;
  v.key = reader.key("key");
  // Counts from 0, and a disk's enclosureBoxNumber defaults to 0 as well, so disks and a first
  // enclosure that leave the field out carry the same number.
  v.enclosureBoxNumber = reader.uint32("enclosureBoxNumber", static_cast<std::uint32_t>(position));
  // Follows the number just read: an enclosure given only enclosureBoxNumber 4 also has boxNumber
  // 4.
  v.boxNumber = reader.uint32("boxNumber", v.enclosureBoxNumber);
  v.serialNumber = reader.text("serialNumber", none);
  v.model = reader.text("model", none);
  v.manufacturer = reader.text("manufacturer", none);
  v.firmwareVersion = reader.text("firmwareVersion", healthy.firmwareVersion);
  v.overallStatus = reader.int32("overallStatus", healthy.overallStatus);
  v.fanStatus = reader.int32("fanStatus", healthy.fanStatus);
  v.powerSupplyStatus = reader.int32("powerSupplyStatus", healthy.powerSupplyStatus);
  v.tempSensorStatus = reader.int32("tempSensorStatus", healthy.tempSensorStatus);
  v.paths = readPaths(reader);
  v.backplaneSpeed = reader.int32("backplaneSpeed", 0);
  v.driveBays = reader.uint32("driveBays", 0);
  v.duplexLocation = reader.int32("duplexLocation", healthy.duplexLocation);
  v.compareExtraBits = reader.uint32("compareExtraBits", 0);
  reader.finish();
  return VeloraArrayEnclosure(v);
}
