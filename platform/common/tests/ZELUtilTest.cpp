/*
 * Checks the ZELUtil helpers that keep the broker, build object paths, pass on settings and
 * version functions, and post a status to the object manager. The fixture sets a known host name
 * and installs RecordingUpcalls in its broker. A postStatus call then runs from a status instance
 * through the helper and the broker into invokeMethod, which records what arrived and answers with
 * the code the test chose. Failure tests withhold a usable instance, the broker or one broker
 * function, and expect a logged error and no recorded post.
 */
#include "ZEL/ZELUtil.h"

#include "CimomFixture.h"
#include "StateDirFixture.h"

#include "LogCapture.h"
#include "Logger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zeltest::CimomTest;
using zeltest::ScopedEnvironment;

// What one PostStatus up-call carried.
struct PostedStatus {
  std::string method;
  CmpiCpp::CmpiObjectPath target;
  std::string className;
  unsigned short status = 0;
};

// An object manager that records method up-calls and answers them with a chosen status.
class RecordingUpcalls : public cimom::Upcalls {
 public:
  CMPIStatus deliverIndication(const CMPIContext*, const char*, const CMPIInstance*) override {
    // Posting a status needs invokeMethod alone; the other up-calls refuse, so a helper that
    // relied on one would get an error.
    return {CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
  }
  CMPIEnumeration* enumerateInstances(const CMPIContext*, const CMPIObjectPath*, const char**,
                                      CMPIStatus* rc) override {
    if (rc != nullptr) *rc = {CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
    return nullptr;
  }
  CMPIData invokeMethod(const CMPIContext*, const CMPIObjectPath* op, const char* method,
                        const CMPIArgs* in, CMPIArgs*, CMPIStatus* rc) override {
    PostedStatus post;
    post.method = method;
    post.target = CmpiCpp::CmpiObjectPath::borrow(op);
    const CmpiCpp::CmpiArgs args = CmpiCpp::CmpiArgs::borrow(in);
    // Reading by name and type also checks the contract: the arguments must be called "ClassName"
    // and "Status", and the status must be readable as an unsigned short.
    post.className = args.getArg("ClassName").as<std::string>();
    post.status = args.getArg("Status").as<unsigned short>();
    // Recorded before the answer is given, so a call that is answered with an error still counts
    // as made.
    posts.push_back(post);
    // The chosen code travels in the status, while the method's own return value stays 0. A helper
    // that looked only at the return value would miss the failure.
    if (rc != nullptr) *rc = {answer, nullptr};
    CMPIData result{};
    result.type = CMPI_uint32;
    result.state = CMPI_goodValue;
    result.value.uint32 = 0;
    return result;
  }
  CMPIInstance* getInstance(const CMPIContext*, const CMPIObjectPath*, const char**,
                            CMPIStatus* rc) override {
    if (rc != nullptr) *rc = {CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
    return nullptr;
  }

  // Set by a test before the post.
  CMPIrc answer = CMPI_RC_OK;
  std::vector<PostedStatus> posts;
};

class ZELUtilTest : public CimomTest {
 protected:
  // The options go to the base class at construction, so a derived fixture has to settle them
  // before SetUp runs.
  explicit ZELUtilTest(const cimom::Broker::Options& options = {}) : CimomTest(options) {}

  void SetUp() override {
    CimomTest::SetUp();
    environment.set("ZEL_HOSTNAME", "node7");
    cimom.setUpcalls(&upcalls);
  }

  // The broker was given a pointer to a member of this class. Members of a derived class are
  // destroyed before its base, so the pointer is withdrawn while the recorder still exists.
  void TearDown() override { cimom.setUpcalls(nullptr); }

  // A consolidated-status instance as the storage and management-processor collections
  // build it.
  CmpiCpp::CmpiInstance statusInstance(const std::string& className,
                                       const std::vector<unsigned short>& statuses) const {
    const CmpiCpp::CmpiInstance instance =
        CmpiCpp::makeCmpiInstance(broker, path("root/nvt", className));
    // The array's size is fixed here and its elements are filled in afterwards. An empty list
    // gives a property with no elements, which is a different case from a missing property.
    const CmpiCpp::CmpiArray array =
        CmpiCpp::makeCmpiArray(broker, static_cast<unsigned>(statuses.size()), CMPI_uint16);
    for (unsigned i = 0; i < statuses.size(); ++i) array.setElementAt(i, statuses[i]);
    instance.addProperty("GroupOperationalStatus", array);
    return instance;
  }

  ScopedEnvironment environment;
  RecordingUpcalls upcalls;
  Logger logger{"ZELUtilTest"};
};

TEST_F(ZELUtilTest, BrokerHandleIsKept) {
  EXPECT_EQ(ZEL::ZELUtil::getBroker(), cimom.cmpi());
  // The fixture's broker is already registered at this point; setting a second one must replace
  // it.
  cimom::Broker other;
  ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker(other.cmpi()));
  EXPECT_EQ(ZEL::ZELUtil::getBroker(), other.cmpi());
}

TEST_F(ZELUtilTest, HostNameOverrideIsFollowedAtEachCall) {
  EXPECT_EQ(ZEL::ZELUtil::getHostName(), "node7");
  EXPECT_EQ(ZEL::ZELUtil::getComputerSystemPath().getHost().str(), "node7");
  environment.set("ZEL_HOSTNAME", "node8");
  EXPECT_EQ(ZEL::ZELUtil::getHostName(), "node8");
  // The name appears twice in the path, as host and as the Name key, and both must follow the
  // change.
  const CmpiCpp::CmpiObjectPath path = ZEL::ZELUtil::getComputerSystemPath();
  EXPECT_EQ(path.getHost().str(), "node8");
  EXPECT_EQ(path.getKey("Name").as<std::string>(), "node8");
}

TEST_F(ZELUtilTest, ComputerSystemPathHasTheTwoKeysInOrder) {
  const CmpiCpp::CmpiObjectPath built = ZEL::ZELUtil::getComputerSystemPath();
  EXPECT_EQ(built.getNameSpace().str(), "root/nvt");
  EXPECT_EQ(built.getClassName().str(), "ZEL_ComputerSystem");
  // The count rules out extra keys, and the positions checked next fix the order.
  ASSERT_EQ(built.getKeyCount(), 2u);
  EXPECT_EQ(built.getKeyAt(0).first.str(), "CreationClassName");
  EXPECT_EQ(built.getKeyAt(0).second.as<std::string>(), "ZEL_ComputerSystem");
  EXPECT_EQ(built.getKeyAt(1).first.str(), "Name");
  EXPECT_EQ(built.getKeyAt(1).second.as<std::string>(), "node7");

  // As the base-server provider builds the computer system's own path.
  CmpiCpp::CmpiObjectPath published = path("root/nvt", "ZEL_ComputerSystem");
  published.setHost("node7");
  published.addKey("CreationClassName", "ZEL_ComputerSystem");
  published.addKey("Name", "node7");
  // Both the path and its text must match the provider's, so that a posted status names the same
  // object that the provider publishes.
  EXPECT_EQ(built, published);
  EXPECT_EQ(built.str(), published.str());
}

TEST_F(ZELUtilTest, ChassisPathIsKeyedByTheConstantTag) {
  const CmpiCpp::CmpiObjectPath path = ZEL::ZELUtil::getChassisPath();
  // The full text pins host, namespace, class and both keys at once; the tag is a string, not a
  // number.
  EXPECT_EQ(path.str(),
            "//node7/root/nvt:ZEL_ComputerSystemChassis."
            "CreationClassName=\"ZEL_ComputerSystemChassis\",Tag=\"1\"");
}

TEST_F(ZELUtilTest, SwitchesFollowTheSettingsAtEachCall) {
  struct Switch {
    const char* variable;
    bool (*read)();
  };
  const Switch switches[] = {
      {"ZEL_HEARTBEAT_INDICATIONS", &ZEL::ZELUtil::HeartBeatIndicationsEnabled},
      {"ZEL_PERFMON", &ZEL::ZELUtil::PerfmonEnabled},
      {"ZEL_TEST_INDICATIONS", &ZEL::ZELUtil::TestIndicationsEnabled},
  };
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.variable);
    // Both words are tried because a helper wired to another switch would give the same answer
    // twice and fail one of the two checks.
    environment.set(s.variable, "on");
    EXPECT_TRUE(s.read());
    environment.set(s.variable, "off");
    EXPECT_FALSE(s.read());
  }
}

