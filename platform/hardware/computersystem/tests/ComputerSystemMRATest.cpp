/*
 * Drives the computer-system library through its factories, with JSON descriptions as the only
 * input. A test puts a description in force with describe(), obtains a source, reads into a record
 * and compares what the getters deliver. The record tests share one table of getter cases, which
 * gives each getter's expected text and the value its variable must keep when the read fails. The
 * later tests walk the LED source in the same way. Several tests also count log records, because
 * wrong input must be reported once and correct input not at all.
 */
#include "ComputerSystemLedMRA.h"
#include "ComputerSystemMRA.h"
#include "ComputerSystemMRADataObject.h"
#include "ComputerSystemMRALedDataObject.h"
#include "ComputerSystemMRATestHooks.h"
#include "HardwareTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Record = ComputerSystemMRADataObject;
using Case = hwtest::GetterCase<Record>;
using hwtest::getterCase;

// Every field differs from its default and from the untouched value of its case.
const char kFullRecord[] = R"({
  "primaryOwnerName": "Ann", "primaryOwnerContact": "ann@example.org", "primaryOwnerPager": "11",
  "secondaryOwnerName": "Bob", "secondaryOwnerContact": "bob@example.org",
  "secondaryOwnerPager": "22", "systemUUID": "u-1", "systemMACAddress": "m-1",
  "systemProductName": "P1", "systemSerialNumber": "S1", "systemCorrelatableId": "C1",
  "systemProductID": "PID1", "solutionName": "Sol", "canSystemBeReset": false,
  "includedInSolution": true, "hostOSName": "N", "hostOSDescription": "D", "hostOSVersion": "V",
  "otherTypeDescription": "O", "osType": 2, "systemAssetTag": "T", "manufacturer": "M",
  "systemVirtualSerialNumber": "VS", "systemVirtualUUID": "VU", "systemHWVersion": "HW",
  "chassisTypeNumber": "0x17", "chassisTypeText": "Tower", "tpmStatus": 3, "shutdownCause": "3",
  "postErrOccurred": true, "postErrorCodes": [12, "0xff"], "postErrorMessages": ["A"],
  "hostOSCaption": "Cap", "lastBootUpTime": "1700000000"
})";

