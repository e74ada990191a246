/*
 * Tests the simulated management processor data source by changing the JSON description under a
 * live source. The fixture describes one plain processor and creates the source; a test then
 * serves other texts, walks the processors with getFirstData and getNextData, and refreshes the
 * records it got. The recurring question is which values a record keeps from its walk and which a
 * later call takes from the current description. The getter table from processorCases serves three
 * tests: full delivery, single getter failures and defaults.
 */
#include "HardwareTest.h"
#include "MPMRA.h"
#include "MPMRADataObject.h"
#include "MPMRATestHooks.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Record = MPMRADataObject;
using Case = hwtest::GetterCase<Record>;
using hwtest::getterCase;

// A processor that takes every default.
const nlohmann::json kPlain = nlohmann::json::object();

// Every field differs from its default and from the untouched value of its case.
const char kFullProcessor[] = R"({
  "type": 3, "enabled": 3, "productName": "MP X", "hwVersion": "0x10", "uid": "U",
  "hostName": "H", "ipv4Addr": "10.0.0.2", "ipv4SubnetMask": "255.0.0.0",
  "ipv4GatewayAddr": "10.0.0.1", "ipv6Addr": "fe80::2", "ipv6SubnetPrefixLength": 48,
  "ipv6GatewayAddr": "fe80::1", "permanentAddr": "aa:bb:cc:dd:ee:ff", "url": "https://mp/",
  "protocols": [2, "6"], "hackerAttemptThreshold": 5, "hackerAttemptThresholdExceeded": true,
  "selfTestError": 9, "interfaceError": true, "firmwareFamily": "F", "fwVersion": "2.30",
  "fwDate": 1500000000
})";

// One row per getter, with the text expected for kFullProcessor and a preset that differs from it.
// The value type is spelled out because the preset often has another type than the getter fills:
// 99 is an int where the getter takes an unsigned short, and deduction would conflict. Texts
// follow hwtest::show, so strings carry quotes, "0x10" shows as 16 and the protocols [2, "6"] as
// [2,6].
std::vector<Case> processorCases() {
  const std::string u = "untouched";
  return {
      getterCase<Record, mpTypeEnum>("getMPType", &Record::getMPType, "3",
                                     static_cast<mpTypeEnum>(99)),
      getterCase<Record, mpEnabledEnum>("getMPEnabled", &Record::getMPEnabled, "3",
                                        static_cast<mpEnabledEnum>(99)),
      getterCase<Record, std::string>("getMPProductName", &Record::getMPProductName, "\"MP X\"", u),
      getterCase<Record, unsigned>("getMPHWVer", &Record::getMPHWVer, "16", 99u),
      getterCase<Record, std::string>("getMPUID", &Record::getMPUID, "\"U\"", u),
      getterCase<Record, std::string>("getMPHostName", &Record::getMPHostName, "\"H\"", u),
      getterCase<Record, std::string>("getMPIPv4Addr", &Record::getMPIPv4Addr, "\"10.0.0.2\"", u),
      getterCase<Record, std::string>("getMPIPv4SubnetMask", &Record::getMPIPv4SubnetMask,
                                      "\"255.0.0.0\"", u),
      getterCase<Record, std::string>("getMPIPv4GatewayAddr", &Record::getMPIPv4GatewayAddr,
                                      "\"10.0.0.1\"", u),
      getterCase<Record, std::string>("getMPIPv6Addr", &Record::getMPIPv6Addr, "\"fe80::2\"", u),
      getterCase<Record, unsigned short>("getMPIPv6SubnetPrefixLength",
                                         &Record::getMPIPv6SubnetPrefixLength, "48", 99),
      getterCase<Record, std::string>("getMPIPv6GatewayAddr", &Record::getMPIPv6GatewayAddr,
                                      "\"fe80::1\"", u),
      getterCase<Record, std::string>("getMPPermanentAddr", &Record::getMPPermanentAddr,
                                      "\"aa:bb:cc:dd:ee:ff\"", u),
      getterCase<Record, std::string>("getMPURL", &Record::getMPURL, "\"https://mp/\"", u),
      getterCase<Record, std::vector<mpProtoEnum>>("getMPProtocols", &Record::getMPProtocols,
                                                   "[2,6]", {MP_PROTO_OTHER}),
      getterCase<Record, unsigned short>("getMPHackerAttemptThreshold",
                                         &Record::getMPHackerAttemptThreshold, "5", 99),
      getterCase<Record, bool>("getMPHackerAttemptThresholdExceeded",
                               &Record::getMPHackerAttemptThresholdExceeded, "true", false),
      getterCase<Record, unsigned>("getMPSelfTestError", &Record::getMPSelfTestError, "9", 99u),
      getterCase<Record, bool>("getMPInterfaceError", &Record::getMPInterfaceError, "true", false),
      getterCase<Record, std::string>("getMPFirmwareFamily", &Record::getMPFirmwareFamily, "\"F\"",
                                      u),
      getterCase<Record, std::string>("getMPFWVer", &Record::getMPFWVer, "\"2.30\"", u),
      getterCase<Record, long>("getMPDate", &Record::getMPDate, "1500000000", -1),
  };
}

