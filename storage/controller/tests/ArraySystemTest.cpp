// ZEL_VLArraySystem through the storage library: keys, properties, the
// controller identifier's fallbacks, the status aggregation and "Identify".
#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

// Both parameters are raw JSON pieces, spliced in without any check. `data` lands inside the
// braces of the "data" object, so it is a bare member list; `lists` lands after that object's
// closing brace, so a non-empty one must begin with its own comma. With `"operationalStatus": 1`
// and `, "logicalDisks": [{"status": 4}]` the controller reads {"data": {"operationalStatus": 1},
// "logicalDisks": [{"status": 4}]}.
std::string controllerWith(const std::string& data, const std::string& lists = "") {
  return R"({"storage": {"controllers": [{"data": {)" + data + "}" + lists + "}]}}";
}

class ArraySystemTest : public StorageFixture {};

TEST_F(ArraySystemTest, HealthyControllerInASlot) {
  load(controllerWith(R"("serialNumber": "PSN1", "physloc": [5, 0, 3, 0, 0, 0, 0, 0])"));
  const cimom::Reply reply = enumerate("ZEL_VLArraySystem");
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_EQ(mof(reply).size(), 1u);
  // The whole instance text is compared, so this test alone in the file pins the order of the
  // properties and fails when one is added or dropped. The parameterised tests below look for
  // single lines only and would not notice.
  EXPECT_EQ(mof(reply)[0],
            "instance of ZEL_VLArraySystem\n{\n"
            "    CreationClassName = \"ZEL_VLArraySystem\";\n"
            "    ElementName = \"Velora Array in Slot 3\";\n"
            "    Name = \"PSN1\";\n"
            "    NameFormat = \"Other\";\n"
            "    OtherIdentifyingInfo = {\"PSN1\"};\n"
            "    IdentifyingDescriptions = {\"Other Vendor Specific Name\"};\n"
            "    HealthState = 5;\n"
            "    OperationalStatus = {2};\n"
            "    StatusDescriptions = {\"Array is operating properly\"};\n"
            "    EnabledDefault = 2;\n"
            "    EnabledState = 5;\n"
            "    RequestedState = 12;\n"
            "    Dedicated = {3, 15};\n"
            "};\n");
  EXPECT_EQ(
      paths(enumerateNames("ZEL_VLArraySystem")),
      std::vector<std::string>{
          "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"PSN1\""});
  // The path asked for is the one the name enumeration just returned, so a client can take a name
  // from the list and fetch the instance by it.
  EXPECT_TRUE(
      get("root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"PSN1\"").ok());
}

// `data` goes to controllerWith as it stands; the other two are the exact values expected in the
// instance text, without their quotes.
struct IdentityCase {
  const char* data;
  const char* name;
  const char* elementName;
};

class ArraySystemIdentityTest : public StorageFixture,
                                public testing::WithParamInterface<IdentityCase> {};

TEST_P(ArraySystemIdentityTest, NameAndLocationFollowSerialAndLocation) {
  load(controllerWith(GetParam().data));
  const cimom::Reply reply = enumerate("ZEL_VLArraySystem");
  ASSERT_TRUE(reply.ok()) << reply.message;
  // The count is settled before mof(reply)[0] is read, because an empty reply would leave no
  // element to index.
  ASSERT_EQ(reply.instances().size(), 1u);
  const std::string text = mof(reply)[0];
  // The four leading spaces belong to the search: "Name = " alone would also be found inside the
  // CreationClassName and ElementName lines. The closing quote and semicolon make the value match
  // in full, not just its beginning.
  EXPECT_NE(text.find(std::string("    Name = \"") + GetParam().name + "\";"), std::string::npos)
      << text;
  EXPECT_NE(text.find(std::string("    ElementName = \"") + GetParam().elementName + "\";"),
            std::string::npos)
      << text;
}

