// Reading class definitions: the MOF subset, resolution and its errors.
#include "cimom/MofReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace cimom::test {
namespace {

using ::testing::HasSubstr;

// Reads one text and resolves it. The name "inline.mof" is what the error tests expect back in
// SchemaError. The reader dies on return, while the shared pointer keeps the schema alive for the
// caller.
std::shared_ptr<const Schema> schemaOf(const std::string& mof) {
  MofReader reader;
  reader.readText(mof, "inline.mof");
  return reader.schema();
}

// The base for the other overloads. schemaTypeName() already includes the array mark and the
// reference class, as in "string[]" or "V REF", so just the embedded class is added here, giving
// for instance "string[] embeds B".
std::string describe(const SchemaType& type) {
  std::string text = schemaTypeName(type);
  if (!type.embeddedInstance.empty()) text += " embeds " + type.embeddedInstance;
  return text;
}

// "string key of A", "uint32 Go([IN] uint32 D, [OUT] string[] V) of A".
std::string describe(const SchemaProperty& p) {
  // classOrigin is the class that declared the property last, so an override moves it: Id of A,
  // overridden in B, reads "string key of B" when looked up in B.
  return describe(p.type) + (p.key ? " key" : "") + " of " + p.classOrigin;
}

std::string describe(const SchemaMethod& m) {
  std::string text = describe(m.returnType) + " " + m.name + "(";
  for (size_t i = 0; i < m.parameters.size(); ++i) {
    const SchemaParameter& p = m.parameters[i];
    // A parameter with neither direction would show as "[]", so a lost default direction is
    // visible in the text instead of passing as IN.
    const std::string direction = p.in && p.out ? "IN, OUT" : p.in ? "IN" : p.out ? "OUT" : "";
    // The separator goes before each parameter except the first. Two parameters give "[IN] uint32
    // D, [OUT] string[] V", and none gives "()".
    text += (i ? ", [" : "[") + direction + "] " + describe(p.type) + " " + p.name;
  }
  return text + ") of " + m.classOrigin;
}

// "association indication abstract : Super", the flags a class has.
std::string describe(const SchemaClass& c) {
  // The flags come out in this fixed order whatever their order in the MOF text. Each one adds a
  // trailing space, which the loop at the end trims when no superclass follows: "indication
  // abstract " becomes "indication abstract". A plain class without a superclass gives an empty
  // string.
  std::string text;
  if (c.association) text += "association ";
  if (c.indication) text += "indication ";
  if (c.abstract) text += "abstract ";
  if (c.superclass) text += ": " + c.superclass->name;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// One MOF text that must be accepted, and one thing to look up in the result. The name becomes
// part of the test's name, so it must be unique in its suite and made of letters and digits.
struct Good {
  const char* name;
  const char* mof;
  const char* ns;
  const char* className;
  const char* feature;  // a property, "Method()", or "" for the class itself
  const char* expected;
};

class GoodMof : public ::testing::TestWithParam<Good> {};

// Finds the class, then picks the describe() overload by the form of the feature. The texts are
// compared whole, so an extra key mark or a wrong origin class fails as well.
TEST_P(GoodMof, Reads) {
  const Good& c = GetParam();
  // Declared outside the macro because ASSERT_NO_THROW runs its statement in a scope of its own.
  // It also has to outlive cls, m and p, which point into the schema.
  std::shared_ptr<const Schema> schema;
  ASSERT_NO_THROW(schema = schemaOf(c.mof)) << c.mof;
  const SchemaClass* cls = schema->find(c.ns, c.className);
  ASSERT_NE(cls, nullptr) << c.className << " in " << c.ns;
  const std::string feature = c.feature;
  // The empty case has to be tested first, since back() on an empty string is undefined.
  if (feature.empty()) {
    EXPECT_EQ(describe(*cls), c.expected);
  } else if (feature.back() == ')') {
    // Cuts off the two characters "()": "Go()" has four, so the lookup gets "Go".
    const SchemaMethod* m = cls->method(feature.substr(0, feature.size() - 2));
    ASSERT_NE(m, nullptr) << feature;
    EXPECT_EQ(describe(*m), c.expected);
  } else {
    const SchemaProperty* p = cls->property(feature);
    ASSERT_NE(p, nullptr) << feature;
    EXPECT_EQ(describe(*p), c.expected);
  }
}

// Many cases hold more than the one feature they check, and the rest of their text must merely be
// read without an error. Rules worth knowing: the size in W[4] is accepted but the type reads
// sint64[]; a parameter without a direction counts as IN, and IN(false) with OUT leaves OUT alone;
// an override inherits Key without repeating it; association and indication pass to subclasses,
// abstract does not. Lookups ignore case, so "go()" finds Go and "ROOT/CIMV2" finds the default
// namespace, while the description keeps the spelling of the declaration.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoodMof,
    ::testing::Values(
        Good{"DefaultNamespace", "class A { string Name; };", "root/cimv2", "A", "Name",
             "string of A"},
        Good{"Arrays", "class A { uint8 V[]; sint64 W[4]; };", "root/cimv2", "A", "W",
             "sint64[] of A"},
        Good{"Key", "class A { [Key] string Id; [Key(false)] string Other; };", "root/cimv2", "A",
             "Id", "string key of A"},
        Good{"KeyFalse", "class A { [Key] string Id; [Key(false)] string Other; };", "root/cimv2",
             "A", "Other", "string of A"},
        Good{"CaseInsensitive", "CLASS a { [KEY] STRING name; DateTime When; };", "ROOT/CIMV2", "A",
             "NAME", "string key of a"},
        Good{"EmbeddedInstance", "class A { [EmbeddedInstance(\"B\")] string Doc[]; };",
             "root/cimv2", "A", "Doc", "string[] embeds B of A"},
        Good{"OtherQualifiersAndDefaults",
             "[Description(\"x\" \"y\"), Version(\"2.1\")]\nclass A {\n"
             "  [Description(\"d\"), ValueMap{\"0\", \"1\"}, Values{\"Off\", \"On\"}, MaxLen(64),\n"
             "   Counter, Experimental(true), Units(null)]\n  uint16 State = 1;\n"
             "  string S = \"x\"; real32 R = 1; real64 E = -2.5e3; char16 C = 'c';\n"
             "  boolean B = false; string L[] = {\"a\", \"b\"}; uint8 N[] = {}; uint8 H = 0x1F;\n"
             "  datetime D = null; sint8 M = -3;\n};",
             "root/cimv2", "A", "State", "uint16 of A"},
        Good{"QualifierDeclarationsAndComments",
             "// a comment\n/* a longer\n   comment */\n"
             "Qualifier Key : boolean = false, Scope(property, reference),\n"
             "    Flavor(DisableOverride, ToSubclass);\n"
             "Qualifier ValueMap : string[], Scope(property, method, parameter);\n"
             "class A { string S; // to the end\n};",
             "root/cimv2", "A", "S", "string of A"},
        Good{"SuperclassDeclaredLater",
             "class B : A { string Own; };\nclass A { [Key] string Id; };", "root/cimv2", "B", "Id",
             "string key of A"},
        Good{"OverrideKeepsTheKey",
             "class A { [Key] string Id; };\n"
             "class B : A { [Override(\"Id\"), Description(\"x\")] string Id; };",
             "root/cimv2", "B", "Id", "string key of B"},
        Good{"OverrideNarrowsAReference",
             "class W {}; class V : W {};\n[Association] class L { [Key] W REF End; };\n"
             "[Association] class M : L { [Override] V REF End; };",
             "root/cimv2", "M", "End", "V REF key of M"},
        Good{"Method",
             "class A { uint32 Go([IN] uint32 D, [IN, OUT] string V[], [OUT] A REF T,\n"
             "                   string Plain, [IN(false), OUT] uint8 O); };",
             "root/cimv2", "A", "Go()",
             "uint32 Go([IN] uint32 D, [IN, OUT] string[] V, [OUT] A REF T, [IN] string Plain, "
             "[OUT] uint8 O) of A"},
        Good{"InheritedMethod", "class A { uint32 Go(); };\nclass B : A { };", "root/cimv2", "B",
             "go()", "uint32 Go() of A"},
        Good{"OverriddenMethod",
             "class A { uint32 Go(); };\n"
             "class B : A { [Override(\"Go\")] uint32 Go([IN] uint16 X); };",
             "root/cimv2", "B", "Go()", "uint32 Go([IN] uint16 X) of B"},
        Good{"EmbeddedInstanceReturn", "class A { [EmbeddedInstance(\"B\")] string Get(); };",
             "root/cimv2", "A", "Get()", "string embeds B Get() of A"},
        Good{"AssociationIsInherited", "[Association] class L {};\nclass M : L {};", "root/cimv2",
             "M", "", "association : L"},
        Good{"IndicationIsInheritedAbstractIsNot",
             "[Indication, Abstract] class E {};\nclass F : E {};", "root/cimv2", "F", "",
             "indication : E"},
        Good{"AbstractClass", "[Indication, Abstract] class E {};", "root/cimv2", "E", "",
             "indication abstract"},
        Good{"NamespacePragma",
             "#pragma namespace(\"root/nvt\")\nclass A { string X; };\n"
             "#pragma namespace (\"root/other\")\nclass A { uint8 X; };",
             "root/other", "A", "X", "uint8 of A"}),
    [](const ::testing::TestParamInfo<Good>& info) { return std::string(info.param.name); });

// Declares a scalar and an array of each listed type in a small class and compares the numeric
// type codes. The name texts used elsewhere in these tests would not show a wrong code.
TEST(MofReader, EveryTypeNameGivesItsCmpiType) {
  const struct {
    const char* name;
    CMPIType type;
  } types[] = {{"boolean", CMPI_boolean},   {"string", CMPI_string}, {"char16", CMPI_char16},
               {"datetime", CMPI_dateTime}, {"uint8", CMPI_uint8},   {"uint16", CMPI_uint16},
               {"uint32", CMPI_uint32},     {"uint64", CMPI_uint64}, {"sint8", CMPI_sint8},
               {"sint16", CMPI_sint16},     {"sint32", CMPI_sint32}, {"sint64", CMPI_sint64},
               {"real32", CMPI_real32},     {"real64", CMPI_real64}};
  for (const auto& t : types) {
    // Adds the type name to a failure message, as the checks in the loop look the same for each
    // type.
    SCOPED_TRACE(t.name);
    // For "uint8" the text is "class A { uint8 V; uint8 W[]; };".
    const auto schema = schemaOf(std::string("class A { ") + t.name + " V; " + t.name + " W[]; };");
    const SchemaClass* a = schema->find("root/cimv2", "A");
    EXPECT_EQ(a->property("V")->type.type, t.type);
    // An array type is its element type with the CMPI_ARRAY bit set. The cast brings the result of
    // the OR back to CMPIType.
    EXPECT_EQ(a->property("W")->type.type, static_cast<CMPIType>(t.type | CMPI_ARRAY));
  }
}

// The two Base classes differ in their key, which makes it visible which of them Leaf was resolved
// against.
TEST(MofReader, ClassesOfOneNameInTwoNamespacesStayApart) {
  const auto schema = schemaOf(
      "class Base { [Key] string Id; };\n"
      "#pragma namespace(\"root/nvt\")\n"
      "class Base { [Key] uint32 Number; string Extra; };\n"
      "class Leaf : Base { };\n");
  // Base in root/cimv2, and Base and Leaf in root/nvt. A table keyed by class name alone would
  // hold two.
  EXPECT_EQ(schema->size(), 3u);
  EXPECT_EQ(schema->find("root/cimv2", "Leaf"), nullptr);
  const SchemaClass* leaf = schema->find("root/nvt", "leaf");
  ASSERT_NE(leaf, nullptr);
  // Compares addresses: superclass points at the very object the schema returns from find(), not
  // at a copy.
  EXPECT_EQ(leaf->superclass, schema->find("root/nvt", "Base"));
  // Id exists only in the Base of root/cimv2 and would appear here if the superclass lookup had
  // crossed namespaces.
  EXPECT_EQ(leaf->property("Id"), nullptr);
  ASSERT_EQ(leaf->keys.size(), 1u);
  // keys holds indexes into properties, not names, and includes inherited keys: Leaf declares none
  // itself.
  EXPECT_EQ(leaf->properties[leaf->keys[0]].name, "Number");
  EXPECT_TRUE(leaf->isA("BASE"));
  // isA() looks upwards only, so a superclass is not a kind of its subclass.
  EXPECT_FALSE(schema->find("root/nvt", "Base")->isA("Leaf"));
}

// The order of properties matters because keys refers to them by index. Three levels are used so
// that an override in the middle class is seen through a further subclass.
TEST(MofReader, InheritedPropertiesComeFirstAndAnOverrideKeepsItsPlace) {
  const auto schema = schemaOf(
      "class A { [Key] string Id; string Caption; uint8 Level; };\n"
      "class B : A { string Own; [Override(\"Caption\")] string Caption; };\n"
      "class C : B { [Key] string Second; };\n");
  const SchemaClass* c = schema->find("root/cimv2", "C");
  std::vector<std::string> names;
  for (const SchemaProperty& p : c->properties) names.push_back(p.name + "@" + p.classOrigin);
  // B starts from A's list Id, Caption, Level, replaces Caption where it stands and appends Own. C
  // then appends Second. An override that removed and appended would put Caption after Level.
  EXPECT_EQ(names, (std::vector<std::string>{"Id@A", "Caption@B", "Level@A", "Own@B", "Second@C"}));
  ASSERT_EQ(c->keys.size(), 2u);
  // The key indexes of C are those of Id at 0 and Second at 4.
  EXPECT_EQ(c->properties[c->keys[1]].name, "Second");
  // Adding a key in C must not write through to the list of A, which still has Id alone.
  EXPECT_EQ(schema->find("root/cimv2", "A")->keys.size(), 1u) << "a subclass key stays its own";
}

// One MOF text that must be rejected. The line counts from 1 within the text, and the message is a
// part of the expected wording, not the whole.
struct Bad {
  const char* name;
  const char* mof;
  int line;
  const char* message;
};

class BadMof : public ::testing::TestWithParam<Bad> {};

TEST_P(BadMof, NamesFileAndLine) {
  const Bad& c = GetParam();
  try {
    schemaOf(c.mof);
    // Reached when the text was accepted. FAIL returns from the test, and an exception of another
    // type is not caught here but reported by the test framework as a failure.
    FAIL() << "no error for: " << c.mof;
  } catch (const SchemaError& e) {
    EXPECT_EQ(e.file(), "inline.mof");
    EXPECT_EQ(e.line(), c.line) << e.what();
    EXPECT_THAT(e.what(), HasSubstr("inline.mof:" + std::to_string(c.line) + ": "));
    EXPECT_THAT(e.what(), HasSubstr(c.message));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lexical, BadMof,
    ::testing::Values(
        Bad{"UnterminatedComment", "class A {};\n/* open\n\n", 2, "unterminated comment"},
        Bad{"UnterminatedString", "[Description(\"open\n)] class A {};", 1, "unterminated string"},
        Bad{"UnknownEscape", "[Description(\"a\\q\")] class A {};", 1, "unknown escape \\q"},
        Bad{"UnexpectedCharacter", "class A {\n  string @Name;\n};", 2, "unexpected character '@'"},
        Bad{"MalformedNumber", "class A { uint8 V = 12ab; };", 1, "malformed number '12ab'"},
        Bad{"HashWithoutPragma", "#include(\"x.mof\")", 1, "expected #pragma"}),
    [](const ::testing::TestParamInfo<Bad>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Syntax, BadMof,
    ::testing::Values(
        Bad{"InstanceDeclaration", "class A {};\ninstance of A { };", 2, "expected a class"},
        Bad{"UnknownType", "class A {\n  int32 Count;\n};", 2, "unknown type 'int32'"},
        Bad{"NoSemicolonAfterProperty", "class A {\n  string S\n};", 3,
            "expected ';' after the property, not '}'"},
        Bad{"NoSemicolonAfterClass", "class A {\n}\nclass B {};", 3,
            "expected ';' after the class"},
        Bad{"ClassNotClosed", "\nclass A {\n  string S;\n", 2, "class A is not closed"},
        Bad{"UnknownPragma", "#pragma locale(\"en_US\")", 1, "unknown pragma 'locale'"},
        Bad{"BadNamespace", "#pragma namespace(\"root//nvt\")", 1, "invalid namespace"},
        Bad{"QualifierFlavor", "class A { [Key : ToSubclass] string S; };", 1,
            "expected ',' or ']' between qualifiers"},
        Bad{"UnterminatedQualifierDeclaration", "\nQualifier Key : boolean = false", 2,
            "unterminated Qualifier declaration"},
        Bad{"ArrayOfReferences", "[Association] class A { A REF R[]; };", 1,
            "an array of references"},
        Bad{"MethodReturningAReference", "class A { A REF Get(); };", 1,
            "cannot return a reference"},
        Bad{"ZeroArraySize", "class A { uint8 V[0]; };", 1, "array size must be a positive number"},
        Bad{"DefaultOfTheWrongKind", "class A {\n  uint16 V = \"7\";\n};", 2,
            "default value of V does not fit its type uint16"},
        Bad{"ScalarDefaultOfAnArray", "class A { string L[] = \"a\"; };", 1,
            "default value of L does not fit its type string[]"},
        Bad{"ListElementOfTheWrongKind", "class A { boolean B[] = {true, 1}; };", 1,
            "default value of B does not fit"}),
    [](const ::testing::TestParamInfo<Bad>& info) { return std::string(info.param.name); });

// Here the syntax is right but a qualifier stands in the wrong place or carries the wrong value.
// Qualifier names are compared without regard to case, so Key and key count as a repeat, and the
// message quotes the later spelling. Override may stand without a value, as other cases show, but
// if it gives a name this must be that of the property itself: "T" on S is refused.
INSTANTIATE_TEST_SUITE_P(
    Qualifiers, BadMof,
    ::testing::Values(
        Bad{"KeyOnAClass", "[Key]\nclass A {};", 1, "qualifier Key does not apply to a class"},
        Bad{"AssociationOnAProperty", "class A {\n  [Association] string S;\n};", 2,
            "qualifier Association does not apply to a property (A.S)"},
        Bad{"InOnAProperty", "class A { [IN] string S; };", 1,
            "qualifier IN does not apply to a property"},
        Bad{"KeyOnAParameter", "class A { uint32 Go([Key] string S); };", 1,
            "qualifier Key does not apply to a parameter"},
        Bad{"KeyWithAString", "class A { [Key(\"yes\")] string S; };", 1,
            "qualifier Key takes true or false"},
        Bad{"EmbeddedInstanceWithoutAClass", "class A { [EmbeddedInstance] string S; };", 1,
            "EmbeddedInstance needs a class name"},
        Bad{"EmbeddedInstanceOnANumber", "class A {\n  [EmbeddedInstance(\"B\")] uint32 S;\n};", 2,
            "EmbeddedInstance on property A.S, which is not a string"},
        Bad{"QualifierTwice", "class A { [Key, Description(\"x\"), key] string S; };", 1,
            "qualifier key given twice"},
        Bad{"OverrideNamingAnother",
            "class A { string S; };\nclass B : A { [Override(\"T\")] string S; };", 2,
            "must name the inherited S itself"}),
    [](const ::testing::TestParamInfo<Bad>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Resolution, BadMof,
    ::testing::Values(
        Bad{"ClassTwice", "class A {};\n#pragma namespace(\"root/cimv2\")\nclass a {};", 3,
            "class a already declared in namespace root/cimv2 at inline.mof:1"},
        Bad{"PropertyTwice", "class A {\n  string S;\n  uint8 s;\n};", 3,
            "property s declared twice in class A (first at line 2)"},
        Bad{"MethodTwice", "class A {\n  uint32 Go();\n  uint32 GO();\n};", 3,
            "method GO declared twice"},
        Bad{"ParameterTwice", "class A {\n  uint32 Go(uint8 X,\n    uint8 x);\n};", 3,
            "parameter x declared twice in method A.Go"},
        Bad{"UnknownSuperclass", "class A {};\n\nclass B : C {};", 3,
            "unknown superclass C of class B in namespace root/cimv2"},
        Bad{"SuperclassInAnotherNamespace",
            "class A {};\n#pragma namespace(\"root/nvt\")\nclass B : A {};", 3,
            "unknown superclass A of class B in namespace root/nvt"},
        Bad{"UnknownRefClass", "[Association] class L {\n  [Key] Nowhere REF R;\n};", 2,
            "unknown REF class Nowhere of property L.R"},
        Bad{"UnknownRefClassOfAParameter", "class A {\n  uint32 Go([OUT] Nowhere REF R);\n};", 2,
            "unknown REF class Nowhere of parameter R of method A.Go"},
        Bad{"SuperclassCycle", "class A : C {};\nclass B : A {};\nclass C : B {};", 1,
            "class A is its own superclass"},
        Bad{"ReferenceOutsideAnAssociation", "class A {\n  A REF Self;\n};", 2,
            "reference A.Self in a class that is not an association"},
        Bad{"RedeclaredWithoutOverride", "class A { string S; };\nclass B : A {\n  string S;\n};",
            3, "property B.S redeclares the property of A without Override"},
        Bad{"MethodRedeclaredWithoutOverride",
            "class A { uint32 Go(); };\nclass B : A { uint32 Go(); };", 2,
            "method B.Go redeclares the method of A without Override"},
        Bad{"OverrideOfNothing", "class A { };\nclass B : A { [Override] string S; };", 2,
            "property B.S has Override, but no superclass declares S"},
        Bad{"OverrideChangingTheType",
            "class A { string S; };\nclass B : A { [Override] uint8 S; };", 2,
            "property B.S overrides string with uint8"},
        Bad{"OverrideWideningAReference",
            "class W {}; class V : W {};\n[Association] class L { V REF End; };\n"
            "[Association] class M : L { [Override] W REF End; };",
            3, "property M.End overrides V REF with W REF"},
        Bad{"KeyArray", "class A { [Key] string Ids[]; };", 1, "key property A.Ids is an array"}),
    [](const ::testing::TestParamInfo<Bad>& info) { return std::string(info.param.name); });

// A directory of MOF files written by the test, removed with it.
class MofFiles : public ::testing::Test {
 protected:
  // The process id and the test name keep parallel runs and the tests of this fixture apart.
  // uniqueName() is static and can therefore be called here, before the members exist.
  MofFiles() : _dir(::testing::TempDir() + "mof-" + std::to_string(getpid()) + "-" + uniqueName()) {
    // The parent comes first, as mkdir creates one level at a time.
    mkdir(_dir.c_str(), 0700);
    mkdir((_dir + "/sub").c_str(), 0700);
  }
  // rmdir removes empty directories only, so the order is files, then sub, then the directory
  // itself. A file created without write() would be missing from _files and leave the directory
  // behind.
  ~MofFiles() override {
    for (const auto& f : _files) std::remove(f.c_str());
    rmdir((_dir + "/sub").c_str());
    rmdir(_dir.c_str());
  }

  // Takes a name below the test directory, such as "sub/a.mof", and returns the full path. The
  // unnamed stream is destroyed at the end of its statement, which closes the file, so a reader
  // can open it as soon as the path is returned.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = _dir + "/" + name;
    std::ofstream(path) << text;
    _files.push_back(path);
    return path;
  }

 private:
  // Valid from the fixture's constructor because the framework sets the current test before it
  // builds the fixture.
  static std::string uniqueName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
  }
  std::string _dir;
  std::vector<std::string> _files;
};

// Three files deep: main.mof includes sub/a.mof, which includes b.mof. The last name has no
// directory and is found because it is taken relative to sub, where the including file lies.
TEST_F(MofFiles, IncludesReadRelativeToTheIncludingFileInItsNamespace) {
  write("sub/b.mof", "class B { string X; };\n");
  write("sub/a.mof",
        "#pragma include(\"b.mof\")\nclass A : B { };\n"
        "#pragma namespace(\"root/inner\")\nclass Inner { };\n");
  const std::string main = write("main.mof",
                                 "#pragma namespace(\"root/nvt\")\n"
                                 "#pragma include(\"sub/a.mof\")\n"
                                 "class After : A { };\n");
  MofReader reader;
  reader.readFile(main);
  const auto schema = reader.schema();
  // B's own file names no namespace, so root/nvt has reached it from main.mof through two
  // includes.
  EXPECT_NE(schema->find("root/nvt", "B"), nullptr) << "the includer's namespace carries in";
  EXPECT_NE(schema->find("root/inner", "Inner"), nullptr);
  const SchemaClass* after = schema->find("root/nvt", "After");
  ASSERT_NE(after, nullptr) << "a namespace set in an included file ends with it";
  // X is declared in B and arrives through A, so the whole chain across the three files was
  // resolved.
  EXPECT_NE(after->property("X"), nullptr);
}

TEST_F(MofFiles, FilesReadInOrderShareOneSchema) {
  const std::string first = write("first.mof", "class Base { [Key] string Id; };\n");
  const std::string second = write("second.mof", "class Leaf : Base { };\n");
  // The subclass's file is read before the one with its superclass, on purpose. Resolving while
  // reading would fail on Leaf with an unknown superclass.
  const auto schema = readSchema({second, first});
  EXPECT_TRUE(schema->find("root/cimv2", "Leaf")->isA("Base"))
      << "superclasses resolve after every file is read";
  EXPECT_EQ(schema->find("root/cimv2", "Leaf")->keys.size(), 1u);
}

TEST_F(MofFiles, ErrorsNameTheFileTheyAreIn) {
  write("sub/broken.mof", "class A {\n  strin S;\n};\n");
  const std::string main = write("main.mof", "class Ok {};\n#pragma include(\"sub/broken.mof\")\n");
  try {
    readSchema({main});
    FAIL() << "no error";
  } catch (const SchemaError& e) {
    EXPECT_THAT(e.file(), HasSubstr("sub/broken.mof"));
    EXPECT_EQ(e.line(), 2);
    EXPECT_THAT(e.what(), HasSubstr("unknown type 'strin'"));
  }
}

TEST_F(MofFiles, MissingAndCyclicIncludesAreErrorsAtThePragma) {
  const std::string missing =
      write("missing.mof", "class A {};\n\n#pragma include(\"none.mof\")\n");
  try {
    readSchema({missing});
    FAIL() << "no error";
  } catch (const SchemaError& e) {
    // The missing file has no lines of its own to point at, so the error belongs to the file that
    // asked for it.
    EXPECT_EQ(e.file(), missing);
    EXPECT_EQ(e.line(), 3);
    EXPECT_THAT(e.what(), HasSubstr("cannot open included file 'none.mof'"));
  }
  // The name is relative to sub, so it leads back to cycle.mof by another spelling of its path.
  // The check for files being read must recognise both as the same file.
  write("sub/loop.mof", "#pragma include(\"../cycle.mof\")\n");
  const std::string cycle = write("cycle.mof", "\n#pragma include(\"sub/loop.mof\")\n");
  try {
    readSchema({cycle});
    FAIL() << "no error";
  } catch (const SchemaError& e) {
    EXPECT_THAT(e.file(), HasSubstr("sub/loop.mof"));
    EXPECT_EQ(e.line(), 1);
    EXPECT_THAT(e.what(), HasSubstr("'../cycle.mof' is already being read"));
  }
}

TEST(MofReader, AnUnreadableFileIsAnErrorAtLineZero) {
  try {
    readSchema({"/nonexistent/classes.mof"});
    FAIL() << "no error";
  } catch (const SchemaError& e) {
    EXPECT_EQ(e.file(), "/nonexistent/classes.mof");
    EXPECT_EQ(e.line(), 0);
    EXPECT_THAT(e.what(), HasSubstr("cannot open class definition file"));
  }
}

}  // namespace
}  // namespace cimom::test
