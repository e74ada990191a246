// "PostStatus" and the consolidated computer-system status through a real load: the table of
// posts and what get and enumerate show for it, the storage library's own posting, the bound
// on the class names kept and the log lines of each post.
#include "BaseServerFixture.h"
#include "Descriptions.h"

namespace baseservertest {
namespace {

// The start of the first description when the consolidated status is not OK. A case appends the
// status word directly, "Degraded" or "Error", so the trailing space has to stay. When the
// consolidated status is OK, the description is plain "OK" and this text is not used.
const char* const kSentence =
    "One or more of the subsystems that make up this computer system have an Operational status "
    "value of ";

// One call of "PostStatus": the class name that keys the table and the CIM status number posted
// for it.
struct Post {
  const char* className;
  int status;
};

// The posts are made in the order listed, and `lines` is compared as a whole, so its entries must
// stand in the same order as the names in statusLines().
struct ConsolidatedCase {
  const char* name;
  std::vector<Post> posts;
  Lines lines;  // OperationalStatus, OperationalStatusClassNames, StatusDescriptions,
                // HealthState, Status
};

// Picks five properties by name, so a case does not depend on where they stand among the
// instance's other properties. The result has one line per name in this fixed order.
Lines statusLines(const Lines& all) {
  Lines lines;
  for (const char* name : {"OperationalStatus", "OperationalStatusClassNames", "StatusDescriptions",
                           "HealthState", "Status"}) {
    lines.push_back(lineOf(all, name));
  }
  return lines;
}

class ConsolidatedStatusTest : public BaseServerFixture,
                               public testing::WithParamInterface<ConsolidatedCase> {};

// The posts go in one after another on a single load, so a case can show how a later one acts on
// the table left by an earlier one. The same lines are then expected from get and from enumerate,
// which keeps the two ways of reading in step.
TEST_P(ConsolidatedStatusTest, GetAndEnumerateShowTheWorstFirstThenEachPost) {
  load(server());
  for (const Post& each : GetParam().posts) {
    const cimom::MethodReply reply = post(each.className, each.status);
    ASSERT_TRUE(reply.ok()) << reply.message;
    // Stops the test before the next line would read through a null pointer.
    ASSERT_NE(reply.returnValue(), nullptr);
    EXPECT_EQ(reply.returnValue()->value.uint32, 0u);
  }
  EXPECT_EQ(statusLines(got(kComputerSystem)), GetParam().lines);
  EXPECT_EQ(statusLines(onlyInstance("ZEL_ComputerSystem")), GetParam().lines);
}

// The first entry of each array is the consolidated one, under the computer system's own name, and
// the posted classes follow sorted by name: posting B=3 and then A=2 gives {3, 2, 3} for system,
// A, B. The consolidated value can differ from the posted one: 7 shows as 6 and 10 as 3, while the
// class's own entry keeps its number. HealthState follows the consolidated status, with 5 for OK,
// 10 for Degraded and 20 for Error, but is 0 while nothing has been posted.
INSTANTIATE_TEST_SUITE_P(
    Posts, ConsolidatedStatusTest,
    testing::Values(
        ConsolidatedCase{"NothingPosted",
                         {},
                         {"uint16[] OperationalStatus = {2}",
                          "string[] OperationalStatusClassNames = {\"ZEL_ComputerSystem\"}",
                          "string[] StatusDescriptions = {\"OK\"}", "uint16 HealthState = 0",
                          "string Status = \"OK\""}},
        ConsolidatedCase{"OneOk",
                         {{"A", 2}},
                         {"uint16[] OperationalStatus = {2, 2}",
                          "string[] OperationalStatusClassNames = {\"ZEL_ComputerSystem\", \"A\"}",
                          "string[] StatusDescriptions = {\"OK\", \"OK\"}",
                          "uint16 HealthState = 5", "string Status = \"OK\""}},
        ConsolidatedCase{
            "DegradedPostedFirstIsListedByName",
            {{"B", 3}, {"A", 2}},
            {"uint16[] OperationalStatus = {3, 2, 3}",
             "string[] OperationalStatusClassNames = {\"ZEL_ComputerSystem\", \"A\", \"B\"}",
             std::string("string[] StatusDescriptions = {\"") + kSentence +
                 "Degraded\", \"OK\", \"Degraded\"}",
             "uint16 HealthState = 10", "string Status = \"Degraded\""}},
        ConsolidatedCase{"NonRecoverableShowsAsError",
                         {{"A", 7}},
                         {"uint16[] OperationalStatus = {6, 7}",
                          "string[] OperationalStatusClassNames = {\"ZEL_ComputerSystem\", \"A\"}",
                          std::string("string[] StatusDescriptions = {\"") + kSentence +
                              "Error\", \"Non-Recoverable Error\"}",
                          "uint16 HealthState = 20", "string Status = \"Error\""}},
        ConsolidatedCase{"StoppedShowsAsDegraded",
                         {{"A", 10}},
                         {"uint16[] OperationalStatus = {3, 10}",
                          "string[] OperationalStatusClassNames = {\"ZEL_ComputerSystem\", \"A\"}",
                          std::string("string[] StatusDescriptions = {\"") + kSentence +
                              "Degraded\", \"Stopped\"}",
                          "uint16 HealthState = 10", "string Status = \"Degraded\""}},
        ConsolidatedCase{"ALaterPostReplacesItsClass",
                         {{"A", 6}, {"A", 2}},
                         {"uint16[] OperationalStatus = {2, 2}",
                          "string[] OperationalStatusClassNames = {\"ZEL_ComputerSystem\", \"A\"}",
                          "string[] StatusDescriptions = {\"OK\", \"OK\"}",
                          "uint16 HealthState = 5", "string Status = \"OK\""}}),
    [](const testing::TestParamInfo<ConsolidatedCase>& info) {
      return std::string(info.param.name);
    });

class StatusTest : public BaseServerFixture {};

// Here the test posts nothing itself. Running the storage provider's "PerformWork" makes the post,
// so the entry can be expected only after that call has returned.
TEST_F(StatusTest, TheStorageLibrarysPostingShowsOnTheComputerSystem) {
  // The controller's own status is 2 while the collection class posts 3, so the value expected
  // below cannot be the record's number passed straight through.
  load(R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1",
    "operationalStatus": 2}}]}})");
  const cimom::MethodReply work =
      invoke("root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"", "PerformWork");
  ASSERT_TRUE(work.ok()) << work.message;
  const Lines lines = got(kComputerSystem);
  EXPECT_EQ(lineOf(lines, "OperationalStatusClassNames"),
            "string[] OperationalStatusClassNames = {\"ZEL_ComputerSystem\", "
            "\"ZEL_VLStorageSpecificCollection\"}");
  // The first 3 is the consolidated value and the second is the collection's own entry.
  EXPECT_EQ(lineOf(lines, "OperationalStatus"), "uint16[] OperationalStatus = {3, 3}");
  EXPECT_NE(logText().find("Received status update from ZEL_VLStorageSpecificCollection -> 3"),
            std::string::npos);
}

