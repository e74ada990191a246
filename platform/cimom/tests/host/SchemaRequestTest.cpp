// The test provider's answers checked against class definitions, through the
// object manager: definitions that disagree with the provider fail the request
// with the violation's status; correct ones let every request through.
#include "TestSupport.h"

#include "cimom/Schema.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>

namespace cimom::test {
namespace {

using ::testing::HasSubstr;

// The classes test.reg registers, as the test provider answers them.
const char kDefinitions[] = R"(// The test provider's classes.
#pragma namespace("root/test")

class TST_Widget {
  [Key] string Name;
  uint16 Size;
  boolean Enabled;
  string Tags[];
  datetime Created;
  string Description;
  uint32 GetCounters([OUT] uint32 FactoryCalls, [OUT] uint32 ProviderObjects,
                     [OUT] uint32 HelperFactoryCalls, [OUT] uint32 WorkCalls,
                     [OUT] boolean IndicationsEnabled, [OUT] boolean FilterActive,
                     [OUT] uint32 LastDeliveryRC, [OUT] string LastDeliveryMessage,
                     [OUT] uint32 RejectedCalls);
  uint32 CallHelper([IN] uint32 X, [OUT] uint32 Result);
};

[Association]
class TST_WidgetLink {
  [Key] TST_Widget REF Left;
  [Key] TST_Widget REF Right;
};

class TST_AutoStart {
  [Key] string Name;
  string ProviderName;
  string WorkerMethodNameSpace;
  uint16 WorkerPollInterval;
  uint16 WorkerPollIntervalStagger;
  uint32 PerformWork();
};

class TST_Helper {
  [Key] string Name;
  uint32 Double([IN] uint32 X);
};

[Association]
class TST_WidgetOwner {
  [Key] TST_Widget REF Widget;
  [Key] TST_Helper REF Owner;
};

class TST_Foreign { [Key] string Name; };
class TST_Missing { [Key] string Name; };

#pragma namespace("root/nvt")
[Indication]
class TST_Indication {
  string IndicationIdentifier;
  string Source;
  uint32 WorkCount;
  string Provider;
  boolean Terminating;
};
)";

// kDefinitions with `from` replaced by `to` (which must be there once).
std::string definitionsWith(const std::string& from, const std::string& to) {
  std::string text = kDefinitions;
  const size_t at = text.find(from);
  if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
    ADD_FAILURE() << "not once in the definitions: " << from;
    return text;
  }
  return text.replace(at, from.size(), to);
}

// A directory of files written by the test, removed with it.
class Files {
 public:
  Files()
      : _dir(::testing::TempDir() + "schema-request-" + std::to_string(getpid()) + "-" +
             testName()) {
    mkdir(_dir.c_str(), 0700);
  }
  ~Files() {
    for (const auto& f : _files) std::remove(f.c_str());
    rmdir(_dir.c_str());
  }
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  std::string write(const std::string& name, const std::string& text) {
    const std::string path = _dir + "/" + name;
    std::ofstream(path) << text;
    _files.push_back(path);
    return path;
  }

 private:
  static std::string testName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
      if (c == '/') c = '-';
    }
    return name;
  }

  std::string _dir;
  std::vector<std::string> _files;
};

// test.reg with the given class definitions.
ObjectManager::Options checkedOptions(const std::string& definitionsFile) {
  Registration registration = loadRegistration(TEST_REGISTRATION, {definitionsFile});
  ObjectManager::Options options = testOptions(std::move(registration.classes));
  options.schema = registration.schema;
  return options;
}

constexpr const char* kAlphaPath = "root/test:TST_Widget.Name=\"alpha\"";
constexpr const char* kIndicationClassPath = "root/nvt:TST_Indication";

Reply enumerateWidgets(ObjectManager& om) {
  return om.enumerateInstances(path(om, "root/test:TST_Widget").get());
}
Reply widgetNames(ObjectManager& om) {
  return om.enumerateInstanceNames(path(om, "root/test:TST_Widget").get());
}
Reply getAlpha(ObjectManager& om) {
  return om.getInstance(path(om, kAlphaPath).get());
}
Reply associatorsOfAlpha(ObjectManager& om) {
  return om.associators(path(om, kAlphaPath).get());
}
Reply referencesOfAlpha(ObjectManager& om) {
  return om.references(path(om, kAlphaPath).get());
}
Reply referenceNamesOfAlpha(ObjectManager& om) {
  return om.referenceNames(path(om, kAlphaPath).get());
}
Reply counters(ObjectManager& om) {
  return om.invokeMethod(path(om, kAlphaPath).get(), "GetCounters");
}
Reply performWork(ObjectManager& om) {
  return om.invokeMethod(path(om, "root/test:TST_AutoStart.Name=\"worker\"").get(), "PerformWork");
}

struct Request {
  const char* name;
  Reply (*send)(ObjectManager&);
};

