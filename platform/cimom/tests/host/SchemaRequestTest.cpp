// The test provider's answers checked against class definitions, through the
// object manager: its own definitions (testprovider.mof, named by test.reg) let
// every request through; a copy that disagrees with the provider in one
// declaration fails the request with the violation's status.
#include "TestDefinitions.h"
#include "TestSupport.h"

#include "cimom/Schema.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

namespace cimom::test {
namespace {

using ::testing::HasSubstr;

// A directory of files written by the test, removed with it.
class Files {
 public:
  // The process id and the test name go into the directory name, so test processes running side by
  // side, and the cases within one process, do not write over each other's files.
  Files()
      : _dir(::testing::TempDir() + "schema-request-" + std::to_string(getpid()) + "-" +
             testName()) {
    mkdir(_dir.c_str(), 0700);
  }
  // The files go first because rmdir removes only an empty directory. A file put there by other
  // means than write() is not in the list and would keep the directory in place.
  ~Files() {
    for (const auto& f : _files) std::remove(f.c_str());
    rmdir(_dir.c_str());
  }
  // A copy would hold the same paths, and whichever object died first would delete the files under
  // the other.
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  // The stream is a temporary, so it is flushed and closed at the end of its statement, and the
  // returned path can be loaded at once. The path is recorded for the destructor to remove.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = _dir + "/" + name;
    std::ofstream(path) << text;
    _files.push_back(path);
    return path;
  }

 private:
  // Needs a running test, since current_test_info() is null outside one.
  static std::string testName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
      // The name of a parameterised case holds a slash, which would ask mkdir for a directory
      // inside one that does not exist. FailsTheRequest/WrongType becomes
      // FailsTheRequest-WrongType.
      if (c == '/') c = '-';
    }
    return name;
  }

  std::string _dir;
  std::vector<std::string> _files;
};

// test.reg with the given class definitions in place of its own.
ObjectManager::Options checkedOptions(const std::string& definitionsFile) {
  // Only the classes member is moved out on the next line, so the schema can still be read from
  // the registration afterwards.
  Registration registration = loadRegistration(TEST_REGISTRATION, {definitionsFile});
  ObjectManager::Options options = testOptions(std::move(registration.classes));
  options.schema = registration.schema;
  return options;
}

constexpr const char* kAlphaPath = "root/test:TST_Widget.Name=\"alpha\"";
constexpr const char* kIndicationClassPath = "root/nvt:TST_Indication";

// The path made here is a temporary that lives to the end of the full expression, so it outlasts
// the request that uses its raw pointer. The helpers below rely on the same rule.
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
// Answers with paths where referencesOfAlpha answers with instances. The violation cases therefore
// expect a message about a key from this one and about a property from the other.
Reply referenceNamesOfAlpha(ObjectManager& om) {
  return om.referenceNames(path(om, kAlphaPath).get());
}
// The method's reply is handed back as a Reply so that this helper has the signature Request::send
// and Disagreement::send need. Tests that read out-arguments keep the MethodReply instead.
Reply counters(ObjectManager& om) {
  return om.invokeMethod(path(om, kAlphaPath).get(), "GetCounters");
}
Reply performWork(ObjectManager& om) {
  return om.invokeMethod(path(om, "root/test:TST_AutoStart.Name=\"worker\"").get(), "PerformWork");
}
Reply enumerateForms(ObjectManager& om) {
  return om.enumerateInstances(path(om, "root/test:TST_Forms").get());
}
Reply getFullForms(ObjectManager& om) {
  return om.getInstance(path(om, "root/test:TST_Forms.Name=\"full\"").get());
}

// `method` of `target` with in-arguments written NAME=TYPE:VALUE.
MethodReply invoke(ObjectManager& om, const char* target, const char* method,
                   const std::vector<std::string>& args) {
  // Opened before the arguments and the path are made and kept until the invocation has returned,
  // because both are made inside this scope rather than owned by the test as those from path()
  // are.
  CallScope scope;
  const CMPIBroker* mb = om.broker();
  CMPIArgs* in = mb->eft->newArgs(mb, nullptr);
  // The type comes from the text and not from the class definition: X=uint32:4 adds an argument X
  // of type uint32 with value 4. A test can thus send a type the method does not declare.
  for (const auto& assignment : args) {
    const TypedValue tv = parseTypedValue(mb, assignment);
    in->ft->addArg(in, tv.name.c_str(), &tv.data.value, tv.data.type);
  }
  return om.invokeMethod(parseObjectPath(mb, target), method, in);
}
Reply echoEveryParameter(ObjectManager& om) {
  return invoke(
      om, kAlphaPath, "Echo",
      {"S=string:s", "B=boolean:true", "U8=uint8:8", "U16=uint16:16", "U32=uint32:32",
       "U64=uint64:64", "S8=sint8:-8", "S16=sint16:-16", "S32=sint32:-32", "S64=sint64:-64",
       "F=real32:0.5", "D=real64:2.25", "T=datetime:20250101000000.000000+000",
       "R=ref:root/test:TST_Widget.Name=\"beta\""});
}
Reply callHelper(ObjectManager& om) {
  return invoke(om, kAlphaPath, "CallHelper", {"X=uint32:4"});
}
Reply returnChars(ObjectManager& om) {
  return invoke(om, "root/test:TST_Forms.Name=\"full\"", "ReturnChars", {});
}

