// Controller data: every getter's value, its default and its failure.
#include "StorageTestSupport.h"
#include "VeloraArrayControllerData.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// These overloads turn whatever type a getter delivers into text, so one table can hold the
// expected values of strings, lists, locations and numbers alike. For an exact type match C++
// prefers the plain functions, and the template below takes the rest.
std::string print(const std::string& value) {
  return value;
}
// Brackets keep the entry boundaries visible: two ports print as "[1I][2E]", one empty entry as
// "[]", and an empty list as an empty string.
std::string print(const std::vector<std::string>& values) {
  std::string text;
  for (const std::string& value : values) text += "[" + value + "]";
  return text;
}
std::string print(const physloc_t& location) {
  std::ostringstream text;
  // Each byte is widened first, because a stream would write an unsigned char as a character
  // instead of a number.
  for (unsigned char byte : location.bytes) text << static_cast<unsigned>(byte) << ".";
  return text.str();
}
template <typename T>
std::string print(const T& value) {
  // The cast lets enums and integers of each width share this overload. The 32-bit value
  // 4294967295 stays positive in a long long, and -5 keeps its sign.
  return std::to_string(static_cast<long long>(value));
}

using Data = VeloraArrayControllerData;
using Read = std::function<int(const Data&, std::string&)>;

// Reads a getter into an out-parameter preset to `sentinel` and prints what it holds after.
template <typename T>
Read reader(int (Data::*getter)(T&) const, T sentinel) {
  // Pointer and sentinel are captured by value, so the reader outlives this call and each read
  // starts from a fresh preset.
  return [getter, sentinel](const Data& data, std::string& printed) {
    T out = sentinel;
    const int result = (data.*getter)(out);
    // Printed whether or not the getter succeeded, so that a test can check that a failing getter
    // left the preset alone.
    printed = print(out);
    return result;
  };
}

// One row per getter. The name is more than a label: it is looked up with getterByName and written
// into a description's "fail" list, so it must be spelled as the record knows it.
struct GetterCase {
  const char* name;
  Read read;
  std::string given;     // the value the full description gives
  std::string healthy;   // the default of controller 1
  // Has to differ from both given and healthy, otherwise an untouched out-parameter would look
  // like a delivered value.
  std::string sentinel;  // what the preset out-parameter prints
};

// Nine in each byte matches no location expected in these tests, so a location that was not
// written is recognisable.
physloc_t marker() {
  return physloc_t{{9, 9, 9, 9, 9, 9, 9, 9}};
}

