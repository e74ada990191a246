// The project's registration turns the class-definition check on: it names the
// definitions of the three libraries, an object manager made from it refuses to
// start when a registered class is not declared, refuses a method no class
// declares before a library sees it, lets through the status the other
// libraries post to the base server, and judges the storage library's answers
// against the definitions (StorageFixture loads the registration as cimhost does).
#include "StorageFixture.h"

#include "cimom/Schema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace storagetest {
namespace {

// Each call loads the registration afresh and returns its definition files in the order listed
// there, which the first test compares exactly.
std::vector<std::string> registrationDefinitions() {
  return cimom::loadRegistration(PROVIDER_REGISTRATION).schemaFiles;
}

// Dropping the directory lets the tests pick a definition file by name, wherever the registration
// resolves its path to.
std::string fileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// Options for an object manager that checks against class definitions. An empty `definitions`
// keeps the files the registration names; a non-empty list takes their place, which is how a test
// leaves a file out.
cimom::ObjectManager::Options checkedOptions(const std::vector<std::string>& definitions) {
  cimom::Registration registration = cimom::loadRegistration(PROVIDER_REGISTRATION, definitions);
  cimom::ObjectManager::Options options;
  options.registration = std::move(registration.classes);
  options.schema = registration.schema;
  options.libraryDirs = {PROVIDER_LIBRARY_DIR};
  return options;
}

// Naming the files is not enough, so the test also builds an object manager from them, which
// throws if a registered class is undeclared.
TEST(ProjectDefinitionsTest, TheRegistrationNamesTheDefinitionsOfEveryLibrary) {
  std::vector<std::string> names;
  for (const std::string& file : registrationDefinitions()) names.push_back(fileName(file));
  // Vector equality also fixes the order and rules out extra files.
  EXPECT_EQ(names, (std::vector<std::string>{"CIM_Base.mof", "Hypervisor.mof", "ZELBaseServer.mof",
                                             "ZELVeloraArray.mof", "ZELMPLite.mof"}));
  cimom::ObjectManager::Options options = checkedOptions({});
  // This has to stop the test: without a schema the object manager checks nothing, and the
  // construction below would pass for the wrong reason.
  ASSERT_NE(options.schema, nullptr);
  EXPECT_NO_THROW(cimom::ObjectManager{std::move(options)}) << "every registered class declared";
}

TEST(ProjectDefinitionsTest, ARegisteredClassMissingFromTheDefinitionsStopsTheObjectManager) {
  std::vector<std::string> withoutMP;
  for (const std::string& file : registrationDefinitions()) {
    // Dropping just this file leaves the management processor's classes registered but undeclared,
    // while those of the other two libraries stay complete.
    if (fileName(file) != "ZELMPLite.mof") withoutMP.push_back(file);
  }
  try {
    cimom::ObjectManager om(checkedOptions(withoutMP));
    // Reached only if the constructor did not throw. An exception of another type is not caught
    // here and fails the test as well.
    FAIL() << "made an object manager";
  } catch (const cimom::SchemaError& e) {
    const std::string what = e.what();
    // The expected text stops at the colon after the registration's path, so the position that
    // follows can change when the registration is edited.
    EXPECT_NE(what.find("registered classes not declared in the class definitions: "
                        "ZEL_AutoStartMP in root/nvt (" PROVIDER_REGISTRATION ":"),
              std::string::npos)
        << what;
    // The leading comma shows that this class stands later in the same list: one message names the
    // missing classes together instead of stopping at the first.
    EXPECT_NE(what.find(", ZEL_MPIndication in root/nvt ("), std::string::npos) << what;
  }
}

// The three calls share one object manager, so the check on loaded libraries at the end covers
// them all.
TEST(ProjectDefinitionsTest, AMethodNoClassDeclaresNeverReachesALibrary) {
  cimom::ObjectManager om(checkedOptions({}));
  const struct {
    const char* className;
    const char* provider;
  } autoStarts[] = {{"ZEL_AutoStartVeloraArray", "ZELVeloraArray"},
                    {"ZEL_AutoStartBaseServer", "ZELBaseServer"},
                    {"ZEL_AutoStartMP", "ZELMPLite"}};
  for (const auto& a : autoStarts) {
    SCOPED_TRACE(a.className);
    // For the first entry this gives
    // root/nvt:ZEL_AutoStartVeloraArray.ProviderName="ZELVeloraArray", a valid target, so only the
    // method name can be at fault.
    const std::string target =
        std::string("root/nvt:") + a.className + ".ProviderName=\"" + a.provider + "\"";
    const cimom::PathPtr p(cimom::parseObjectPath(om.broker(), target, true));
    const cimom::MethodReply reply = om.invokeMethod(p.get(), "fooBar");
    EXPECT_EQ(reply.rc, CMPI_RC_ERR_METHOD_NOT_FOUND);
    // The "schema check" prefix marks the object manager's own refusal; a library's answer to an
    // unknown method would not carry it.
    EXPECT_EQ(reply.message,
              std::string("schema check: method ") + a.className + ".fooBar is not declared");
  }
  // Libraries are loaded on demand, so an empty list proves the refusal came before the load and
  // not from a provider.
  EXPECT_TRUE(om.loaded().empty()) << "no library was loaded for the calls";
}

// One controller is enough: its serial number PSN1 becomes the Name key of the array system
// addressed by the path below.
const char kController[] = R"({"storage": {"controllers": [{"data": {
    "serialNumber": "PSN1", "vxrSupportedType": 3}}]}})";
const char kArraySystem[] =
    "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"PSN1\"";

class StorageDefinitionsTest : public StorageFixture {
 protected:
  // The copy exists only if changedDefinitions ran, hence the test for an empty name.
  ~StorageDefinitionsTest() override {
    if (!_copy.empty()) std::remove(_copy.c_str());
  }