// An empty serial number, one of blanks only and one that can't be read all fall back to a name
// built from the location. Its digits are the eight physloc numbers, two digits each, so [5, 0, 3,
// 0, 0, 0, 0, 0] gives 0500030000000000. A null location and a failing getPhysloc both show zeros
// but differ in the prefix, EXTERNAL against UNKNOWN. Name prefix and ElementName don't go hand in
// hand: two rows share EMBEDDED and differ in ElementName.
INSTANTIATE_TEST_SUITE_P(
    Fallbacks, ArraySystemIdentityTest,
    testing::Values(
        IdentityCase{R"("serialNumber": "PSN1", "physloc": [5, 0, 3, 0, 0, 0, 0, 0])", "PSN1",
                     "Velora Array in Slot 3"},
        IdentityCase{R"("serialNumber": "", "physloc": [5, 0, 3, 0, 0, 0, 0, 0])",
                     "PCISLOT-0500030000000000-1", "Velora Array in Slot 3"},
        IdentityCase{R"("serialNumber": "   ", "physloc": [5, 0, 3, 0, 0, 0, 0, 0])",
                     "PCISLOT-0500030000000000-1", "Velora Array in Slot 3"},
        IdentityCase{
            R"("fail": ["getControllerSerialNumber"], "physloc": [5, 0, 3, 0, 0, 0, 0, 0])",
            "PCISLOT-0500030000000000-1", "Velora Array in Slot 3"},
        IdentityCase{R"("serialNumber": "", "physloc": [0, 1, 0, 0, 0, 0, 0, 0])",
                     "EMBEDDED-0001000000000000-1", "Velora Array External Enclosure"},
        IdentityCase{R"("serialNumber": "", "physloc": "null")", "EXTERNAL-0000000000000000-1",
                     "Velora Array External Enclosure"},
        IdentityCase{R"("serialNumber": "", "physloc": [1, 0, 0, 0, 0, 0, 0, 0])",
                     "EMBEDDED-0100000000000000-1", "Velora Array Embedded Controller"},
        IdentityCase{R"("serialNumber": "", "fail": ["getPhysloc"])", "UNKNOWN-0000000000000000-1",
                     "Velora Array Unknown Enclosure"}));

// `name` becomes the test's name; `data` and `lists` are the two arguments of controllerWith.
// `status` is the single entry expected in OperationalStatus, while `health` and `text` are the
// HealthState and the StatusDescriptions entry that must come with it.
struct StatusCase {
  const char* name;
  const char* data;
  const char* lists;
  int status;
  int health;
  const char* text;
};

class ArraySystemStatusTest : public StorageFixture,
                              public testing::WithParamInterface<StatusCase> {};