// A description of the management processors `processors`, with `more` fields of the section.
std::string withProcessors(const std::vector<nlohmann::json>& processors,
                           const nlohmann::json& more = nlohmann::json::object()) {
  nlohmann::json section = more;
  // Written after `more` is copied, so the argument wins over a "processors" field in it. An empty
  // argument still writes an empty list; to leave the field out, a test must supply its own text.
  section["processors"] = processors;
  return nlohmann::json{{"managementProcessor", section}}.dump();
}

class ManagementProcessorTest : public hwtest::HardwareTest {
 protected:
  void SetUp() override {
    hwtest::HardwareTest::SetUp();
    // The description comes before the factory call, because the factory depends on it: it gives
    // no source when the library is described as absent.
    describe(withProcessors({kPlain}));
    source.reset(mpMRAFactory(logger));
    // A fatal failure in SetUp makes gtest skip the test body, so tests may use `source` without a
    // check.
    ASSERT_TRUE(source);
  }

  // The first processor of a new walk.
  Record first() {
    Record record(logger);
    // EXPECT and not ASSERT, since ASSERT needs a function that returns void.
    EXPECT_EQ(source->getFirstData(&record), 0);
    return record;
  }

  // Ignores the getter's result code, so a getter that fails without touching its out-value yields
  // `untouched`. Pass a preset that differs from the expected value, or a failure goes unseen.
  template <typename T, typename Getter>
  static T value(const Record& record, Getter getter, T untouched) {
    T out = untouched;
    (record.*getter)(out);
    return out;
  }

  static unsigned selfTestError(const Record& record) {
    // A result of 99 in a failed comparison points to a failing getter, not to a real error code.
    return value<unsigned>(record, &Record::getMPSelfTestError, 99u);
  }

  std::unique_ptr<MPMRA> source;
};

TEST_F(ManagementProcessorTest, DeliversEveryFieldOfAProcessor) {
  // The source already exists, but the walk begun by first() takes its data from the text served
  // now.
  describe(withProcessors({nlohmann::json::parse(kFullProcessor)}));
  hwtest::expectGetters(first(), processorCases());
}

class ManagementProcessorFailTest : public ManagementProcessorTest,
                                    public ::testing::WithParamInterface<Case> {};

// Runs once per getter. The full processor is used so that the other getters must deliver
// non-default values, which shows that the failure does not spread to them.
TEST_P(ManagementProcessorFailTest, ListedGetterFailsAloneAndLeavesItsOutValue) {
  nlohmann::json processor = nlohmann::json::parse(kFullProcessor);
  // The braces build a JSON list with one name, not a plain string.
  processor["fail"] = {GetParam().getter};
  describe(withProcessors({processor}));
  hwtest::expectGetters(first(), processorCases(), GetParam().getter);
}

// gtest builds this list before any fixture exists, so processorCases must not depend on fixture
// state. The names must also stay distinct once caseName has stripped them to letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryGetter, ManagementProcessorFailTest,
                         ::testing::ValuesIn(processorCases()), hwtest::caseName<Record>);