// One row per getter: its key, the method, the JSON text expected after loading kFullRecord, and a
// start value that must survive a failed read. Numbers may be described as text but are expected
// in decimal: "0x17" gives 1 * 16 + 7 = 23, and "0xff" gives 255. The start value 99 for the enums
// lies apart from the described values, so an untouched variable is recognizable. A new getter
// needs a row here and a key in kFullRecord.
std::vector<Case> recordCases() {
  const std::string u = "untouched";
  return {
      getterCase<Record, std::string>("getPrimaryOwnerName", &Record::getPrimaryOwnerName,
                                      "\"Ann\"", u),
      getterCase<Record, std::string>("getPrimaryOwnerContact", &Record::getPrimaryOwnerContact,
                                      "\"ann@example.org\"", u),
      getterCase<Record, std::string>("getPrimaryOwnerPager", &Record::getPrimaryOwnerPager,
                                      "\"11\"", u),
      getterCase<Record, std::string>("getSecondaryOwnerName", &Record::getSecondaryOwnerName,
                                      "\"Bob\"", u),
      getterCase<Record, std::string>("getSecondaryOwnerContact", &Record::getSecondaryOwnerContact,
                                      "\"bob@example.org\"", u),
      getterCase<Record, std::string>("getSecondaryOwnerPager", &Record::getSecondaryOwnerPager,
                                      "\"22\"", u),
      getterCase<Record, std::string>("getSystemUUID", &Record::getSystemUUID, "\"u-1\"", u),
      getterCase<Record, std::string>("getSystemMACAddress", &Record::getSystemMACAddress,
                                      "\"m-1\"", u),
      getterCase<Record, std::string>("getSystemProductName", &Record::getSystemProductName,
                                      "\"P1\"", u),
      getterCase<Record, std::string>("getSystemSerialNumber", &Record::getSystemSerialNumber,
                                      "\"S1\"", u),
      getterCase<Record, std::string>("getSystemCorrelatableId", &Record::getSystemCorrelatableId,
                                      "\"C1\"", u),
      getterCase<Record, std::string>("getSystemProductID", &Record::getSystemProductID, "\"PID1\"",
                                      u),
      getterCase<Record, std::string>("getSolutionName", &Record::getSolutionName, "\"Sol\"", u),
      getterCase<Record, bool>("canSystemBeReset", &Record::canSystemBeReset, "false", true),
      getterCase<Record, bool>("getIncludedInSolution", &Record::getIncludedInSolution, "true",
                               false),
      getterCase<Record, std::string>("getHostOSName", &Record::getHostOSName, "\"N\"", u),
      getterCase<Record, std::string>("getHostOSDescription", &Record::getHostOSDescription,
                                      "\"D\"", u),
      getterCase<Record, std::string>("getHostOSVersion", &Record::getHostOSVersion, "\"V\"", u),
      getterCase<Record, std::string>("getHostOSCaption", &Record::getHostOSCaption, "\"Cap\"", u),
      getterCase<Record, std::string>("getOtherTypeDescription", &Record::getOtherTypeDescription,
                                      "\"O\"", u),
      getterCase<Record, operatingSystemEnum>("getOSType", &Record::getOSType, "2",
                                              static_cast<operatingSystemEnum>(99)),
      getterCase<Record, std::string>("getSystemAssetTag", &Record::getSystemAssetTag, "\"T\"", u),
      getterCase<Record, std::string>("getManufacturer", &Record::getManufacturer, "\"M\"", u),
      getterCase<Record, std::string>("getSystemHWVersion", &Record::getSystemHWVersion, "\"HW\"",
                                      u),
      getterCase<Record, std::string>("getSystemVirtualSerialNumber",
                                      &Record::getSystemVirtualSerialNumber, "\"VS\"", u),
      getterCase<Record, std::string>("getSystemVirtualUUID", &Record::getSystemVirtualUUID,
                                      "\"VU\"", u),
      getterCase<Record, TPMStatusEnum>("getTPMStatus", &Record::getTPMStatus, "3",
                                        static_cast<TPMStatusEnum>(99)),
      getterCase<Record, int>("getChassisType(int)", &Record::getChassisType, "23", -1),
      getterCase<Record, std::string>("getChassisType(string)", &Record::getChassisType,
                                      "\"Tower\"", u),
      getterCase<Record, shutdownCauseEnum>("getShutdownCause", &Record::getShutdownCause, "3",
                                            static_cast<shutdownCauseEnum>(99)),
      getterCase<Record, bool>("getPostErrOccurred", &Record::getPostErrOccurred, "true", false),
      getterCase<Record, std::vector<unsigned char>>("getPostErrorCodes",
                                                     &Record::getPostErrorCodes, "[12,255]", {7}),
      getterCase<Record, std::vector<std::string>>(
          "getPostErrorMessages", &Record::getPostErrorMessages, "[\"A\"]", {"untouched"}),
      getterCase<Record, long>("getLastBootUpTime", &Record::getLastBootUpTime, "1700000000", -1),
  };
}

// A description whose computer-system record is `record`, with `fail` when it is not empty.
std::string withRecord(const std::string& record, const std::vector<std::string>& fail = {}) {
  // The nested braces build a JSON object with the single key "record". Text that is not valid
  // JSON makes parse() throw, so the test fails at once instead of describing nothing.
  nlohmann::json section = {{"record", nlohmann::json::parse(record)}};
  // The list goes inside the record object, next to the fields, and holds getter names such as
  // "getOSType", not field keys such as "osType".
  if (!fail.empty()) section["record"]["fail"] = fail;
  return nlohmann::json{{"computerSystem", section}}.dump();
}

// Shared helpers for the record and LED tests. They build a new source for each use, so a test can
// change the description between two reads without keeping a source itself.
class ComputerSystemTest : public hwtest::HardwareTest {
 protected:
  // The factory returns a raw pointer that the caller owns, or null when the library is described
  // as absent, so callers must test the result before using it.
  std::unique_ptr<ComputerSystemMRA> dataSource() {
    return std::unique_ptr<ComputerSystemMRA>(computerSystemMRAFactory(logger));
  }