  // The registration's definitions, ZELVeloraArray.mof replaced by a copy in
  // which each `from` (there once) is replaced by its `to`.
  std::vector<std::string> changedDefinitions(
      const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> files = registrationDefinitions();
    for (std::string& file : files) {
      if (fileName(file) != "ZELVeloraArray.mof") continue;
      std::ifstream in(file);
      std::stringstream read;
      read << in.rdbuf();
      std::string text = read.str();
      for (const auto& change : changes) {
        const size_t at = text.find(change.first);
        // The second search starts one past the first hit, so a text found twice is reported too;
        // replacing only its first occurrence could leave the definition effectively unchanged.
        EXPECT_TRUE(at != std::string::npos && text.find(change.first, at + 1) == std::string::npos)
            << "not once in " << file << ": " << change.first;
        // EXPECT_TRUE does not stop the function, and replace at npos would throw, so the position
        // is tested again.
        if (at != std::string::npos) text.replace(at, change.first.size(), change.second);
      }
      // The process id keeps test processes running side by side from overwriting each other's
      // copy.
      _copy = testing::TempDir() + "ZELVeloraArray-" + std::to_string(getpid()) + ".mof";
      // The temporary stream is closed at the end of this statement, so the text is fully written
      // before the path is handed out.
      std::ofstream(_copy) << text;
      file = _copy;
    }
    return files;
  }

 private:
  std::string _copy;
};

TEST_F(StorageDefinitionsTest, AnswersFitTheRegistrationsDefinitionsAndAnUndeclaredMethodFails) {
  load(kController);
  const cimom::Reply systems = enumerate("ZEL_VLArraySystem");
  ASSERT_TRUE(systems.ok()) << systems.message;
  EXPECT_EQ(systems.instances().size(), 1u);
  // Succeeds with the same target and argument that Blink gets below, so the only difference
  // between the two calls is the declaration.
  EXPECT_TRUE(invoke(kArraySystem, "Identify", {"Duration=uint32:1"}).ok());

  const cimom::MethodReply blink = invoke(kArraySystem, "Blink", {"Duration=uint32:1"});
  EXPECT_EQ(blink.rc, CMPI_RC_ERR_METHOD_NOT_FOUND);
  EXPECT_EQ(blink.message, "schema check: method ZEL_VLArraySystem.Blink is not declared");
  EXPECT_EQ(blink.returnValue(), nullptr);
}

TEST_F(StorageDefinitionsTest, DefinitionsThatDisagreeWithTheLibraryFailItsAnswers) {
  // The first change removes a property the library still sets; the second declares a narrower
  // return type than the uint32 it still returns. Each breaks a different kind of answer.
  loadWithDefinitions(kController,
                      changedDefinitions({{"    uint16 VXRSupported;\n", ""},
                                          {"uint32 Identify([IN] uint32 Duration);",
                                           "uint16 Identify([IN] uint32 Duration);"}}));
  const cimom::Reply controllers = enumerate("ZEL_VLArrayController");
  EXPECT_EQ(controllers.rc, CMPI_RC_ERR_NO_SUCH_PROPERTY) << controllers.message;
  EXPECT_EQ(controllers.message,
            "schema check: property VXRSupported of ZEL_VLArrayController is not declared in the "
            "class or a superclass");
  // One undeclared property fails the whole answer; no instances are passed on without it.
  EXPECT_TRUE(controllers.instances().empty());

  const cimom::MethodReply identify = invoke(kArraySystem, "Identify", {"Duration=uint32:1"});
  EXPECT_EQ(identify.rc, CMPI_RC_ERR_TYPE_MISMATCH) << identify.message;
  EXPECT_EQ(identify.message,
            "schema check: the return value of ZEL_VLArraySystem.Identify is uint32, declared "
            "uint16");
  // The check works per answer: this class comes from the same library and the same changed file,
  // but its own properties are untouched.
  EXPECT_TRUE(enumerate("ZEL_VLArraySystem").ok()) << "what still fits passes";
}

// The other libraries post their status to the base server as ZEL::ZELUtil::postStatus
// does: PostStatus on the host computer system with ClassName and Status. The
// definitions must declare it, or a checking object manager refuses every post.
class BaseServerDefinitionsTest : public StorageFixture {};

// The test asks only whether the calls get past the definitions, not whether the base server
// accepts them.
TEST_F(BaseServerDefinitionsTest, TheBaseServersMethodsReachItsLibrary) {
  load(kController);
  const std::string host =
      "root/nvt:ZEL_ComputerSystem.CreationClassName=\"ZEL_ComputerSystem\",Name=\"testhost\"";
  const struct {
    const char* method;
    std::vector<std::string> arguments;
  } calls[] = {{"PostStatus", {"ClassName=string:ZEL_VLArraySystem", "Status=uint16:2"}},
               {"SendTestIndication", {"EventID=uint32:101"}}};
  for (const auto& c : calls) {
    SCOPED_TRACE(c.method);
    const cimom::MethodReply reply = invoke(host, c.method, c.arguments);
    // Another error is allowed here, since it would be the library's own answer.
    EXPECT_EQ(reply.message.find("schema check"), std::string::npos) << reply.message;
  }
  const std::vector<cimom::LoadedMI> loaded = om->loaded();
  // A missing "schema check" text alone could also mean that the call failed earlier, so the
  // loaded method MI is looked up as well.
  EXPECT_TRUE(std::any_of(loaded.begin(), loaded.end(), [](const cimom::LoadedMI& mi) {
    return mi.provider == "ZELBaseServer" && mi.type == cimom::MIType::Method;
  })) << "the calls reached the base server's method MI";
}

}  // namespace
}  // namespace storagetest