// With nothing described, the getters still succeed, and the uid and address are made from the
// processor's position: the first gives SIMMP1 and an address ending in 11, the second SIMMP2 and
// one ending in 12.
TEST_F(ManagementProcessorTest, ProcessorsWithoutDetailsAreNamedByTheirNumber) {
  describe(withProcessors({kPlain, kPlain}));
  Record record = first();
  std::vector<std::string> seen;
  // Starts at 0 because first() has already filled the record; the body handles it before
  // getNextData moves on, and the end code stops the loop.
  for (int rc = 0; rc == 0; rc = source->getNextData(&record)) {
    for (const Case& c : processorCases()) {
      std::string shown;
      EXPECT_EQ(c.read(record, shown), 0) << c.getter;
    }
    seen.push_back(value<std::string>(record, &Record::getMPUID, "") + " " +
                   value<std::string>(record, &Record::getMPIPv4Addr, ""));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"SIMMP1 192.0.2.11", "SIMMP2 192.0.2.12"}));
  // The call that hit the end left the record readable. The MP_DISABLED preset differs from the
  // expected value, so the getter must really have delivered it.
  EXPECT_EQ(value<mpEnabledEnum>(record, &Record::getMPEnabled, MP_DISABLED), MP_ENABLED);
}

// The first result comes from getFirstData and the others from getNextData, with as many calls as
// results expected. Calling on past the end shows that the end code repeats: one processor with
// endCode 5 gives 0, 5, 5.
TEST_F(ManagementProcessorTest, WalkReturnsZeroPerProcessorThenTheEndCode) {
  struct WalkCase {
    std::string description;
    std::vector<int> results;
  };
  // A section without a list behaves like an empty one, and the end code is 2 unless described; it
  // may also be given as hex text.
  const std::vector<WalkCase> cases = {
      {R"({"managementProcessor": {}})", {2, 2}},
      {withProcessors({kPlain, kPlain}), {0, 0, 2, 2}},
      {withProcessors({kPlain}, {{"endCode", 5}}), {0, 5, 5}},
      {withProcessors({}, {{"endCode", "0x7"}}), {7, 7}},
  };
  for (const WalkCase& c : cases) {
    describe(c.description);
    Record record(logger);
    std::vector<int> results = {source->getFirstData(&record)};
    while (results.size() < c.results.size()) results.push_back(source->getNextData(&record));
    EXPECT_EQ(results, c.results) << c.description;
  }
}

TEST_F(ManagementProcessorTest, AbsentLibraryHasNoDataSource) {
  // The fixture's source was created earlier and plays no part; what counts is a factory call made
  // under this description.
  describe(withProcessors({kPlain}, {{"absent", true}}));
  EXPECT_EQ(mpMRAFactory(logger), nullptr);
}

// The described result is returned, but the name is noted either way: host-b appears although its
// call gave 4. The exact list can be compared because the fixture resets the hooks before each
// test.
TEST_F(ManagementProcessorTest, HostNameResultAndEveryNameGiven) {
  EXPECT_EQ(source->setMPHostName("host-a"), 0);
  describe(withProcessors({}, {{"setHostNameResult", 4}}));
  EXPECT_EQ(source->setMPHostName("host-b"), 4);
  EXPECT_EQ(MPMRATestHooks::hostNames(), (std::vector<std::string>{"host-a", "host-b"}));
}

// A record only tells which processor is meant; the status comes from the text served at the
// moment of the call. The plain processor gives the default 2, and a number written as text is
// accepted.
TEST_F(ManagementProcessorTest, NicStatusIsReadFromTheDescriptionAtEachCall) {
  describe(withProcessors({kPlain, {{"nicStatus", 5}}}));
  Record firstRecord = first();
  Record second(logger);
  ASSERT_EQ(source->getNextData(&second), 0);
  EXPECT_EQ(source->getUpdatedNicStatus(&firstRecord), 2);
  EXPECT_EQ(source->getUpdatedNicStatus(&second), 5);

  describe(withProcessors({kPlain, {{"nicStatus", "6"}}}));
  EXPECT_EQ(source->getUpdatedNicStatus(&second), 6);

  // The second processor is gone from the description, so its record now gives 0, the same answer
  // as for a record that was never walked or a null pointer.
  describe(withProcessors({kPlain}));
  EXPECT_EQ(source->getUpdatedNicStatus(&second), 0);
  Record unwalked(logger);
  EXPECT_EQ(source->getUpdatedNicStatus(&unwalked), 0);
  EXPECT_EQ(source->getUpdatedNicStatus(nullptr), 0);
}