  // A record read from the description in force.
  Record firstRecord() {
    Record record(logger);
    std::unique_ptr<ComputerSystemMRA> source = dataSource();
    // An ASSERT macro can't be used in a function that returns a value, hence the EXPECT followed
    // by the if, which keeps a null source from being dereferenced. In that case the returned
    // record is still empty.
    EXPECT_TRUE(source);
    if (source) {
      EXPECT_EQ(source->getFirstData(false, &record), 0);
    }
    return record;
  }

  // The getter's result is ignored on purpose: a failed read leaves "unread" in the variable, and
  // that shows up in the caller's comparison.
  static std::string productName(const Record& record) {
    std::string name = "unread";
    record.getSystemProductName(name);
    return name;
  }
};

TEST_F(ComputerSystemTest, DeliversEveryFieldOfTheDescription) {
  describe(withRecord(kFullRecord));
  hwtest::expectGetters(firstRecord(), recordCases());
  // The full record contains numbers written as text, such as "3" and "0x17"; an empty log shows
  // that these count as valid values and that no key was unknown.
  EXPECT_EQ(capture.records().size(), 0u);
}

// Adds a getter case as the test parameter while keeping the fixture's helpers.
class ComputerSystemFailTest : public ComputerSystemTest,
                               public ::testing::WithParamInterface<Case> {};

// Loads the full record with one getter listed under "fail", then checks all the getters: the
// listed one must fail and keep its start value, and the others must still deliver theirs.
TEST_P(ComputerSystemFailTest, ListedGetterFailsAloneAndLeavesItsOutValue) {
  describe(withRecord(kFullRecord, {GetParam().getter}));
  hwtest::expectGetters(firstRecord(), recordCases(), GetParam().getter);
}

// Runs the test once per row of recordCases(), so a new row gets its failure test without further
// code. caseName supplies the suffix that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(EveryGetter, ComputerSystemFailTest, ::testing::ValuesIn(recordCases()),
                         hwtest::caseName<Record>);

// The two overloads have the keys "getChassisType(int)" and "getChassisType(string)". Listing the
// name without its parameter type must fail both and leave both variables alone.
TEST_F(ComputerSystemTest, BareNameFailsEveryOverload) {
  describe(withRecord(kFullRecord, {"getChassisType"}));
  const Record record = firstRecord();
  int number = -1;
  std::string text = "untouched";
  EXPECT_NE(record.getChassisType(number), 0);
  EXPECT_NE(record.getChassisType(text), 0);
  EXPECT_EQ(number, -1);
  EXPECT_EQ(text, "untouched");
}

// A record that was never loaded must fail every getter rather than deliver the defaults, which
// arrive only with a load.
TEST_F(ComputerSystemTest, NewRecordReadsNothing) {
  const Record record(logger);
  for (const Case& c : recordCases()) {
    std::string shown;
    EXPECT_NE(c.read(record, shown), 0) << c.getter;
    EXPECT_EQ(shown, c.untouched) << c.getter;
  }
}

// With nothing described, the defaults must make the getters succeed, except for the two fields
// whose default is null.
TEST_F(ComputerSystemTest, EmptyDescriptionGivesAHealthyReadableRecord) {
  describe("{}");
  const Record record = firstRecord();
  for (const Case& c : recordCases()) {
    std::string shown;
    // These two have no default and no setter was called here, so their reads must fail; for each
    // other getter the expected success is true.
    const bool setBySystem = c.getter == "getHostOSCaption" || c.getter == "getLastBootUpTime";
    EXPECT_EQ(c.read(record, shown) == 0, !setBySystem) << c.getter;
  }
  // Each variable starts at the opposite of the expected value, so a getter that returned 0
  // without writing would be noticed.
  shutdownCauseEnum cause = SHUTDOWN_CAUSE_OVERHEAT;
  bool postErrors = true;
  bool resettable = false;
  EXPECT_EQ(record.getShutdownCause(cause), 0);
  EXPECT_EQ(cause, SHUTDOWN_CAUSE_NONE);
  EXPECT_EQ(record.getPostErrOccurred(postErrors), 0);
  EXPECT_FALSE(postErrors);
  EXPECT_EQ(record.canSystemBeReset(resettable), 0);
  EXPECT_TRUE(resettable);
}