// The table is built on the first call and the same vector is returned from then on.
// EachGetterFailsAloneAndLeavesItsOutParameter relies on that when it compares the addresses of
// rows.
const std::vector<GetterCase>& getterCases() {
  // reader deduces T from the getter and from the sentinel, and the two must agree. That is why
  // the numeric presets are spelled with the exact type, as in std::uint16_t(99); a plain 99 fits
  // only an int getter.
  static const std::vector<GetterCase> cases = {
      {"getControllerSerialNumber", reader(&Data::getControllerSerialNumber, std::string("?")),
       "PSN7", "SIMCTL1", "?"},
      {"getPhysloc", reader(&Data::getPhysloc, marker()), "5.0.3.0.0.0.0.1.", "5.0.1.0.0.0.0.0.",
       "9.9.9.9.9.9.9.9."},
      {"getModel", reader(&Data::getModel, std::string("?")), "SIM Array 8i",
       "SIM Array Controller", "?"},
      {"getManufacturer", reader(&Data::getManufacturer, std::string("?")), "SIMCO", "SIM", "?"},
      {"getFWVersion", reader(&Data::getFWVersion, std::string("?")), "2.10", "1.00", "?"},
      {"getPCISlotNumber", reader(&Data::getPCISlotNumber, 99), "-1", "1", "99"},
      {"getVLPorts", reader(&Data::getVLPorts, std::vector<std::string>{"?"}), "[1I][2E]", "[1I]",
       "[?]"},
      {"getControllerOperationalStatus",
       reader(&Data::getControllerOperationalStatus, controllerOperationalStatusEnum(99)), "2", "1",
       "99"},
      {"getControllerStatus", reader(&Data::getControllerStatus, controllerStatusEnum(99)), "3",
       "2", "99"},
      {"getControllerType", reader(&Data::getControllerType, controllerTypeEnum(99)), "1", "2",
       "99"},
      {"getVXRSupportedType", reader(&Data::getVXRSupportedType, VXRSupportedTypeEnum(99)), "2",
       "0", "99"},
      {"getRebuildPriority", reader(&Data::getRebuildPriority, rebuildPriorityEnum(99)), "3", "0",
       "99"},
      {"getExpandPriority", reader(&Data::getExpandPriority, expandPriorityEnum(99)), "1", "0",
       "99"},
      {"getBatteryStatus", reader(&Data::getBatteryStatus, batteryStatusEnum(99)), "3", "1", "99"},
      {"getCacheBoardPresent", reader(&Data::getCacheBoardPresent, cacheBoardPresentEnum(99)), "2",
       "1", "99"},
      {"getCacheHasBattery", reader(&Data::getCacheHasBattery, cacheHasBatteryEnum(99)), "2", "1",
       "99"},
      {"getCacheStatus", reader(&Data::getCacheStatus, cacheStatusEnum(99)), "2", "1", "99"},
      {"getCacheState", reader(&Data::getCacheState, cacheStateEnum(99)), "12", "0", "99"},
      {"getCacheParityReadErrors", reader(&Data::getCacheParityReadErrors, std::uint32_t(99)), "4",
       "0", "99"},
      {"getCacheParityWriteErrors", reader(&Data::getCacheParityWriteErrors, std::uint32_t(99)),
       "5", "0", "99"},
      {"getCacheSerialNumber", reader(&Data::getCacheSerialNumber, std::string("?")), "CSN1",
       "SIMCACHE1", "?"},
      {"getSplitWriteSize", reader(&Data::getSplitWriteSize, std::uint32_t(99)), "100", "0", "99"},
      {"getSplitReadSize", reader(&Data::getSplitReadSize, std::uint32_t(99)), "200", "0", "99"},
      {"getCacheSizeTotal", reader(&Data::getCacheSizeTotal, std::uint32_t(99)), "300", "0", "99"},
      {"getReadCacheStatus", reader(&Data::getReadCacheStatus, std::uint16_t(99)), "2", "0", "99"},
      {"getCacheReadPercent", reader(&Data::getCacheReadPercent, std::uint16_t(99)), "25", "50",
       "99"},
      {"getCacheWritePercent", reader(&Data::getCacheWritePercent, std::uint16_t(99)), "75", "50",
       "99"},
      {"getCacheSizeInBytes", reader(&Data::getCacheSizeInBytes, std::uint32_t(99)), "4294967295",
       "1048576", "99"},
      {"getControllerTemperature", reader(&Data::getControllerTemperature, std::int32_t(99)), "-5",
       "0", "99"},
      {"getCacheModuleTemperature", reader(&Data::getCacheModuleTemperature, std::int32_t(99)),
       "40", "0", "99"},
      {"getSuperCapTemperature", reader(&Data::getSuperCapTemperature, std::int32_t(99)), "30", "0",
       "99"},
      {"getNumberOfSASPorts", reader(&Data::getNumberOfSASPorts, std::uint16_t(99)), "4", "1",
       "99"},
      {"getNumberOfSASInternalPorts", reader(&Data::getNumberOfSASInternalPorts, std::uint16_t(99)),
       "2", "0", "99"},
      {"getNumberOfSASExternalPorts", reader(&Data::getNumberOfSASExternalPorts, std::uint16_t(99)),
       "3", "0", "99"},
      {"getNumberOfSCSIBuses", reader(&Data::getNumberOfSCSIBuses, std::uint16_t(99)), "1", "0",
       "99"},
      {"getCacheBackupPowerSource", reader(&Data::getCacheBackupPowerSource, std::uint16_t(99)),
       "2", "0", "99"},
  };
  return cases;
}