// A plain function pointer is enough because the helpers keep no state; the object manager is
// passed in with each call.
struct Request {
  const char* name;
  Reply (*send)(ObjectManager&);
};

const Request kRequests[] = {{"ei", enumerateWidgets},
                             {"ein", widgetNames},
                             {"gi", getAlpha},
                             {"ai", associatorsOfAlpha},
                             {"ri", referencesOfAlpha},
                             {"rin", referenceNamesOfAlpha},
                             {"cm GetCounters", counters},
                             {"cm PerformWork", performWork},
                             {"ei TST_Forms", enumerateForms},
                             {"cm Echo", echoEveryParameter},
                             {"cm CallHelper", callHelper},
                             {"cm ReturnChars", returnChars}};

TEST(SchemaRequests, TheProvidersOwnDefinitionsLetEveryRequestThrough) {
  ObjectManager::Options options = testOptions();
  // Stops the test here, since with no schema nothing would be checked and the requests below
  // would pass without proving anything. It must come before the options are moved away.
  ASSERT_NE(options.schema, nullptr) << "test.reg names testprovider.mof";
  ObjectManager om(std::move(options));
  for (const Request& r : kRequests) {
    SCOPED_TRACE(r.name);
    const Reply reply = r.send(om);
    EXPECT_TRUE(reply.ok()) << reply.message;
    // An OK reply must also carry an instance, a path or result data. An empty answer gives the
    // check nothing to judge and would hide a provider that returned nothing.
    EXPECT_FALSE(reply.instances().empty() && reply.paths().empty() && reply.result->data.empty());
  }
}

// One edit of the definitions and the failure it must cause. An empty `to` deletes the
// declaration. If `from` is absent or occurs twice, testDefinitionsWith records a test failure and
// returns the text unchanged.
struct Disagreement {
  const char* name;
  const char* from;  // in testprovider.mof
  const char* to;
  Reply (*send)(ObjectManager&);
  CMPIrc rc;
  const char* message;
};

class SchemaDisagreement : public ::testing::TestWithParam<Disagreement> {};

TEST_P(SchemaDisagreement, FailsTheRequest) {
  const Disagreement& c = GetParam();
  Files files;
  // Each case loads its own changed copy into a new object manager, so no edit reaches another
  // case. The object manager is declared after the files and so is destroyed before they are
  // removed.
  ObjectManager om(checkedOptions(files.write("classes.mof", testDefinitionsWith(c.from, c.to))));
  const Reply reply = c.send(om);
  EXPECT_EQ(reply.rc, c.rc) << rcName(reply.rc) << ": " << reply.message;
  // Matches a part of the message, so a case may give just its beginning, as
  // PropertyLeftOutSeenByAssociators does.
  EXPECT_THAT(reply.message, HasSubstr(std::string("schema check: ") + c.message));
  EXPECT_TRUE(reply.instances().empty() && reply.paths().empty())
      << "a failed reply answers nothing";
}