TEST_F(ComputerSystemTest, CaptionAndBootTimeSetByTheSystemStayUnlessTheDescriptionGivesThem) {
  describe("{}");
  // Created once, before the loop, so both rounds also show that an existing source reads the
  // description in force at the time of the call.
  std::unique_ptr<ComputerSystemMRA> source = dataSource();
  for (const bool given : {false, true}) {
    describe(given ? withRecord(R"({"hostOSCaption": "Cap", "lastBootUpTime": 1600000000})")
                   : "{}");
    Record record(logger);
    // The setters must run before getFirstData(): the point is whether the load keeps or replaces
    // what they stored. Without described values 1500000000 stays; with them 1600000000 wins.
    record.setHostOSCaption("Hypervisor 7");
    record.setLastBootUpTime(1500000000L);
    ASSERT_EQ(source->getFirstData(false, &record), 0);
    std::string caption;
    long bootTime = 0;
    EXPECT_EQ(record.getHostOSCaption(caption), 0);
    EXPECT_EQ(record.getLastBootUpTime(bootTime), 0);
    EXPECT_EQ(caption, given ? "Cap" : "Hypervisor 7");
    EXPECT_EQ(bootTime, given ? 1600000000L : 1500000000L);
  }
}

// "absent" at the top of the section removes both sources, so both factories return null. Setting
// it to false must act like leaving it out.
TEST_F(ComputerSystemTest, AbsentLibraryHasNeitherDataSourceNorLedSource) {
  describe(R"({"computerSystem": {"absent": true}})");
  EXPECT_EQ(computerSystemMRAFactory(logger), nullptr);
  EXPECT_EQ(computerSystemLedMRAFactory(logger), nullptr);
  describe(R"({"computerSystem": {"absent": false}})");
  EXPECT_TRUE(dataSource());
}

TEST_F(ComputerSystemTest, FirstDataResultFailsTheReadAndLeavesTheRecord) {
  describe(withRecord(R"({"systemProductName": "Before"})"));
  Record record = firstRecord();
  // The description holds both a failing result and a new name. Getting 7 while the name stays
  // "Before" proves that the result is tested before the record is loaded.
  describe(R"({"computerSystem": {"firstDataResult": 7, "record": {"systemProductName": "X"}}})");
  EXPECT_EQ(dataSource()->getFirstData(false, &record), 7);
  EXPECT_EQ(productName(record), "Before");
  // The description still asks for 7, but a null record is refused first.
  EXPECT_EQ(dataSource()->getFirstData(false, nullptr), ComputerSystemMRA::kNoRecord);
}

// Fields named under "updated" replace those of the record, and the rest stay. An update can also
// change which getters fail, in both directions.
TEST_F(ComputerSystemTest, UpdatedDataReplacesTheNamedFieldsOnly) {
  describe(R"({"computerSystem": {
    "record": {"systemProductName": "P", "solutionName": "Old", "fail": ["getIncludedInSolution"]},
    "updated": {"includedInSolution": true, "solutionName": "New",
                "fail": ["getSystemSerialNumber"]}}})");
  std::unique_ptr<ComputerSystemMRA> source = dataSource();
  Record record = firstRecord();
  // Copied before the update so that the end of the test can show that the two records don't share
  // their fields.
  const Record before = record;
  EXPECT_EQ(source->getUpdatedData(&record), 0);

  bool included = false;
  std::string solution;
  std::string serial = "untouched";
  // This getter was listed under "fail" in the record; the update gives it a value, which makes it
  // readable again.
  EXPECT_EQ(record.getIncludedInSolution(included), 0);
  EXPECT_TRUE(included);
  EXPECT_EQ(record.getSolutionName(solution), 0);
  EXPECT_EQ(solution, "New");
  // The opposite case: readable after the first load, then failed by the update's own list, with
  // the caller's text untouched.
  EXPECT_NE(record.getSystemSerialNumber(serial), 0);
  EXPECT_EQ(serial, "untouched");
  // The update doesn't name this field, so the first load's value remains.
  EXPECT_EQ(productName(record), "P");
  // The copy taken before the update is its own record.
  EXPECT_NE(before.getIncludedInSolution(included), 0);
  EXPECT_EQ(before.getSolutionName(solution), 0);
  EXPECT_EQ(solution, "Old");
}