// Each value differs from the default in the table, so a field that is ignored shows up. Numbers
// come in three spellings: plain, decimal text ("5") and hexadecimal text ("0xFFFFFFFF", which is
// 4294967295, the largest 32-bit value). numberOfSASPorts is 4 although two ports are listed,
// which shows that a given count wins over the derived one.
const char* const kFullData = R"({
  "serialNumber": "PSN7", "model": "SIM Array 8i", "manufacturer": "SIMCO",
  "firmwareVersion": "2.10", "pciSlotNumber": -1, "physloc": [5, 0, 3, 0, 0, 0, 0, 1],
  "sasPorts": ["1I", "2E"], "operationalStatus": 2, "controllerStatus": 3,
  "controllerType": 1, "vxrSupportedType": 2, "rebuildPriority": 3, "expandPriority": 1,
  "batteryStatus": 3, "cacheBoardPresent": 2, "cacheHasBattery": 2, "cacheStatus": "0x2",
  "cacheState": 12, "cacheParityReadErrors": 4, "cacheParityWriteErrors": "5",
  "cacheSerialNumber": "CSN1", "splitCacheSupported": true, "splitWriteSize": 100,
  "splitReadSize": 200, "cacheSizeTotal": 300, "readCacheStatus": 2, "cacheReadPercent": 25,
  "cacheWritePercent": 75, "cacheSizeInBytes": "0xFFFFFFFF", "controllerTemperature": -5,
  "cacheModuleTemperature": 40, "superCapTemperature": 30, "numberOfSASPorts": 4,
  "numberOfSASInternalPorts": 2, "numberOfSASExternalPorts": 3, "numberOfSCSIBuses": 1,
  "cacheBackupPowerSource": 2 })";

TEST(VeloraArrayControllerDataTest, EveryFailableGetterIsCovered) {
  // A getter added to the record without a row here breaks the count, and a misspelt name breaks
  // the lookup below.
  EXPECT_EQ(getterCases().size(), static_cast<std::size_t>(Data::kGetterCount));
  for (const GetterCase& c : getterCases()) {
    Data::Getter getter;
    EXPECT_TRUE(Data::getterByName(c.name, getter)) << c.name;
  }
}

TEST(VeloraArrayControllerDataTest, GettersDeliverTheDescribedValues) {
  InlineStorage storage(oneController(std::string("\"data\": ") + kFullData));
  const Data data = storage.controller().getVLData();
  for (const GetterCase& c : getterCases()) {
    std::string printed;
    EXPECT_EQ(c.read(data, printed), 0) << c.name;
    EXPECT_EQ(printed, c.given) << c.name;
  }
  // This one returns its answer directly, with no result code and no out-parameter, so it has no
  // row in the table.
  EXPECT_TRUE(data.checkSplitCacheSupported());
  // Unknown fields and wrong types are logged, so an empty log means that each field of the
  // description was recognised and accepted.
  EXPECT_TRUE(storage.log.records().empty());
}

TEST(VeloraArrayControllerDataTest, LeftOutFieldsTakeHealthyDefaults) {
  // Nothing is said about the controller, yet each getter in the table must return 0: a field left
  // out means a default, not a failure.
  InlineStorage storage(oneController(""));
  const Data data = storage.controller().getVLData();
  for (const GetterCase& c : getterCases()) {
    std::string printed;
    EXPECT_EQ(c.read(data, printed), 0) << c.name;
    EXPECT_EQ(printed, c.healthy) << c.name;
  }
  EXPECT_FALSE(data.checkSplitCacheSupported());
}

TEST(VeloraArrayControllerDataTest, EachGetterFailsAloneAndLeavesItsOutParameter) {
  // Every row takes a turn as the failing getter, and all rows are read each time, so a failure
  // that spreads to a neighbour is caught together with the name of its cause.
  for (const GetterCase& failing : getterCases()) {
    // The "fail" list takes getter names, not the names of description fields.
    InlineStorage storage(
        oneController(std::string("\"data\": {\"fail\": [\"") + failing.name + "\"]}"));
    const Data data = storage.controller().getVLData();
    for (const GetterCase& c : getterCases()) {
      std::string printed;
      const int result = c.read(data, printed);
      // Comparing addresses identifies the row because both loops walk the same static vector.
      if (&c == &failing) {
        EXPECT_NE(result, 0) << c.name;
        EXPECT_EQ(printed, c.sentinel) << c.name;
      } else {
        EXPECT_EQ(result, 0) << c.name << " while " << failing.name << " fails";
      }
    }
  }
}

