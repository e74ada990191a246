// Reading registration files: the stanza format and its errors.
#include "TestSupport.h"

#include "cimom/Schema.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace cimom::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(Registration, ReadsStanzas) {
  const auto classes = registrationOf(R"(# leading comment

[ZEL_Disk]
provider:  DiskProvider
location:  ZELDisk
type:      instance association
namespace: root/nvt root/cimv2
  # an indented comment
namespace: root/extra

[ZEL_AutoStartDisk]
Provider: DiskProvider
location: ZELDisk
type: instance method method
namespace: root/nvt
autostart: TRUE
)");
  // Stops the test on a wrong count, because the elements are indexed next.
  ASSERT_EQ(classes.size(), 2u);
  const RegisteredClass& disk = classes[0];
  EXPECT_EQ(disk.className, "ZEL_Disk");
  EXPECT_EQ(disk.provider, "DiskProvider");
  EXPECT_EQ(disk.location, "ZELDisk");
  EXPECT_THAT(disk.types, ElementsAre(MIType::Instance, MIType::Association));
  // A second namespace line adds to the first. A repeated provider line is an error instead, see
  // DuplicateKey below.
  EXPECT_THAT(disk.namespaces, ElementsAre("root/nvt", "root/cimv2", "root/extra"));
  EXPECT_FALSE(disk.autostart);
  // The line of a stanza is that of its header.
  EXPECT_EQ(disk.line, 3);
  EXPECT_TRUE(disk.inNamespace("ROOT/CIMV2"));
  EXPECT_FALSE(disk.serves(MIType::Method));

  const RegisteredClass& autostart = classes[1];
  // The type was given as "instance method method": a repeated type is dropped silently, unlike a
  // repeated namespace.
  EXPECT_THAT(autostart.types, ElementsAre(MIType::Instance, MIType::Method));
  EXPECT_TRUE(autostart.autostart);
  EXPECT_EQ(autostart.line, 11);
}

TEST(Registration, ReadsTheTestRegistration) {
  const Registration registration = loadRegistration(TEST_REGISTRATION);
  ASSERT_FALSE(registration.classes.empty());
  // The path is stored as it was passed in.
  EXPECT_EQ(registration.classes.front().file, TEST_REGISTRATION);
}

TEST(Registration, UnreadableFileIsAnError) {
  try {
    loadRegistration("/nonexistent/providers.reg");
    FAIL() << "no error";
  } catch (const RegistrationError& e) {
    EXPECT_EQ(e.file(), "/nonexistent/providers.reg");
    EXPECT_THAT(e.what(), HasSubstr("cannot open"));
  }
}

// One text that must be rejected, the line counted from 1, and a part of the expected message.
struct Malformed {
  const char* name;
  const char* text;
  int line;
  const char* message;
};

class MalformedRegistration : public ::testing::TestWithParam<Malformed> {};

// A complete stanza with nothing optional. It ends in a newline, so further lines can be appended
// directly.
const char kStanza[] = "[A]\nprovider: P\nlocation: L\ntype: instance\nnamespace: root/x\n";