// The same source is used for both updates, so getting "Second" shows that it doesn't hold on to
// the description it was created under.
TEST_F(ComputerSystemTest, UpdatedDataReadsTheDescriptionInForceAndIsCounted) {
  describe(R"({"computerSystem": {"updated": {"solutionName": "First"}}})");
  std::unique_ptr<ComputerSystemMRA> source = dataSource();
  Record record = firstRecord();
  std::string solution;
  ASSERT_EQ(source->getUpdatedData(&record), 0);
  ASSERT_EQ(record.getSolutionName(solution), 0);
  EXPECT_EQ(solution, "First");

  describe(R"({"computerSystem": {"updated": {"solutionName": "Second"}}})");
  ASSERT_EQ(source->getUpdatedData(&record), 0);
  ASSERT_EQ(record.getSolutionName(solution), 0);
  EXPECT_EQ(solution, "Second");

  EXPECT_EQ(source->getUpdatedData(nullptr), ComputerSystemMRA::kNoRecord);
  // Two successful calls and the one with a null record make 3, because the call is counted before
  // its argument is checked. The total relies on the counter being zero when the test starts.
  EXPECT_EQ(ComputerSystemMRATestHooks::updatedDataCalls(), 3u);
}

// One wrong value rejects the whole section, not just its field: the valid name "Edited" is
// dropped as well, and the earlier "Good" and type 2 are delivered.
TEST_F(ComputerSystemTest, WrongValueKeepsThePreviousSectionInForce) {
  describe(withRecord(R"({"systemProductName": "Good", "osType": 2})"));
  EXPECT_EQ(productName(firstRecord()), "Good");

  describe(withRecord(R"({"systemProductName": "Edited", "osType": "two"})"));
  const Record record = firstRecord();
  EXPECT_EQ(productName(record), "Good");
  operatingSystemEnum kind = OPERATING_SYSTEM_UNKNOWN;
  EXPECT_EQ(record.getOSType(kind), 0);
  EXPECT_EQ(kind, OPERATING_SYSTEM_LINUX);
  // Reads once more so that the counts below show that repeated reads of the same wrong
  // description don't repeat the warnings.
  firstRecord();
  EXPECT_EQ(warnings("computerSystem.record.osType"), 1u);
  EXPECT_EQ(warnings("<test text>"), 1u);
  EXPECT_EQ(warnings("previous \"computerSystem\" section stays in force"), 1u);
}

// Here there is no earlier accepted section to fall back on, so the new one is used: the valid
// name counts, and only the wrong "osType" takes its table default, OPERATING_SYSTEM_HYPERVISOR.
TEST_F(ComputerSystemTest, WrongValueOfANeverAcceptedSectionGivesItsDefault) {
  describe(withRecord(R"({"systemProductName": "Edited", "osType": "two"})"));
  const Record record = firstRecord();
  EXPECT_EQ(productName(record), "Edited");
  operatingSystemEnum kind = OPERATING_SYSTEM_UNKNOWN;
  EXPECT_EQ(record.getOSType(kind), 0);
  EXPECT_EQ(kind, OPERATING_SYSTEM_HYPERVISOR);
  EXPECT_EQ(warnings("computerSystem.record.osType is not an integer"), 1u);
}

// Unknown names differ from wrong values: they are reported but don't reject the section, so "P"
// is still delivered. The second read checks that each name is logged only once.
TEST_F(ComputerSystemTest, MisspeltFieldsAndGettersAreLoggedAndIgnored) {
  describe(withRecord(R"({"systemProductName": "P", "systemProductNme": "Q"})", {"getNothing"}));
  const Record record = firstRecord();
  EXPECT_EQ(productName(record), "P");
  firstRecord();
  EXPECT_EQ(warnings("systemProductNme"), 1u);
  EXPECT_EQ(warnings("getNothing"), 1u);
}

// The locator LED source.