TEST_F(ManagementProcessorTest, StatusRefreshCopiesTheCurrentConditionsWithoutSteps) {
  Record record = first();
  // Copied before the refresh, to show at the end that refreshing one record leaves its copies
  // alone.
  const Record controllerCopy = record;
  // Without "statusRefreshes" the refresh takes the conditions from the processor itself,
  // including its "fail" list, so a getter that worked after the walk can start to fail.
  describe(withProcessors({{{"hackerAttemptThresholdExceeded", true},
                            {"selfTestError", 4},
                            {"fail", {"getMPInterfaceError"}}}}));
  ASSERT_EQ(source->getUpdatedMPStatus(&record), 0);
  EXPECT_TRUE(value<bool>(record, &Record::getMPHackerAttemptThresholdExceeded, false));
  EXPECT_EQ(selfTestError(record), 4u);
  bool interfaceError = true;
  EXPECT_NE(record.getMPInterfaceError(interfaceError), 0);
  EXPECT_EQ(selfTestError(controllerCopy), 0u);
}

// Follows one record through a list of two steps. The walk itself takes none, so the value starts
// at 0; it then reads 1, stays 1 over a failed refresh, becomes 2, and remains 2 once the list is
// used up, because the last step repeats.
TEST_F(ManagementProcessorTest, StatusRefreshTakesOneStepPerSuccessfulCall) {
  const nlohmann::json steps = {{{"selfTestError", 1}},
                                {{"selfTestError", 2}, {"fail", {"getMPInterfaceError"}}}};
  describe(withProcessors({{{"statusRefreshes", steps}}}));
  Record record = first();
  EXPECT_EQ(selfTestError(record), 0u);

  ASSERT_EQ(source->getUpdatedMPStatus(&record), 0);
  EXPECT_EQ(selfTestError(record), 1u);

  // The steps are the same and only the result differs. A refresh that returns non-zero must
  // neither change the record nor use up a step, or the next success would not be seen taking its
  // turn.
  describe(withProcessors({{{"statusRefreshes", steps}, {"statusRefreshResult", 3}}}));
  EXPECT_EQ(source->getUpdatedMPStatus(&record), 3);
  EXPECT_EQ(selfTestError(record), 1u);

  describe(withProcessors({{{"statusRefreshes", steps}}}));
  ASSERT_EQ(source->getUpdatedMPStatus(&record), 0);
  EXPECT_EQ(selfTestError(record), 2u);
  // The second step carries its own "fail" list, which takes effect together with its values.
  bool interfaceError = true;
  EXPECT_NE(record.getMPInterfaceError(interfaceError), 0);
  ASSERT_EQ(source->getUpdatedMPStatus(&record), 0);
  EXPECT_EQ(selfTestError(record), 2u);

  // An edited list starts from its first step.
  describe(withProcessors({{{"statusRefreshes", {{{"selfTestError", 7}}, kPlain}}}}));
  // The new list also has two steps, so a position kept from the old one would land on kPlain and
  // read 0; the 7 proves the restart.
  ASSERT_EQ(source->getUpdatedMPStatus(&record), 0);
  EXPECT_EQ(selfTestError(record), 7u);
  // The failure from the earlier step is gone, because this step does not list the getter.
  EXPECT_EQ(record.getMPInterfaceError(interfaceError), 0);
  EXPECT_FALSE(interfaceError);
}