TEST_P(MalformedRegistration, NamesFileAndLine) {
  const Malformed& c = GetParam();
  try {
    registrationOf(c.text);
    FAIL() << "no error for: " << c.text;
  } catch (const RegistrationError& e) {
    // The name registrationOf() gives to text that comes from no file.
    EXPECT_EQ(e.file(), "inline.reg");
    EXPECT_EQ(e.line(), c.line) << e.what();
    EXPECT_THAT(e.what(), HasSubstr("inline.reg:" + std::to_string(c.line) + ": "));
    EXPECT_THAT(e.what(), HasSubstr(c.message));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRegistration,
    ::testing::Values(
        Malformed{"KeyBeforeStanza", "# c\nprovider: P\n", 2, "before the first [ClassName]"},
        Malformed{"UnclosedHeader", "[A\n", 1, "must be [ClassName]"},
        Malformed{"BadClassName", "[1A]\n", 1, "invalid class name"},
        Malformed{"EmptyClassName", "[ ]\n", 1, "invalid class name"},
        Malformed{"NoColon", "[A]\nprovider P\n", 2, "expected 'key: value'"},
        Malformed{"UnknownKey", "[A]\nlibrary: L\n", 2, "unknown key 'library:'"},
        Malformed{"EmptyValue", "[A]\nprovider:\n", 2, "empty value"},
        Malformed{"UnknownType", "[A]\ntype: instance property\n", 2, "unknown type 'property'"},
        Malformed{"DuplicateKey", "[A]\nprovider: P\nprovider: Q\n", 3, "duplicate 'provider:'"},
        Malformed{"BadAutostart", "[A]\nautostart: yes\n", 2, "autostart must be true or false"},
        Malformed{"BadNamespace", "[A]\nnamespace: root//x\n", 2, "invalid namespace"},
        Malformed{"RepeatedNamespace", "[A]\nnamespace: root/x\nnamespace: ROOT/X\n", 3,
                  "listed twice"},
        Malformed{"BadLocation", "[A]\nlocation: ../libs/L\n", 2, "invalid library name"},
        Malformed{"MissingProvider", "[A]\nlocation: L\ntype: instance\nnamespace: root/x\n", 1,
                  "has no 'provider:'"},
        Malformed{"MissingNamespaceAtEnd", "# x\n[A]\nprovider: P\nlocation: L\ntype: method\n", 2,
                  "has no 'namespace:'"},
        Malformed{"MissingTypeBeforeNext",
                  "[A]\nprovider: P\nlocation: L\nnamespace: root/x\n[B]\n", 1, "has no 'type:'"},
        Malformed{
            "AutostartWithoutInstance",
            "[A]\nprovider: P\nlocation: L\ntype: method\nnamespace: root/x\nautostart: true\n", 1,
            "must have type instance"},
        Malformed{"SchemaAfterAStanza", "[A]\nschema: a.mof\n", 2,
                  "'schema:' after the first [ClassName] stanza"},
        Malformed{"SchemaAfterAClosedStanza",
                  "[A]\nprovider: P\nlocation: L\ntype: instance\nnamespace: root/x\n\n"
                  "schema: a.mof\n",
                  7, "'schema:' after the first [ClassName] stanza"},
        Malformed{"EmptySchema", "schema:\n", 1, "empty value for 'schema:'"},
        Malformed{"SameClassTwice",
                  "[A]\nprovider: P\nlocation: L\ntype: instance\nnamespace: root/x\n\n"
                  "[a]\nprovider: Q\nlocation: M\ntype: method\nnamespace: root/y root/X\n",
                  7, "already registered at line 1"}),
    [](const ::testing::TestParamInfo<Malformed>& info) { return std::string(info.param.name); });

TEST(Registration, SchemaLinesNameFilesBesideTheRegistration) {
  std::istringstream in(
      "# the classes\nschema: a.mof sub/b.mof\nSchema:   /abs/c.mof ../d.mof\n\n" +
      std::string(kStanza));
  const Registration registration = parseRegistration(in, "/etc/zel/providers.reg");
  // Relative names are joined to the directory of the registration file and then tidied, so
  // ../d.mof becomes /etc/d.mof. An absolute name is kept.
  EXPECT_THAT(registration.schemaFiles,
              ElementsAre("/etc/zel/a.mof", "/etc/zel/sub/b.mof", "/abs/c.mof", "/etc/d.mof"));
  EXPECT_EQ(registration.schema, nullptr) << "parsing reads no class definitions";
  EXPECT_EQ(registration.classes.size(), 1u);

  std::istringstream bare("schema: a.mof\n" + std::string(kStanza));
  // A registration name without a directory adds nothing in front.
  EXPECT_THAT(parseRegistration(bare, "inline.reg").schemaFiles, ElementsAre("a.mof"));
}

// Runs through three sources of definitions with the same stanza: the schema line, a list given by
// the caller, and none.
TEST(Registration, LoadingReadsTheDefinitionsOrReportsThem) {
  const std::string dir = ::testing::TempDir() + "registration-" + std::to_string(getpid());
  mkdir(dir.c_str(), 0700);
  const std::string reg = dir + "/checked.reg";
  const std::string good = dir + "/good.mof";
  const std::string bad = dir + "/bad.mof";
  // The unnamed streams close at the end of their statements, so the files are complete before
  // they are loaded.
  std::ofstream(reg) << "schema: bad.mof\n" << kStanza;
  std::ofstream(good) << "#pragma namespace(\"root/x\")\nclass A { };\n";
  std::ofstream(bad) << "class A {\n  [Key] strng Name;\n};\n";
  try {
    loadRegistration(reg);
    // ADD_FAILURE lets the test go on to the removal of its files, where FAIL would return at
    // once.
    ADD_FAILURE() << "no error";
  } catch (const SchemaError& e) {
    EXPECT_EQ(e.file(), bad);
    EXPECT_EQ(e.line(), 2);
  }
  // The registration still names bad.mof, so this call would throw if that file were read as well.
  const Registration instead = loadRegistration(reg, {good});
  ASSERT_NE(instead.schema, nullptr) << "the files given replace the schema: lines";
  EXPECT_EQ(instead.schemaFiles, std::vector<std::string>{good});
  EXPECT_NE(instead.schema->find("root/x", "A"), nullptr);
  const std::string bare = dir + "/bare.reg";
  std::ofstream(bare) << kStanza;
  EXPECT_EQ(loadRegistration(bare).schema, nullptr) << "no schema: lines, no definitions";
  const Registration test = loadRegistration(TEST_REGISTRATION);
  ASSERT_NE(test.schema, nullptr);
  EXPECT_NE(test.schema->find("root/test", "TST_Forms"), nullptr);
  // The files have to go before rmdir, which refuses a directory that is not empty.
  for (const auto& f : {reg, good, bad, bare}) std::remove(f.c_str());
  rmdir(dir.c_str());
}

// The counterpart of SameClassTwice: the class is A again, but root/x and root/y do not overlap,
// so both entries stand, even with different providers. No blank line is needed between stanzas.
TEST(Registration, SameClassInOtherNamespacesIsFine) {
  const auto classes = registrationOf(std::string(kStanza) +
                                      "[A]\nprovider: Q\nlocation: M\n"
                                      "type: method\nnamespace: root/y\n");
  EXPECT_EQ(classes.size(), 2u);
}

}  // namespace
}  // namespace cimom::test