TEST_F(ZELUtilTest, VersionAndHealthHelpersReachTheirOwnFunctions) {
  // The outputs start at 99, and "03.02.01" has a different number in each place, so a helper that
  // reached the wrong split would show.
  unsigned short major = 99, minor = 99, revision = 99;
  EXPECT_TRUE(ZEL::ZELUtil::validateVersion("03.02.00"));
  EXPECT_TRUE(ZEL::ZELUtil::stringVersionToMajor("03.02.01", major));
  EXPECT_TRUE(ZEL::ZELUtil::stringVersionToMinor("03.02.01", minor));
  EXPECT_TRUE(ZEL::ZELUtil::stringVersionToRevision("03.02.01", revision));
  EXPECT_EQ(major, 3);
  EXPECT_EQ(minor, 2);
  EXPECT_EQ(revision, 1);
  EXPECT_FALSE(ZEL::ZELUtil::validateVersion("three"));
  // One status is enough to show that the call is passed on.
  EXPECT_EQ(ZEL::ZELUtil::opstatusToHealthState(ZEL::OpStatusDegraded), 10);
}

TEST_F(ZELUtilTest, PostStatusInvokesPostStatusOnTheComputerSystem) {
  LogCapture capture;
  const int rc =
      ZEL::ZELUtil::postStatus(logger, context(), statusInstance("ZEL_MPCollection", {3}));
  EXPECT_EQ(rc, CMPI_RC_OK);
  ASSERT_EQ(upcalls.posts.size(), 1u);
  EXPECT_EQ(upcalls.posts[0].method, "PostStatus");
  // The target is the computer system's path, not that of the instance being reported.
  EXPECT_EQ(upcalls.posts[0].target, ZEL::ZELUtil::getComputerSystemPath());
  EXPECT_EQ(upcalls.posts[0].className, "ZEL_MPCollection");
  EXPECT_EQ(upcalls.posts[0].status, 3);
  EXPECT_TRUE(capture.texts(LogLevel::Error).empty());
}