TEST(VeloraArrayControllerDataTest, DefaultConstructedRecordHasNothingReadable) {
  // No description stands behind this record, so reads fail here, whereas a controller described
  // as empty succeeds with defaults.
  const Data data;
  for (const GetterCase& c : getterCases()) {
    std::string printed;
    EXPECT_NE(c.read(data, printed), 0) << c.name;
    EXPECT_EQ(printed, c.sentinel) << c.name;
  }
}

TEST(VeloraArrayControllerDataTest, DerivedDefaultsFollowTheControllerNumberAndSlot) {
  // The four controllers differ in what drives their location: the default slot 1, slot 0, slot
  // -1, and slot 7 overruled by an explicit "null".
  InlineStorage storage(R"({"storage": {"controllers": [
      {}, {"data": {"pciSlotNumber": 0}}, {"data": {"pciSlotNumber": -1}},
      {"data": {"pciSlotNumber": 7, "physloc": "null", "sasPorts": []}}]}})");
  // The loop below indexes four controllers, so a wrong count has to end the test here.
  ASSERT_EQ(storage.controllers().size(), 4u);
  struct Expected {
    const char* serial;
    const char* cacheSerial;
    physloc_t location;
    std::uint16_t ports;
  };
  // Serials count from one, so index 0 reads SIMCTL1. Slot 1 gives a location starting 5, 0, 1,
  // slot 0 gives one starting with 1, and slot -1 gives the null location. The port count follows
  // sasPorts: one by default, zero for the empty list.
  const Expected expected[] = {{"SIMCTL1", "SIMCACHE1", {{5, 0, 1, 0, 0, 0, 0, 0}}, 1},
                               {"SIMCTL2", "SIMCACHE2", {{1, 0, 0, 0, 0, 0, 0, 0}}, 1},
                               {"SIMCTL3", "SIMCACHE3", BMC_physloc_NULL, 1},
                               {"SIMCTL4", "SIMCACHE4", BMC_physloc_NULL, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    const Data data = storage.controller(i).getVLData();
    std::string serial, cacheSerial;
    physloc_t location = marker();
    std::uint16_t ports = 99;
    EXPECT_EQ(data.getControllerSerialNumber(serial), 0);
    EXPECT_EQ(data.getCacheSerialNumber(cacheSerial), 0);
    EXPECT_EQ(data.getPhysloc(location), 0);
    EXPECT_EQ(data.getNumberOfSASPorts(ports), 0);
    EXPECT_EQ(serial, expected[i].serial);
    EXPECT_EQ(cacheSerial, expected[i].cacheSerial);
    // Compared as printed text, so a mismatch shows the bytes of both locations.
    EXPECT_EQ(print(location), print(expected[i].location)) << i;
    EXPECT_EQ(ports, expected[i].ports) << i;
  }
}

TEST(VeloraArrayControllerDataTest, SerialReadAsEmptyIsDistinctFromUnreadable) {
  // An empty serial that was read returns 0 and overwrites the "?", while a failed read returns
  // non-zero and leaves it. Only the result code tells a caller which of the two happened.
  InlineStorage storage(R"({"storage": {"controllers": [
      {"data": {"serialNumber": ""}}, {"data": {"fail": ["getControllerSerialNumber"]}}]}})");
  std::string first = "?", second = "?";
  EXPECT_EQ(storage.controller(0).getVLData().getControllerSerialNumber(first), 0);
  EXPECT_EQ(first, "");
  EXPECT_NE(storage.controller(1).getVLData().getControllerSerialNumber(second), 0);
  EXPECT_EQ(second, "?");
}

TEST(VeloraArrayControllerDataTest, TextFunctionsNameKnownCodesAndNumberOthers) {
  EXPECT_EQ(Data::batteryStatusToStr(kBatteryStatusCharging), "Charging");
  EXPECT_EQ(Data::operationalStatusToStr(kControllerOperationalStatusFailed), "Failed");
  // Only the digits are required, so the wording around an unknown code may change.
  EXPECT_NE(Data::cacheStateToStr(cacheStateEnum(77)).find("77"), std::string::npos);
  EXPECT_NE(Data::cacheStatusToStr(kCacheStatusOk), Data::cacheStatusToStr(kCacheStatusFailed));
}

}  // namespace