// The records of one LED walk, as "type/state" with "-" for a getter that failed.
std::vector<std::string> walkLeds(ComputerSystemLedMRA& source, Logger& logger) {
  std::vector<std::string> seen;
  // One record serves the whole walk, so each step must replace what the step before left in it,
  // including which getters fail.
  ComputerSystemMRALedDataObject record(logger);
  for (int rc = source.getFirstData(false, &record); rc == 0;
       rc = source.getNextData(false, &record)) {
    computerSystemLedTypeEnum type = CS_LED_TYPE_UNKNOWN;
    computerSystemLedStateEnum state = CS_LED_STATE_UNKNOWN;
    const bool typeRead = record.getComputerSystemLedType(type) == 0;
    const bool stateRead = record.getComputerSystemLedState(state) == 0;
    seen.push_back((typeRead ? std::to_string(type) : "-") + "/" +
                   (stateRead ? std::to_string(state) : "-"));
    // Stops at the eleventh entry, so a source that never reports its end fails the comparison
    // instead of hanging the test.
    if (seen.size() > 10) break;
  }
  // Asks again after the end: the source must keep answering kEnd and not start over.
  EXPECT_EQ(source.getNextData(false, &record), ComputerSystemLedMRA::kEnd);
  return seen;
}

// A JSON array for "led.records" and the walk expected from it, in the "type/state" form of
// walkLeds().
struct LedWalkCase {
  const char* records;
  std::vector<std::string> expected;
};

// An empty list ends the walk at once, while an empty object is an LED with both defaults, "1/2".
// "0x1" reads as 1, and state 7 is passed on as given. In the last case each LED fails one getter;
// the first has no state, so the default 2 appears in "-/2".
TEST_F(ComputerSystemTest, LedWalkDeliversEachListedLed) {
  const std::vector<LedWalkCase> cases = {
      {"[]", {}},
      {"[{}]", {"1/2"}},
      {R"([{"type": 4, "state": 2}, {"type": 1, "state": "0x1"}, {"type": 2, "state": 7}])",
       {"4/2", "1/1", "2/7"}},
      {R"([{"type": 4, "fail": ["getComputerSystemLedType"]},
           {"type": 1, "state": 3, "fail": ["getComputerSystemLedState"]}])",
       {"-/2", "1/-"}},
  };
  for (const LedWalkCase& c : cases) {
    describe(std::string(R"({"computerSystem": {"led": {"records": )") + c.records + "}}}");
    std::unique_ptr<ComputerSystemLedMRA> source(computerSystemLedMRAFactory(logger));
    ASSERT_TRUE(source) << c.records;
    EXPECT_EQ(walkLeds(*source, logger), c.expected) << c.records;
  }
  // Covers all the cases together: none of the lists, not even the empty one, may cause a log
  // record.
  EXPECT_EQ(capture.records().size(), 0u);
}

// "led.absent" must remove only the LED source; the main source stays available, unlike with
// "absent" at the top of the section.
TEST_F(ComputerSystemTest, LedSourceCanBeAbsentAlone) {
  describe(R"({"computerSystem": {"led": {"absent": true}}})");
  EXPECT_EQ(computerSystemLedMRAFactory(logger), nullptr);
  EXPECT_TRUE(dataSource());
}

TEST_F(ComputerSystemTest, LedWalkReadsTheDescriptionWhenItStarts) {
  describe(R"({"computerSystem": {"led": {"records": [{"type": 4}, {"type": 1}]}}})");
  std::unique_ptr<ComputerSystemLedMRA> source(computerSystemLedMRAFactory(logger));
  ComputerSystemMRALedDataObject record(logger);
  computerSystemLedTypeEnum type = CS_LED_TYPE_UNKNOWN;
  ASSERT_EQ(source->getFirstData(false, &record), 0);
  // Changes the description in the middle of a walk. The next step must still deliver the second
  // LED of the old list, type 1, and not end early or jump to the new list.
  describe(R"({"computerSystem": {"led": {"records": [{"type": 3}]}}})");
  ASSERT_EQ(source->getNextData(false, &record), 0);
  ASSERT_EQ(record.getComputerSystemLedType(type), 0);
  EXPECT_EQ(type, CS_LED_TYPE_UNIT_ID);
  // A new walk begins with getFirstData() and picks up the new list: type 3 as described and state
  // 2 by default.
  EXPECT_EQ(walkLeds(*source, logger), std::vector<std::string>{"3/2"});
}

}  // namespace