// A post of 6 would turn the computer system to Error. The chassis must keep its own single status
// of 2 and have no class name list, which lineOf() reports as an empty line.
TEST_F(StatusTest, OtherClassesPassUndecorated) {
  load(server());
  ASSERT_TRUE(post("A", 6).ok());
  EXPECT_EQ(lineOf(onlyInstance("ZEL_ComputerSystemChassis"), "OperationalStatus"),
            "uint16[] OperationalStatus = {2}");
  EXPECT_EQ(lineOf(onlyInstance("ZEL_ComputerSystemChassis"), "OperationalStatusClassNames"), "");
}

// B is posted before A, so finding A's line ahead of B's shows that the group is logged in name
// order and not in the order of arrival.
TEST_F(StatusTest, EachPostLogsTheGroupOneEntryALine) {
  load(server());
  ASSERT_TRUE(post("B", 3).ok());
  ASSERT_TRUE(post("A", 2).ok());
  const std::string log = logText();
  // The searches below start here, at the second post. Without that, the "(B, 3)" line logged by
  // the first post would be found and the order check would fail.
  const std::size_t received = log.find("Received status update from A -> 2");
  ASSERT_NE(received, std::string::npos) << log;
  const std::size_t a = log.find("ZELBaseServer: Group status now (A, 2) \n", received);
  const std::size_t b = log.find("ZELBaseServer: Group status now (B, 3) \n", received);
  EXPECT_NE(a, std::string::npos) << log;
  EXPECT_NE(b, std::string::npos) << log;
  EXPECT_LT(a, b);
}