TEST_F(ZELUtilTest, PostStatusSendsTheFirstGroupStatusOnly) {
  // Of the two statuses 6 and 2, the first is sent and the second is dropped, in a single up-call.
  ZEL::ZELUtil::postStatus(logger, context(),
                           statusInstance("ZEL_VLStorageSpecificCollection", {6, 2}));
  ASSERT_EQ(upcalls.posts.size(), 1u);
  EXPECT_EQ(upcalls.posts[0].className, "ZEL_VLStorageSpecificCollection");
  EXPECT_EQ(upcalls.posts[0].status, 6);
}

TEST_F(ZELUtilTest, FailedUpcallIsLoggedAndItsCodeReturned) {
  upcalls.answer = CMPI_RC_ERR_NOT_FOUND;
  LogCapture capture;
  const int rc =
      ZEL::ZELUtil::postStatus(logger, context(), statusInstance("ZEL_MPCollection", {2}));
  EXPECT_EQ(rc, CMPI_RC_ERR_NOT_FOUND);
  // The message has to name the class whose status could not be posted.
  EXPECT_EQ(capture.count(LogLevel::Error, "ZEL_MPCollection"), 1u);
}

TEST_F(ZELUtilTest, UnusableStatusInstanceIsLoggedWithoutUpcall) {
  const CmpiCpp::CmpiInstance noStatus =
      CmpiCpp::makeCmpiInstance(broker, path("root/nvt", "ZEL_MPCollection"));
  // In order: no status property, a status array without elements, and a null instance.
  const CmpiCpp::CmpiInstance cases[] = {noStatus, statusInstance("ZEL_MPCollection", {}),
                                         CmpiCpp::CmpiInstance()};
  for (const CmpiCpp::CmpiInstance& instance : cases) {
    // A new capture for each case keeps the expected count at one.
    LogCapture capture;
    EXPECT_NE(ZEL::ZELUtil::postStatus(logger, context(), instance), CMPI_RC_OK);
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
  }
  EXPECT_TRUE(upcalls.posts.empty());
}

TEST_F(ZELUtilTest, NoBrokerIsLoggedAndReported) {
  // An empty handle takes the place of the registered broker. The instance below is still built
  // with the fixture's own broker, so only the helper is without one.
  ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker());
  LogCapture capture;
  EXPECT_EQ(ZEL::ZELUtil::postStatus(logger, context(), statusInstance("ZEL_MPCollection", {2})),
            CMPI_RC_ERR_FAILED);
  EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(upcalls.posts.empty());
}

// An object manager whose broker lacks one of the functions the post needs.
class ZELUtilMissingEntryTest : public ZELUtilTest,
                                public ::testing::WithParamInterface<const char*> {
 protected:
  // Runs before the base classes exist, which is why optionsWithout is static; googletest's
  // GetParam is static too.
  ZELUtilMissingEntryTest() : ZELUtilTest(optionsWithout(GetParam())) {}

  static cimom::Broker::Options optionsWithout(const char* entry) {
    cimom::Broker::Options options;
    // Names the broker function that is to be null.
    options.nullEntries.push_back(entry);
    return options;
  }
};

TEST_P(ZELUtilMissingEntryTest, IsLoggedAndReportedWithoutCrash) {
  // Built before the capture starts, so the count below covers the post alone.
  const CmpiCpp::CmpiInstance instance = statusInstance("ZEL_MPCollection", {2});
  LogCapture capture;
  // A broker that lacks a function gives a different code from having no broker, which gives
  // CMPI_RC_ERR_FAILED.
  EXPECT_EQ(ZEL::ZELUtil::postStatus(logger, context(), instance), CMPI_RC_ERR_NOT_SUPPORTED);
  EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(upcalls.posts.empty());
}

// One is needed to make the argument list and the other to send it, so the post fails at two
// different steps.
INSTANTIATE_TEST_SUITE_P(BrokerEntries, ZELUtilMissingEntryTest,
                         ::testing::Values("invokeMethod", "newArgs"));

}  // namespace