// Both processors have equal lists, so only the count can differ. Two refreshes of the first and
// one of the second give 2 and 1; a shared count would have put the second at 2 as well.
TEST_F(ManagementProcessorTest, StepsAreCountedPerProcessor) {
  const nlohmann::json steps = {{{"selfTestError", 1}}, {{"selfTestError", 2}}};
  describe(withProcessors({{{"statusRefreshes", steps}}, {{"statusRefreshes", steps}}}));
  Record firstRecord = first();
  Record second(logger);
  ASSERT_EQ(source->getNextData(&second), 0);
  ASSERT_EQ(source->getUpdatedMPStatus(&firstRecord), 0);
  ASSERT_EQ(source->getUpdatedMPStatus(&firstRecord), 0);
  ASSERT_EQ(source->getUpdatedMPStatus(&second), 0);
  EXPECT_EQ(selfTestError(firstRecord), 2u);
  EXPECT_EQ(selfTestError(second), 1u);
}

// The record is walked before the texts change, so new values can only reach it through the
// refresh. Version and date are copied, while the product name keeps its default although the text
// now says X.
TEST_F(ManagementProcessorTest, FirmwareRefreshCopiesVersionAndDate) {
  Record record = first();
  describe(withProcessors({{{"fwVersion", "3.00"}, {"fwDate", 1600000000}, {"productName", "X"}}}));
  ASSERT_EQ(source->getUpdatedMPFW(&record), 0);
  EXPECT_EQ(value<std::string>(record, &Record::getMPFWVer, ""), "3.00");
  EXPECT_EQ(value<long>(record, &Record::getMPDate, 0), 1600000000L);
  EXPECT_EQ(value<std::string>(record, &Record::getMPProductName, ""), "SIM Management Processor");

  // A refresh with a non-zero result copies nothing: the version stays 3.00 although 4.00 is
  // described.
  describe(withProcessors({{{"fwVersion", "4.00"}, {"fwRefreshResult", 9}}}));
  EXPECT_EQ(source->getUpdatedMPFW(&record), 9);
  EXPECT_EQ(value<std::string>(record, &Record::getMPFWVer, ""), "3.00");

  // The refresh as a whole succeeds although one getter is listed as failing; the failure shows
  // when the version is read. The text gives no date, so the default replaces the 1600000000
  // copied earlier.
  describe(withProcessors({{{"fail", {"getMPFWVer"}}}}));
  ASSERT_EQ(source->getUpdatedMPFW(&record), 0);
  std::string version = "untouched";
  EXPECT_NE(record.getMPFWVer(version), 0);
  EXPECT_EQ(value<long>(record, &Record::getMPDate, 0), 1262304000L);
}

// Covers the three ways to have no processor: a record that was never walked, a null pointer, and
// a walked record whose processor has since left the description. The refreshes answer with
// kNoProcessor, where the NIC status gives 0.
TEST_F(ManagementProcessorTest, RefreshOfARecordOfNoProcessorFails) {
  Record unwalked(logger);
  EXPECT_EQ(source->getUpdatedMPStatus(&unwalked), MPMRA::kNoProcessor);
  EXPECT_EQ(source->getUpdatedMPFW(&unwalked), MPMRA::kNoProcessor);
  EXPECT_EQ(source->getUpdatedMPStatus(nullptr), MPMRA::kNoProcessor);
  Record record = first();
  describe(withProcessors({}));
  EXPECT_EQ(source->getUpdatedMPStatus(&record), MPMRA::kNoProcessor);
  EXPECT_EQ(source->getUpdatedMPFW(&record), MPMRA::kNoProcessor);
}

// A walk returns 0 for a processor delivered, so an end code of 0 would keep a loop that runs
// while the result is 0 from ending. The usual end code is used in its place, and one warning
// names the field.
TEST_F(ManagementProcessorTest, ZeroEndCodeIsRefused) {
  hw::SectionView::forgetForTests();
  describe(withProcessors({}, {{"endCode", 0}}));
  Record record(logger);
  EXPECT_EQ(source->getFirstData(&record), MPMRA::kEndOfRecords);
  EXPECT_EQ(warnings("managementProcessor.endCode"), 1u);
}

}  // namespace