// The class name carries a line break, a backslash and the byte 0x01. In the log they must appear
// as \x0a, as a doubled backslash and as \x01, so that one post stays on one line.
TEST_F(StatusTest, ClientTextIsLoggedEscaped) {
  load(server());
  ASSERT_TRUE(post("Bad\nGroup status now (Forged, 2) \\\x01", 2).ok());
  const std::string log = logText();
  EXPECT_NE(log.find("Received status update from Bad\\x0aGroup status now (Forged, 2) "
                     "\\\\\\x01 -> 2\n"),
            std::string::npos)
      << log;
  // Had the line break been written raw, the client's text would begin a log line of its own that
  // reads like a group entry.
  EXPECT_EQ(log.find("\nGroup status now (Forged"), std::string::npos) << log;
  // The count includes the logger's own prefix, so the same words inside the class name do not add
  // to it. One class was posted, hence one line.
  EXPECT_EQ(logCount("INFO ZELBaseServer: Group status now ("), 1u);
}

// Fills the table to its bound, then tries a new class and a known one. The bound limits the
// number of classes, not the number of posts.
TEST_F(StatusTest, PostsBeyondTheBoundAreRefusedAndTheTableKept) {
  load(server());
  const int kBound = 32;
  for (int i = 0; i < kBound; ++i) {
    // The zero keeps name order equal to number order. Unpadded, "C9" would sort last instead of
    // "C31" and the check for the last entry below would fail.
    const std::string name = "C" + std::string(i < 10 ? "0" : "") + std::to_string(i);
    ASSERT_TRUE(post(name, 2).ok()) << name;
  }
  const cimom::MethodReply refused = post("Another", 6);
  EXPECT_EQ(refused.rc, CMPI_RC_ERR_INVALID_PARAMETER);
  // The message is just the name of the offending parameter.
  EXPECT_EQ(refused.message, "ClassName");
  EXPECT_TRUE(post("C05", 3).ok()) << "a known class is still updated";
  const Lines lines = got(kComputerSystem);
  const std::string classes = lineOf(lines, "OperationalStatusClassNames");
  EXPECT_EQ(classes.find("Another"), std::string::npos);
  // The closing brace after "C31" shows that it is still the last entry. "Another" would sort
  // before "C00", which is why its absence is checked separately.
  EXPECT_NE(classes.find("\"C31\"}"), std::string::npos) << classes;
  // Degraded comes from the 3 posted for C05. Had the refused 6 been kept, the status would be
  // Error.
  EXPECT_EQ(lineOf(lines, "Status"), "string Status = \"Degraded\"");
}

// Checks both sides of the length limit: 257 characters are refused and leave the table empty, and
// 256 are accepted.
TEST_F(StatusTest, AnOverlongClassNameIsRefused) {
  load(server());
  const cimom::MethodReply refused = post(std::string(257, 'x'), 2);
  EXPECT_EQ(refused.rc, CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(lineOf(got(kComputerSystem), "OperationalStatus"), "uint16[] OperationalStatus = {2}");
  EXPECT_TRUE(post(std::string(256, 'x'), 2).ok());
}

// `message` must equal the reply's message, while `logged` is only the beginning of a log line;
// what follows it is not checked.
struct BadPost {
  const char* name;
  Lines arguments;
  const char* message;
  const char* logged;
};

class BadPostTest : public BaseServerFixture, public testing::WithParamInterface<BadPost> {};

// Uses invoke() with a list of arguments because post() takes both a class and a status, and these
// cases need one of them left out.
TEST_P(BadPostTest, IsRefusedAsAnInvalidParameterAndChangesNothing) {
  load(server());
  const cimom::MethodReply reply = invoke(kComputerSystem, "PostStatus", GetParam().arguments);
  EXPECT_EQ(reply.rc, CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(reply.message, GetParam().message);
  EXPECT_NE(logText().find(GetParam().logged), std::string::npos) << logText();
  // {2} is what the system shows with nothing posted. The case without a class name sends status
  // 3, which would show here if it had been stored.
  EXPECT_EQ(lineOf(got(kComputerSystem), "OperationalStatus"), "uint16[] OperationalStatus = {2}");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, BadPostTest,
    testing::Values(
        BadPost{"NoClassName", {"Status=uint16:3"}, "ClassName", "Error fetching ClassName arg: "},
        BadPost{"NoStatus", {"ClassName=string:A"}, "Status", "Error fetching Status arg: "}),
    [](const testing::TestParamInfo<BadPost>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace baseservertest