TEST_P(ArraySystemStatusTest, PerformWorkAggregatesTheControllerAndItsElements) {
  load(controllerWith(GetParam().data, GetParam().lists));
  // The work is run before the enumeration, and the test stops if the call fails, since the values
  // read afterwards are meant to be those it leaves behind.
  ASSERT_TRUE(
      invoke("root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"", "PerformWork")
          .ok());
  const cimom::Reply reply = enumerate("ZEL_VLArraySystem");
  ASSERT_EQ(reply.instances().size(), 1u);
  const std::string text = mof(reply)[0];
  // The semicolon ends the number, so an expected 2 could not be satisfied by a 20. The braces in
  // the next check do the same and also demand that the array holds exactly one status.
  EXPECT_NE(text.find("    HealthState = " + std::to_string(GetParam().health) + ";"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("    OperationalStatus = {" + std::to_string(GetParam().status) + "};"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(std::string("    StatusDescriptions = {\"") + GetParam().text + "\"};"),
            std::string::npos)
      << text;
}

// The outcomes come in fixed pairs: 2 with 5, 3 with 10, 6 with 20 and 0 with 0. A worse element
// overrides the controller, as when a controller at 2 and a logical drive at 3 give 6 and 20, and
// an enclosure at 5 overrides an unreadable controller. Physical disks weigh differently: one at 3
// leaves the degraded controller's result as it is, and one at 0x8005 leaves a healthy array
// healthy, whereas a logical drive at 0x8000 degrades it. Hexadecimal values are quoted because
// JSON numbers have no such form.
INSTANTIATE_TEST_SUITE_P(
    Aggregation, ArraySystemStatusTest,
    testing::Values(
        StatusCase{"Healthy", R"("operationalStatus": 1)", "", 2, 5, "Array is operating properly"},
        StatusCase{"ControllerDegradedLogicalDriveFailed", R"("operationalStatus": 2)",
                   R"(, "logicalDisks": [{"status": 3}])", 6, 20, "Logical Drive Failure"},
        StatusCase{"ControllerUnreadable", R"("fail": ["getControllerOperationalStatus"])", "", 0,
                   0, "Array status is Unknown"},
        StatusCase{"UnreadableWithEnclosureAtFive", R"("fail": ["getControllerOperationalStatus"])",
                   R"(, "enclosures": [{"overallStatus": 5}])", 3, 10,
                   "Storage Enclosure Non-Failure Problem"},
        StatusCase{"LogicalDriveAtFour", R"("operationalStatus": 1)",
                   R"(, "logicalDisks": [{"status": 4}])", 3, 10,
                   "Logical Drive Non-Failure Problem"},
        StatusCase{"LogicalDrivesOneThenHigh", R"("operationalStatus": 1)",
                   R"(, "logicalDisks": [{"status": 1}, {"status": "0x8000"}])", 3, 10,
                   "Logical Drive Non-Failure Problem"},
        StatusCase{"ControllerDegradedAndDiskFailed", R"("operationalStatus": 2)",
                   R"(, "physicalDisks": [{"serialNumber": "D1", "status": 3}])", 3, 10,
                   "Controller Non-Failure Problem"},
        StatusCase{"ControllerFailedThenEnclosureFailed", R"("operationalStatus": 3)",
                   R"(, "enclosures": [{"overallStatus": 6}])", 6, 20, "Storage Enclosure Failure"},
        StatusCase{
            "DisksAtOneAndRebuildLeaveItOk", R"("operationalStatus": 1)",
            R"(, "physicalDisks": [{"serialNumber": "D1", "status": 1}, {"serialNumber": "D2", "status": "0x8005"}])",
            2, 5, "Array is operating properly"}),
    [](const testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

class ArraySystemIdentifyTest : public StorageFixture {
 protected:
  // The Name key has to equal the serial number each test loads, PSN1, or the call would meet the
  // unknown-path answer instead of the one under test.
  const std::string kPath =
      "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"PSN1\"";
};

// `identifyResult` is JSON text for the controller's answer, and each entry of `arguments` is
// written as name=type:value. The type counts as much as the value, which the Uint16 row relies
// on.
struct IdentifyCase {
  const char* name;
  const char* identifyResult;
  std::vector<std::string> arguments;
  unsigned returnValue;
};

class ArraySystemIdentifyCaseTest : public ArraySystemIdentifyTest,
                                    public testing::WithParamInterface<IdentifyCase> {};

TEST_P(ArraySystemIdentifyCaseTest, ReturnsByTheArgumentAndTheControllersAnswer) {
  // "identifyResult" stands beside the "data" object, not inside it.
  load(R"({"storage": {"controllers": [{"identifyResult": )" +
       std::string(GetParam().identifyResult) + R"(, "data": {"serialNumber": "PSN1"}}]}})");
  const cimom::MethodReply reply = invoke(kPath, "Identify", GetParam().arguments);
  // A refusal is not a failed call: the reply is expected to be ok even where the return value is
  // 2 or 17, so the two are checked apart. The pointer is tested before it is followed on the next
  // line.
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_NE(reply.returnValue(), nullptr);
  EXPECT_EQ(reply.returnValue()->value.uint32, GetParam().returnValue);
}

// The value 5 is accepted as uint32 but answered with 17 as uint16, the same as when Duration is
// missing, so the argument must have the exact type. A controller answer of -1 becomes 2. The
// largest uint32 is a valid duration and still returns 0.
INSTANTIATE_TEST_SUITE_P(
    Identify, ArraySystemIdentifyCaseTest,
    testing::Values(IdentifyCase{"Uint32", "0", {"Duration=uint32:5"}, 0},
                    IdentifyCase{"ControllerRefuses", "-1", {"Duration=uint32:5"}, 2},
                    IdentifyCase{"Uint16", "0", {"Duration=uint16:5"}, 17},
                    IdentifyCase{"Missing", "0", {}, 17},
                    IdentifyCase{"HugeDuration", "0", {"Duration=uint32:4294967295"}, 0}),
    [](const testing::TestParamInfo<IdentifyCase>& info) { return std::string(info.param.name); });

// Both numbers are text because one is spliced into the argument and the other into the expected
// log line.
struct DurationCase {
  const char* duration;
  const char* passed;
};

class ArraySystemIdentifyDurationTest : public ArraySystemIdentifyTest,
                                        public testing::WithParamInterface<DurationCase> {};

// The return value can't show the duration handed on, being 0 for 5 and for 4294967295 alike, so
// the test reads it from the log. The line speaks of 0 disks because the loaded controller lists
// none.
TEST_P(ArraySystemIdentifyDurationTest, ControllerBlinksTenTimesTheDurationHeldAtTheLargest) {
  load(controllerWith(R"("serialNumber": "PSN1")"));
  invoke(kPath, "Identify", {std::string("Duration=uint32:") + GetParam().duration});
  EXPECT_NE(logText().find(std::string("identify all 0 physical disks for ") + GetParam().passed),
            std::string::npos)
      << logText();
}

// The middle rows stand on either side of the limit. Ten times 429496729 is 4294967290, which
// still fits 32 bits; ten times 429496730 is 4294967300, five above the largest value, and would
// wrap round to 4 if it were not held at 4294967295.
INSTANTIATE_TEST_SUITE_P(Durations, ArraySystemIdentifyDurationTest,
                         testing::Values(DurationCase{"5", "50"},
                                         DurationCase{"429496729", "4294967290"},
                                         DurationCase{"429496730", "4294967295"},
                                         DurationCase{"4294967295", "4294967295"}));

TEST_F(ArraySystemIdentifyTest, MissingDurationIsLogged) {
  load(controllerWith(R"("serialNumber": "PSN1")"));
  invoke(kPath, "Identify");
  EXPECT_NE(logText().find(":invokeMethod Identify, failed to extract Duration arg"),
            std::string::npos);
}

// "Blink" is no method of the class definitions, and an object manager that
// checks against them refuses it before the library sees it; loaded without
// them, the library's own answer shows.
TEST_F(ArraySystemIdentifyTest, OtherMethodsAndUnknownPathsReturn17) {
  loadUnchecked(controllerWith(R"("serialNumber": "PSN1")"));
  // Each case has one thing wrong: a method that doesn't exist on a known array, then a known
  // method on an array that doesn't exist.
  const struct {
    std::string path;
    std::string method;
  } cases[] = {
      {kPath, "Blink"},
      {"root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"Other\"",
       "Identify"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " " + c.method);
    // A well-formed Duration goes with both calls, because a missing one gives 17 as well and
    // would hide which rule answered.
    const cimom::MethodReply reply = invoke(c.path, c.method, {"Duration=uint32:1"});
    ASSERT_TRUE(reply.ok()) << reply.message;
    ASSERT_NE(reply.returnValue(), nullptr);
    EXPECT_EQ(reply.returnValue()->value.uint32, 17u);
  }
}

}  // namespace
}  // namespace storagetest