const Request kRequests[] = {
    {"ei", enumerateWidgets},     {"ein", widgetNames},           {"gi", getAlpha},
    {"ai", associatorsOfAlpha},   {"ri", referencesOfAlpha},      {"rin", referenceNamesOfAlpha},
    {"cm GetCounters", counters}, {"cm PerformWork", performWork}};

TEST(SchemaRequests, CorrectDefinitionsLetEveryRequestThrough) {
  Files files;
  ObjectManager om(checkedOptions(files.write("classes.mof", kDefinitions)));
  for (const Request& r : kRequests) {
    SCOPED_TRACE(r.name);
    const Reply reply = r.send(om);
    EXPECT_TRUE(reply.ok()) << reply.message;
    EXPECT_FALSE(reply.instances().empty() && reply.paths().empty() && reply.result->data.empty());
  }
}

struct Disagreement {
  const char* name;
  const char* from;  // in kDefinitions
  const char* to;
  Reply (*send)(ObjectManager&);
  CMPIrc rc;
  const char* message;
};

class SchemaDisagreement : public ::testing::TestWithParam<Disagreement> {};

TEST_P(SchemaDisagreement, FailsTheRequest) {
  const Disagreement& c = GetParam();
  Files files;
  ObjectManager om(checkedOptions(files.write("classes.mof", definitionsWith(c.from, c.to))));
  const Reply reply = c.send(om);
  EXPECT_EQ(reply.rc, c.rc) << rcName(reply.rc) << ": " << reply.message;
  EXPECT_THAT(reply.message, HasSubstr(std::string("schema check: ") + c.message));
  EXPECT_TRUE(reply.instances().empty() && reply.paths().empty())
      << "a failed reply answers nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SchemaDisagreement,
    ::testing::Values(
        Disagreement{"PropertyLeftOut", "  string Description;\n", "", enumerateWidgets,
                     CMPI_RC_ERR_NO_SUCH_PROPERTY,
                     "property Description of TST_Widget is not declared"},
        Disagreement{"PropertyLeftOutSeenByAssociators", "  string Description;\n", "",
                     associatorsOfAlpha, CMPI_RC_ERR_NO_SUCH_PROPERTY,
                     "property Description of TST_Widget"},
        Disagreement{"WrongType", "uint16 Size;", "uint32 Size;", getAlpha,
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Widget.Size is uint16, declared uint32"},
        Disagreement{"ScalarDeclaredForAnArray", "string Tags[];", "string Tags;", getAlpha,
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Widget.Tags is string[], declared string"},
        Disagreement{"ExtraKeyOfAnInstance", "  boolean Enabled;\n",
                     "  boolean Enabled;\n  [Key] string Serial;\n", enumerateWidgets,
                     CMPI_RC_ERR_FAILED, "key TST_Widget.Serial is not set"},
        Disagreement{"ExtraKeyOfAPath", "  boolean Enabled;\n",
                     "  boolean Enabled;\n  [Key] string Serial;\n", widgetNames,
                     CMPI_RC_ERR_FAILED, "the path of TST_Widget has no key Serial"},
        Disagreement{"PathKeyThatIsNoKey", "class TST_Widget {\n  [Key] string Name;",
                     "class TST_Widget {\n  string Name;", widgetNames, CMPI_RC_ERR_FAILED,
                     "property TST_Widget.Name is in the path but is not a key"},
        Disagreement{"ReferenceToAnotherClass", "[Key] TST_Widget REF Right;",
                     "[Key] TST_Helper REF Right;", referenceNamesOfAlpha,
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "key TST_WidgetLink.Right names TST_Widget in root/test, which is not a "
                     "TST_Helper"},
        Disagreement{"ReferencePropertyToAnotherClass", "[Key] TST_Helper REF Owner;",
                     "[Key] TST_Widget REF Owner;", referencesOfAlpha, CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_WidgetOwner.Owner names TST_Helper in root/test, which is not "
                     "a TST_Widget"},
        Disagreement{
            "OutParameterLeftOut", "[OUT] uint32 WorkCalls,", "", counters,
            CMPI_RC_ERR_INVALID_PARAMETER,
            "out-argument WorkCalls of TST_Widget.GetCounters is not a declared parameter"},
        Disagreement{"ReturnTypeOtherThanReturned", "uint32 PerformWork();",
                     "uint16 PerformWork();", performWork, CMPI_RC_ERR_TYPE_MISMATCH,
                     "the return value of TST_AutoStart.PerformWork is uint32, declared uint16"},
        Disagreement{"MethodNotDeclared", "  uint32 PerformWork();\n", "", performWork,
                     CMPI_RC_ERR_METHOD_NOT_FOUND,
                     "method TST_AutoStart.PerformWork is not declared"}),
    [](const ::testing::TestParamInfo<Disagreement>& info) {
      return std::string(info.param.name);
    });

TEST(SchemaRequests, AnUpcallIsCheckedToo) {
  Files files;
  ObjectManager om(
      checkedOptions(files.write("classes.mof", definitionsWith("uint32 Double([IN] uint32 X);",
                                                                "uint64 Double([IN] uint32 X);"))));
  CallScope scope;
  const CMPIBroker* mb = om.broker();
  CMPIArgs* in = mb->eft->newArgs(mb, nullptr);
  CMPIValue x;
  x.uint32 = 4;
  in->ft->addArg(in, "X", &x, CMPI_uint32);
  const MethodReply reply = om.invokeMethod(path(om, kAlphaPath).get(), "CallHelper", in);
  EXPECT_EQ(reply.rc, CMPI_RC_ERR_TYPE_MISMATCH) << "the provider passes on the up-call's failure";
  EXPECT_THAT(reply.message,
              HasSubstr("the return value of TST_Helper.Double is uint32, declared uint64"));
}

TEST(SchemaRequests, AViolatingIndicationIsRefusedAndNotLogged) {
  Files files;
  std::vector<std::string> heard;  // outlives the object manager, whose unload delivers too
  ObjectManager om(
      checkedOptions(files.write("classes.mof", definitionsWith("  uint32 WorkCount;\n", ""))));
  om.addIndicationListener([&](const Indication& ind) { heard.push_back(ind.ns); });
  ASSERT_TRUE(om.enableIndications(path(om, kIndicationClassPath).get()).ok());
  const Reply work = performWork(om);
  ASSERT_TRUE(work.ok()) << work.message;
  ASSERT_FALSE(work.result->data.empty());
  EXPECT_EQ(work.result->data.front().value.uint32, unsigned{CMPI_RC_ERR_NO_SUCH_PROPERTY})
      << "the provider saw deliverIndication fail";
  EXPECT_EQ(om.indicationCount(), 0u);
  EXPECT_TRUE(heard.empty());

  CallScope scope;
  const MethodReply state = om.invokeMethod(path(om, kAlphaPath).get(), "GetCounters");
  ASSERT_TRUE(state.ok()) << state.message;
  EXPECT_EQ(arg(state.out.get(), "LastDeliveryMessage"),
            "string \"schema check: property WorkCount of TST_Indication is not declared in the "
            "class or a superclass\"");
}

TEST(SchemaRequests, IndicationsThatFitAreLogged) {
  Files files;
  ObjectManager om(checkedOptions(files.write("classes.mof", kDefinitions)));
  ASSERT_TRUE(om.enableIndications(path(om, kIndicationClassPath).get()).ok());
  ASSERT_TRUE(performWork(om).ok());
  EXPECT_EQ(om.indicationCount(), 1u);
  om.unload();  // the cleanup indications fit too
  EXPECT_GT(om.indicationCount(), 1u);
}

TEST(SchemaRequests, ARegisteredClassTheDefinitionsLackStopsTheObjectManager) {
  Files files;
  const std::string classes = files.write(
      "classes.mof", definitionsWith("class TST_Missing { [Key] string Name; };\n", ""));
  try {
    ObjectManager om(checkedOptions(classes));
    FAIL() << "made an object manager";
  } catch (const SchemaError& e) {
    EXPECT_THAT(e.what(), HasSubstr("registered classes not declared in the class definitions: "
                                    "TST_Missing in root/test (" +
                                    std::string(TEST_REGISTRATION) + ":"));
  }
}

TEST(SchemaRequests, ARegistrationThatNamesItsDefinitionsIsChecked) {
  Files files;
  std::ifstream testRegistration(TEST_REGISTRATION);
  std::stringstream text;
  text << "# test.reg with its class definitions\nschema: classes.mof\n\n"
       << testRegistration.rdbuf();
  files.write("classes.mof", definitionsWith("uint16 Size;", "uint32 Size;"));
  const std::string registrationFile = files.write("checked.reg", text.str());

  Registration registration = loadRegistration(registrationFile);
  ASSERT_NE(registration.schema, nullptr);
  ObjectManager::Options options = testOptions(std::move(registration.classes));
  options.schema = registration.schema;
  ObjectManager om(std::move(options));
  EXPECT_EQ(getAlpha(om).rc, CMPI_RC_ERR_TYPE_MISMATCH);
  EXPECT_TRUE(widgetNames(om).ok());
}

TEST(SchemaRequests, WithoutDefinitionsNothingIsChecked) {
  ObjectManager om(testOptions(loadRegistration(TEST_REGISTRATION).classes));
  EXPECT_TRUE(counters(om).ok());
  const Reply echoed = om.invokeMethod(path(om, kAlphaPath).get(), "Echo");
  EXPECT_TRUE(echoed.ok()) << "a method no definition declares";
}

}  // namespace
}  // namespace cimom::test