// The provider stays the same and the declaration moves away from it, so messages read "is" for
// the provider's side and "declared" for the edited one: Size is uint16, declared uint32. Some
// edits are used twice with different requests: an added key Serial is reported as not set on an
// instance, but as missing from a path when names are enumerated.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchemaDisagreement,
    ::testing::Values(
        Disagreement{"PropertyLeftOut", "    string Description;\n", "", enumerateWidgets,
                     CMPI_RC_ERR_NO_SUCH_PROPERTY,
                     "property Description of TST_Widget is not declared"},
        Disagreement{"PropertyLeftOutSeenByAssociators", "    string Description;\n", "",
                     associatorsOfAlpha, CMPI_RC_ERR_NO_SUCH_PROPERTY,
                     "property Description of TST_Widget"},
        Disagreement{"WrongType", "uint16 Size;", "uint32 Size;", getAlpha,
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Widget.Size is uint16, declared uint32"},
        Disagreement{"ScalarDeclaredForAnArray", "string Tags[];", "string Tags;", getAlpha,
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Widget.Tags is string[], declared string"},
        Disagreement{"ExtraKeyOfAnInstance", "    boolean Enabled;\n",
                     "    boolean Enabled;\n    [Key] string Serial;\n", enumerateWidgets,
                     CMPI_RC_ERR_FAILED, "key TST_Widget.Serial is not set"},
        Disagreement{"ExtraKeyOfAPath", "    boolean Enabled;\n",
                     "    boolean Enabled;\n    [Key] string Serial;\n", widgetNames,
                     CMPI_RC_ERR_FAILED, "the path of TST_Widget has no key Serial"},
        Disagreement{"PathKeyThatIsNoKey", "class TST_Widget {\n    [Key] string Name;",
                     "class TST_Widget {\n    string Name;", widgetNames, CMPI_RC_ERR_FAILED,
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
        Disagreement{"NonKeyReferenceToAnotherClass", "    TST_Widget REF Widget;",
                     "    TST_Helper REF Widget;", getFullForms, CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Forms.Widget names TST_Widget in root/test, which is not a "
                     "TST_Helper"},
        Disagreement{
            "OutParameterLeftOut", "[OUT] uint32 WorkCalls,", "", counters,
            CMPI_RC_ERR_INVALID_PARAMETER,
            "out-argument WorkCalls of TST_Widget.GetCounters is not a declared parameter"},
        Disagreement{"ReturnTypeOtherThanReturned", "uint32 PerformWork();",
                     "uint16 PerformWork();", performWork, CMPI_RC_ERR_TYPE_MISMATCH,
                     "the return value of TST_AutoStart.PerformWork is uint32, declared uint16"},
        Disagreement{"MethodNotDeclared", "    uint32 PerformWork();\n", "", performWork,
                     CMPI_RC_ERR_METHOD_NOT_FOUND,
                     "method TST_AutoStart.PerformWork is not declared"}),
    [](const ::testing::TestParamInfo<Disagreement>& info) {
      // GoogleTest makes this the last part of the test's name, so the names must be unique and
      // hold only letters, digits and underscores.
      return std::string(info.param.name);
    });

// The missing out-arguments are one sign that the provider was not called; its own count of work
// calls, still 0 afterwards, is the other. GetCounters stays declared in the changed copy, so that
// count can be read.
TEST(SchemaRequests, AnUndeclaredMethodNeverReachesTheProvider) {
  Files files;
  ObjectManager om(checkedOptions(
      files.write("classes.mof", testDefinitionsWith("    uint32 PerformWork();\n", ""))));
  const MethodReply refused =
      om.invokeMethod(path(om, "root/test:TST_AutoStart.Name=\"worker\"").get(), "PerformWork");
  EXPECT_EQ(refused.rc, CMPI_RC_ERR_METHOD_NOT_FOUND);
  EXPECT_EQ(refused.out, nullptr) << "no provider was called";
  const MethodReply state = om.invokeMethod(path(om, kAlphaPath).get(), "GetCounters");
  ASSERT_TRUE(state.ok()) << state.message;
  EXPECT_EQ(arg(state.out.get(), "WorkCalls"), "uint32 0");
}

// CallHelper's own declaration is untouched; only the return type of Double, which the provider
// calls through the broker, is changed. The mismatch therefore arises in the inner call and comes
// back as the status of the outer one.
TEST(SchemaRequests, AnUpcallIsCheckedToo) {
  Files files;
  ObjectManager om(checkedOptions(files.write(
      "classes.mof",
      testDefinitionsWith("uint32 Double([IN] uint32 X);", "uint64 Double([IN] uint32 X);"))));
  const Reply reply = callHelper(om);
  EXPECT_EQ(reply.rc, CMPI_RC_ERR_TYPE_MISMATCH) << "the provider passes on the up-call's failure";
  EXPECT_THAT(reply.message,
              HasSubstr("the return value of TST_Helper.Double is uint32, declared uint64"));
}

TEST(SchemaRequests, AViolatingIndicationIsRefusedAndNotLogged) {
  Files files;
  std::vector<std::string> heard;  // outlives the object manager, whose unload delivers too
  ObjectManager om(checkedOptions(
      files.write("classes.mof", testDefinitionsWith("    uint32 WorkCount;\n", ""))));
  // Registered before indications are enabled and work is done, so an indication that did get
  // through could not be missed.
  om.addIndicationListener([&](const Indication& ind) { heard.push_back(ind.ns); });
  ASSERT_TRUE(om.enableIndications(path(om, kIndicationClassPath).get()).ok());
  const Reply work = performWork(om);
  // The request itself succeeds although the delivery fails: PerformWork hands back the delivery's
  // status as its return value, which is compared below.
  ASSERT_TRUE(work.ok()) << work.message;
  ASSERT_FALSE(work.result->data.empty());
  EXPECT_EQ(work.result->data.front().value.uint32, unsigned{CMPI_RC_ERR_NO_SUCH_PROPERTY})
      << "the provider saw deliverIndication fail";
  EXPECT_EQ(om.indicationCount(), 0u);
  EXPECT_TRUE(heard.empty());

  CallScope scope;
  const MethodReply state = om.invokeMethod(path(om, kAlphaPath).get(), "GetCounters");
  ASSERT_TRUE(state.ok()) << state.message;
  // The inner quotes belong to the expected text, because arg() gives the type followed by the
  // value in MOF form.
  EXPECT_EQ(arg(state.out.get(), "LastDeliveryMessage"),
            "string \"schema check: property WorkCount of TST_Indication is not declared in the "
            "class or a superclass\"");
}

TEST(SchemaRequests, IndicationsThatFitAreLogged) {
  ObjectManager om(testOptions());
  ASSERT_TRUE(om.enableIndications(path(om, kIndicationClassPath).get()).ok());
  ASSERT_TRUE(performWork(om).ok());
  EXPECT_EQ(om.indicationCount(), 1u);
  // Called explicitly so that the count can be read while the object manager still exists. The
  // exact count of 1 just before shows that the further indications come from unloading.
  om.unload();  // the cleanup indications fit too
  EXPECT_GT(om.indicationCount(), 1u);
}

// The registration still lists TST_Missing while its definition is cut from the copy, so the
// constructor throws before any request is made. An exception of another type is not caught here
// and fails the test as well.
TEST(SchemaRequests, ARegisteredClassTheDefinitionsLackStopsTheObjectManager) {
  Files files;
  const std::string classes = files.write(
      "classes.mof", testDefinitionsWith("class TST_Missing {\n    [Key] string Name;\n};\n", ""));
  try {
    ObjectManager om(checkedOptions(classes));
    FAIL() << "made an object manager";
  } catch (const SchemaError& e) {
    // The expected text ends at the colon after the registration's path, so whatever follows it is
    // not compared.
    EXPECT_THAT(e.what(), HasSubstr("registered classes not declared in the class definitions: "
                                    "TST_Missing in root/test (" +
                                    std::string(TEST_REGISTRATION) + ":"));
  }
}

TEST(SchemaRequests, ARegistrationIsCheckedAgainstTheDefinitionsItNames) {
  Files files;
  std::ifstream testRegistration(TEST_REGISTRATION);
  std::stringstream text;
  text << testRegistration.rdbuf();
  // The leading newline ties the match to the start of a line, and the trailing one to its end, so
  // the same words inside a longer line are not replaced.
  const std::string own = "\nschema: testprovider.mof\n";
  std::string copy = text.str();
  const size_t at = copy.find(own);
  ASSERT_NE(at, std::string::npos) << copy;
  copy.replace(at, own.size(), "\nschema: classes.mof\n");
  // Written before the registration is loaded, because loading also reads the definitions it
  // names. Both files go into one directory, as the copy names classes.mof without a path.
  files.write("classes.mof", testDefinitionsWith("uint16 Size;", "uint32 Size;"));
  const std::string registrationFile = files.write("checked.reg", copy);

  Registration registration = loadRegistration(registrationFile);
  ASSERT_NE(registration.schema, nullptr);
  ObjectManager::Options options = testOptions(std::move(registration.classes));
  options.schema = registration.schema;
  ObjectManager om(std::move(options));
  // The same edit fails one request and not the other: the instance carries Size, whose type no
  // longer agrees, while the names carry just key values.
  EXPECT_EQ(getAlpha(om).rc, CMPI_RC_ERR_TYPE_MISMATCH);
  EXPECT_TRUE(widgetNames(om).ok());
}

TEST(SchemaRequests, WithoutDefinitionsNothingIsChecked) {
  const std::vector<std::string> notAString = {"S=uint8:1"};
  ObjectManager checked(testOptions());
  EXPECT_EQ(invoke(checked, kAlphaPath, "Echo", notAString).rc, CMPI_RC_ERR_TYPE_MISMATCH);

  // Takes the classes alone from the loaded registration and drops its schema, so the options name
  // no definitions to check against.
  ObjectManager om(testOptions(loadRegistration(TEST_REGISTRATION).classes));
  EXPECT_TRUE(counters(om).ok());
  const MethodReply echoed = invoke(om, kAlphaPath, "Echo", notAString);
  EXPECT_TRUE(echoed.ok()) << "an out-argument of another type than declared";
  // With the check off, Echo returns the argument as it was sent, so the value keeps its type
  // uint8 although S is declared otherwise.
  EXPECT_EQ(arg(echoed.out.get(), "S"), "uint8 1");
}

}  // namespace
}  // namespace cimom::test
