// Checks of answers against class definitions: each violation and the forms that pass,
// on objects made through the broker's own CMPI calls.
#include "cimom/Broker.h"
#include "cimom/MofReader.h"
#include "cimom/SchemaCheck.h"
#include "cimom/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace cimom::test {
namespace {

using ::testing::HasSubstr;

// The classes are chosen to differ in one respect at a time. TST_Widget exists in both namespaces
// but TST_Gadget only in root/test, which shows whether the namespace is honoured. TST_Other has
// the same key as TST_Widget without being related to it, so only the class can make a reference
// to it wrong. TST_Alert declares a key that the indication cases leave unset, and TST_Plain is an
// ordinary class beside it.
const char kClasses[] = R"(
#pragma namespace("root/test")
class TST_Doc { [Key] string Id; };
class TST_Widget {
  [Key] string Name;
  uint16 Size;
  string Tags[];
  datetime Created;
  string Description;
  [EmbeddedInstance("TST_Doc")] string Doc;
  [EmbeddedInstance("TST_Doc")] string Docs[];
  uint32 Resize([IN] uint16 Size, [OUT] uint16 Previous, [IN, OUT] string Log[],
                [OUT] TST_Widget REF Copy, [OUT, EmbeddedInstance("TST_Doc")] string Receipt);
};
class TST_Gadget : TST_Widget { boolean Shiny; };
class TST_Other { [Key] string Name; };
[Association] class TST_Link {
  [Key] TST_Widget REF Left;
  [Key] TST_Widget REF Right;
};

#pragma namespace("root/nvt")
class TST_Widget { [Key] string Name; };
class TST_Plain { string Id; };
[Indication] class TST_Alert { [Key] string Origin; string Id; uint32 Count; };
class TST_AlertChild : TST_Alert { string Extra; };
)";

// The text is parsed once, on first use, and the result is shared by the tests. The static pointer
// keeps the schema alive after the reader is gone, so the returned reference stays valid; tests
// may only read it.
const Schema& schema() {
  static const std::shared_ptr<const Schema> s = [] {
    MofReader reader;
    reader.readText(kClasses, "check.mof");
    return reader.schema();
  }();
  return *s;
}

// Knows the type names that may follow "null:" in a case. A name outside the table marks the test
// as failed and continues with CMPI_null, so a new kind of typed null needs an entry here.
CMPIType typeNamed(const std::string& name) {
  static const struct {
    const char* name;
    CMPIType type;
  } types[] = {{"null", CMPI_null},     {"string", CMPI_string}, {"string[]", CMPI_stringA},
               {"uint16", CMPI_uint16}, {"uint32", CMPI_uint32}, {"instance", CMPI_instance}};
  for (const auto& t : types) {
    if (name == t.name) return t.type;
  }
  ADD_FAILURE() << "no type " << name;
  return CMPI_null;
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> items;
  std::string item;
  std::istringstream in(text);
  while (std::getline(in, item, separator)) items.push_back(item);
  // Empty items between separators are kept, but getline yields nothing for an empty text or after
  // a final separator: "a||b" gives three items, "a|" gives one and an empty text gives none.
  return items;
}

// One value written NAME=TYPE:VALUE as parseTypedValue reads it, or with TYPE
// "null" (VALUE the type of the null value), "instance" (VALUE the path of an
// embedded instance) or TYPE[] (VALUE the elements, separated by '|').
struct Assigned {
  std::string name;
  CMPIValue value;
  CMPIType type = CMPI_null;
  bool null = false;
  // A null value is passed to setProperty() and addArg() as a null pointer, while its type still
  // goes along, which makes a "null uint32" possible. Otherwise the pointer leads into this
  // object, so the object has to outlive the call that uses it.
  const CMPIValue* pointer() const { return null ? nullptr : &value; }
};

Assigned assigned(const CMPIBroker* mb, const std::string& assignment) {
  // Splits at the first equals sign and at the first colon after it, so the value may contain both
  // characters itself. Left=ref:root/test:TST_Widget.Name="a" gives the name Left, the type ref
  // and everything after "ref:" as the value.
  const size_t eq = assignment.find('=');
  const size_t colon = assignment.find(':', eq);
  const std::string name = assignment.substr(0, eq);
  const std::string type = assignment.substr(eq + 1, colon - eq - 1);
  const std::string text = assignment.substr(colon + 1);
  Assigned a;
  a.name = name;
  // A null gets no value further down, yet MethodChecks copies the value whatever the state.
  // Clearing it first keeps that copy from reading an uninitialised union.
  a.value.uint64 = 0;
  if (type == "null") {
    a.null = true;
    // For a null, the text after the colon is the name of a type, not a value: "Size=null:uint32"
    // is a null that claims to be a uint32.
    a.type = typeNamed(text);
  } else if (type == "instance") {
    a.type = CMPI_instance;
    a.value.inst = mb->eft->newInstance(mb, parseObjectPath(mb, text, true), nullptr);
  } else if (type.size() > 2 && type.compare(type.size() - 2, 2, "[]") == 0) {
    const std::string element = type.substr(0, type.size() - 2);
    const std::vector<std::string> items = split(text, '|');
    std::vector<Assigned> values;
    // Each element goes through this function again under the dummy name e, which is then ignored:
    // "string[]:red|small" becomes "e=string:red" and "e=string:small".
    for (const auto& item : items) values.push_back(assigned(mb, "e=" + element + ":" + item));
    // The elements share one type, so the first one supplies the type of the array. A list of
    // anything but instances therefore needs at least one element.
    const CMPIType elementType = element == "instance" ? CMPI_instance : values.front().type;
    CMPIArray* array =
        mb->eft->newArray(mb, static_cast<CMPICount>(values.size()), elementType, nullptr);
    for (size_t i = 0; i < values.size(); ++i) {
      array->ft->setElementAt(array, static_cast<CMPICount>(i), &values[i].value, elementType);
    }
    // CMPI marks an array by adding a flag to the type of its elements, so string with CMPI_ARRAY
    // is the type written string[] in the cases.
    a.type = static_cast<CMPIType>(elementType | CMPI_ARRAY);
    a.value.array = array;
  } else {
    // The whole assignment is passed on, not just the value, because parseTypedValue() splits name
    // and type for itself.
    const TypedValue tv = parseTypedValue(mb, assignment);
    a.type = tv.data.type;
    a.value = tv.data.value;
  }
  return a;
}

class SchemaChecks : public ::testing::Test {
 protected:
  // The order of these members matters. The broker is constructed first because the scope and mb
  // come after it and mb is taken from it; destruction runs the other way, so the scope ends while
  // the broker still exists.
  Broker broker;
  CallScope scope;  // what a test makes
  const CMPIBroker* mb = broker.cmpi();
  SchemaCheck check{schema()};

  // Builds an instance from a path and NAME=TYPE:VALUE texts. Keys in the path do not count as set
  // properties, so the cases set Name once more among the properties. KeyNotSet rests on this: its
  // path says Name="a", and the key is still reported as not set.
  CMPIInstance* instance(const std::string& path, const std::vector<std::string>& properties) {
    CMPIInstance* inst = mb->eft->newInstance(mb, parseObjectPath(mb, path, false), nullptr);
    for (const auto& p : properties) {
      const Assigned a = assigned(mb, p);
      // Setting must succeed even for undeclared names and wrong types. The violations have to get
      // into the instance, so that it is the schema check that finds them and not the broker.
      EXPECT_EQ(inst->ft->setProperty(inst, a.name.c_str(), a.pointer(), a.type).rc, CMPI_RC_OK)
          << p;
    }
    return inst;
  }

  // An empty verdict means the object passed; otherwise the verdict holds a code and a message.
  // For an expected CMPI_RC_OK the message of the case is not looked at, and for a violation it
  // may be just a part of the real one.
  static void expect(const SchemaVerdict& verdict, CMPIrc rc, const char* message) {
    if (rc == CMPI_RC_OK) {
      EXPECT_FALSE(verdict) << verdict->message;
      return;
    }
    // Stops before the verdict is dereferenced below. ASSERT leaves only this function, not the
    // calling test, and it needs a function returning void.
    ASSERT_TRUE(verdict) << "passed";
    EXPECT_EQ(verdict->rc, rc) << rcName(verdict->rc) << ": " << verdict->message;
    EXPECT_THAT(verdict->message, HasSubstr(message));
  }
};

// Serves both the instance and the indication checks, which differ in the check they call and in
// the namespace they assume.
struct InstanceCase {
  const char* name;
  const char* path;
  // NAME=TYPE:VALUE texts, set in this order by instance().
  std::vector<std::string> properties;
  CMPIrc rc;
  const char* message;
};

class InstanceChecks : public SchemaChecks, public ::testing::WithParamInterface<InstanceCase> {};

TEST_P(InstanceChecks, Check) {
  const InstanceCase& c = GetParam();
  // The namespace argument stands in where the path names none: TST_Widget alone is looked up in
  // root/test. A path with its own namespace keeps it, which is how TST_Gadget in root/nvt comes
  // to be refused.
  expect(check.instance(instance(c.path, c.properties), "root/test"), c.rc, c.message);
}

const char kWidget[] = "root/test:TST_Widget.Name=\"a\"";
const char kDoc[] = "root/test:TST_Doc.Id=\"d\"";
// Has no keys, because the instance check looks for them among the properties; the cases supply
// Left and Right there.
const char kLink[] = "root/test:TST_Link";

// These cases mark how far the check is lenient. A property for an embedded instance takes an
// instance or a string, alone or in an array. A null may carry the declared type or no type.
// Properties other than keys may be absent, and letter case does not matter in names of
// namespaces, classes or properties. A reference may name a subclass, may omit its namespace,
// which is then root/test, and may point into another namespace that declares the class.
INSTANTIATE_TEST_SUITE_P(
    Passing, InstanceChecks,
    ::testing::Values(
        InstanceCase{"EveryProperty",
                     kWidget,
                     {"Name=string:a", "Size=uint16:7", "Tags=string[]:red|small",
                      "Created=datetime:20240102030405.000000+000", "Description=string:x",
                      std::string("Doc=instance:") + kDoc, std::string("Docs=instance[]:") + kDoc},
                     CMPI_RC_OK,
                     ""},
        InstanceCase{"OnlyTheKey", kWidget, {"Name=string:a"}, CMPI_RC_OK, ""},
        InstanceCase{"NamesIgnoreCase",
                     "root/TEST:tst_widget.Name=\"a\"",
                     {"name=string:a", "SIZE=uint16:7"},
                     CMPI_RC_OK,
                     ""},
        InstanceCase{"EmbeddedInstanceAsText",
                     kWidget,
                     {"Name=string:a", "Doc=string:<doc/>", "Docs=string[]:<doc/>"},
                     CMPI_RC_OK,
                     ""},
        InstanceCase{"NullsOfTheDeclaredType",
                     kWidget,
                     {"Name=string:a", "Description=null:string", "Tags=null:string[]"},
                     CMPI_RC_OK,
                     ""},
        InstanceCase{
            "NullOfNoType", kWidget, {"Name=string:a", "Description=null:null"}, CMPI_RC_OK, ""},
        InstanceCase{"InheritedAndOwnProperties",
                     "root/test:TST_Gadget.Name=\"g\"",
                     {"Name=string:g", "Size=uint16:1", "Shiny=boolean:true"},
                     CMPI_RC_OK,
                     ""},
        InstanceCase{"PathWithoutNamespace", "TST_Widget", {"Name=string:a"}, CMPI_RC_OK, ""},
        InstanceCase{"ReferencesToTheClassAndASubclass",
                     kLink,
                     {"Left=ref:root/test:TST_Widget.Name=\"a\"",
                      "Right=ref:root/test:TST_Gadget.Name=\"g\""},
                     CMPI_RC_OK,
                     ""},
        InstanceCase{"ReferencesWithoutAndInAnotherNamespace",
                     kLink,
                     {"Left=ref:TST_Widget.Name=\"a\"", "Right=ref:root/nvt:TST_Widget.Name=\"n\""},
                     CMPI_RC_OK,
                     ""}),
    [](const ::testing::TestParamInfo<InstanceCase>& info) {
      // The name of the row becomes the end of the test's name, so it has to be unique within its
      // list and may contain only letters, digits and underscores.
      return std::string(info.param.name);
    });

// Each kind of violation has its own code: INVALID_CLASS for an undeclared class, also one named
// by a reference, NO_SUCH_PROPERTY for an undeclared property, TYPE_MISMATCH for a wrong type or
// an unrelated class, and FAILED for a key that is missing or null. Where two apply, what is set
// is judged before what is missing: the cases that set only a bad Left expect the error about
// Left, although the key Right is absent too.
INSTANTIATE_TEST_SUITE_P(
    Violations, InstanceChecks,
    ::testing::Values(
        InstanceCase{"UndeclaredClass",
                     "root/test:TST_Nothing",
                     {"Name=string:a"},
                     CMPI_RC_ERR_INVALID_CLASS,
                     "class TST_Nothing is not declared in namespace root/test"},
        InstanceCase{"ClassOfAnotherNamespace",
                     "root/nvt:TST_Gadget",
                     {"Name=string:a"},
                     CMPI_RC_ERR_INVALID_CLASS,
                     "class TST_Gadget is not declared in namespace root/nvt"},
        InstanceCase{"UndeclaredProperty",
                     kWidget,
                     {"Name=string:a", "Colour=string:red"},
                     CMPI_RC_ERR_NO_SUCH_PROPERTY,
                     "property Colour of TST_Widget is not declared"},
        InstanceCase{"PropertyOfASubclass",
                     kWidget,
                     {"Name=string:a", "Shiny=boolean:true"},
                     CMPI_RC_ERR_NO_SUCH_PROPERTY,
                     "property Shiny of TST_Widget"},
        InstanceCase{"OtherInteger",
                     kWidget,
                     {"Name=string:a", "Size=uint32:7"},
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Widget.Size is uint32, declared uint16"},
        InstanceCase{"StringForADatetime",
                     kWidget,
                     {"Name=string:a", "Created=string:20240102030405.000000+000"},
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Widget.Created is string, declared datetime"},
        InstanceCase{"ScalarForAnArray",
                     kWidget,
                     {"Name=string:a", "Tags=string:red"},
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Widget.Tags is string, declared string[]"},
        InstanceCase{"ArrayForAScalar",
                     kWidget,
                     {"Name=string:a", "Description=string[]:x"},
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Widget.Description is string[], declared string"},
        InstanceCase{"NullOfAnotherType",
                     kWidget,
                     {"Name=string:a", "Size=null:uint32"},
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Widget.Size is a null uint32, declared uint16"},
        InstanceCase{"InstanceInAPlainString",
                     kWidget,
                     {"Name=string:a", std::string("Description=instance:") + kDoc},
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Widget.Description is instance, declared string"},
        InstanceCase{"KeyNotSet",
                     kWidget,
                     {"Size=uint16:7"},
                     CMPI_RC_ERR_FAILED,
                     "key TST_Widget.Name is not set"},
        InstanceCase{"KeyNull",
                     kWidget,
                     {"Name=null:string"},
                     CMPI_RC_ERR_FAILED,
                     "key TST_Widget.Name is null"},
        InstanceCase{"InheritedKeyNotSet",
                     "root/test:TST_Gadget",
                     {"Shiny=boolean:true"},
                     CMPI_RC_ERR_FAILED,
                     "key TST_Gadget.Name is not set"},
        InstanceCase{"ReferenceToAnUndeclaredClass",
                     kLink,
                     {"Left=ref:root/test:TST_Nothing.Name=\"a\"",
                      "Right=ref:root/test:TST_Widget.Name=\"b\""},
                     CMPI_RC_ERR_INVALID_CLASS,
                     "property TST_Link.Left names TST_Nothing, which is not declared in "
                     "namespace root/test"},
        InstanceCase{"ReferenceToAnotherClass",
                     kLink,
                     {"Left=ref:root/test:TST_Widget.Name=\"a\"", "Right=ref:TST_Other.Name=\"o\""},
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Link.Right names TST_Other in root/test, which is not a "
                     "TST_Widget"},
        InstanceCase{"ReferenceIntoANamespaceWithoutTheClass",
                     kLink,
                     {"Left=ref:root/other:TST_Widget.Name=\"a\""},
                     CMPI_RC_ERR_INVALID_CLASS,
                     "names TST_Widget, which is not declared in namespace root/other"},
        InstanceCase{"StringForAReference",
                     kLink,
                     {"Left=string:root/test:TST_Widget.Name=\"a\""},
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Link.Left is string, declared TST_Widget REF"}),
    [](const ::testing::TestParamInfo<InstanceCase>& info) {
      return std::string(info.param.name);
    });

// One path to be judged on its own, without an instance, so the keys here are those written in the
// path.
struct PathCase {
  const char* name;
  const char* path;
  CMPIrc rc;
  const char* message;
};

class PathChecks : public SchemaChecks, public ::testing::WithParamInterface<PathCase> {};

TEST_P(PathChecks, Check) {
  const PathCase& c = GetParam();
  // The path is parsed without any check against the schema having been made, so wrong keys arrive
  // here intact. The last argument again supplies the namespace for paths that name none.
  expect(check.objectPath(parseObjectPath(mb, c.path, false), "root/test"), c.rc, c.message);
}

// A path must hold every key of its class and nothing else. Size is declared but is no key, which
// gives FAILED, whereas the unknown Colour gives NO_SUCH_PROPERTY. The message for a key of the
// wrong type is matched only from the comma on, leaving open which type the parser gave to the
// number 7. A reference key without a namespace is resolved in root/test, as the last message
// shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathChecks,
    ::testing::Values(
        PathCase{"Widget", kWidget, CMPI_RC_OK, ""},
        PathCase{"KeyNameIgnoresCase", "root/test:TST_Widget.NAME=\"a\"", CMPI_RC_OK, ""},
        PathCase{"WithoutNamespace", "TST_Gadget.Name=\"g\"", CMPI_RC_OK, ""},
        PathCase{"ReferenceKeys",
                 "root/test:TST_Link.Left=\"root/test:TST_Widget.Name=\\\"a\\\"\","
                 "Right=\"TST_Gadget.Name=\\\"g\\\"\"",
                 CMPI_RC_OK, ""},
        PathCase{"UndeclaredClass", "root/test:TST_Nothing.Name=\"a\"", CMPI_RC_ERR_INVALID_CLASS,
                 "class TST_Nothing is not declared in namespace root/test"},
        PathCase{"NoKey", "root/test:TST_Widget", CMPI_RC_ERR_FAILED,
                 "the path of TST_Widget has no key Name"},
        PathCase{"OneKeyOfTwo", "root/test:TST_Link.Left=\"root/test:TST_Widget.Name=\\\"a\\\"\"",
                 CMPI_RC_ERR_FAILED, "the path of TST_Link has no key Right"},
        PathCase{"UndeclaredKey", "root/test:TST_Widget.Name=\"a\",Colour=\"red\"",
                 CMPI_RC_ERR_NO_SUCH_PROPERTY,
                 "key Colour of the path of TST_Widget is not a declared property"},
        PathCase{"PropertyThatIsNoKey", "root/test:TST_Widget.Name=\"a\",Size=7",
                 CMPI_RC_ERR_FAILED, "property TST_Widget.Size is in the path but is not a key"},
        PathCase{"KeyOfTheWrongType", "root/test:TST_Widget.Name=7", CMPI_RC_ERR_TYPE_MISMATCH,
                 ", declared string"},
        PathCase{"ReferenceKeyToAnotherClass",
                 "root/test:TST_Link.Left=\"TST_Other.Name=\\\"o\\\"\","
                 "Right=\"TST_Widget.Name=\\\"a\\\"\"",
                 CMPI_RC_ERR_TYPE_MISMATCH,
                 "key TST_Link.Left names TST_Other in root/test, which is not a TST_Widget"}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// One finished method call as the check sees it: the values returned and the out-arguments, with
// the verdict expected for them.
struct MethodCase {
  const char* name;
  const char* className;
  const char* method;
  // The names in these texts, such as r and s, are needed only by the notation; the test passes on
  // the type, the null state and the value.
  std::vector<std::string> returned;  // what returnData got, in order
  // Here the names count: each one is looked up among the parameters of the method.
  std::vector<std::string> out;
  CMPIrc rc;
  const char* message;
};

class MethodChecks : public SchemaChecks, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(MethodChecks, Check) {
  const MethodCase& c = GetParam();
  std::vector<CMPIData> returned;
  for (const auto& r : c.returned) {
    const Assigned a = assigned(mb, r);
    CMPIData d;
    d.type = a.type;
    // A returned value has no pointer that could be null, so a null is carried by the state,
    // unlike in addArg() below.
    d.state = a.null ? CMPI_nullValue : CMPI_goodValue;
    d.value = a.value;
    returned.push_back(d);
  }
  CMPIArgs* out = mb->eft->newArgs(mb, nullptr);
  for (const auto& o : c.out) {
    const Assigned a = assigned(mb, o);
    // The argument list has to accept undeclared names and wrong types, or the cases would fail
    // here and never reach the check.
    ASSERT_EQ(out->ft->addArg(out, a.name.c_str(), a.pointer(), a.type).rc, CMPI_RC_OK) << o;
  }
  expect(check.methodResult("root/test", c.className, c.method, returned, out), c.rc, c.message);
  // Before the call, only an undeclared class or method is refused.
  const bool undeclared = c.rc == CMPI_RC_ERR_INVALID_CLASS || c.rc == CMPI_RC_ERR_METHOD_NOT_FOUND;
  // The check before the call knows neither results nor out-arguments. For OtherReturnType,
  // methodResult() reports a mismatch while methodCall() must pass; for UndeclaredMethod both give
  // the same code and message.
  expect(check.methodCall("root/test", c.className, c.method), undeclared ? c.rc : CMPI_RC_OK,
         undeclared ? c.message : "");
}

// Absence is no violation: a call that returns nothing and sets no out-argument passes, and so
// does a null without a type. Every returned value is compared with the return type, not just the
// first, so a string after a correct uint32 is refused. A subclass finds the method of its base
// class, with letter case ignored. An argument that is no parameter and one that is only an IN
// parameter share the code INVALID_PARAMETER and differ in the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, MethodChecks,
    ::testing::Values(
        MethodCase{
            "EveryOutParameter",
            "TST_Widget",
            "Resize",
            {"r=uint32:0"},
            {"Previous=uint16:3", "Log=string[]:a|b", "Copy=ref:root/test:TST_Gadget.Name=\"g\"",
             std::string("Receipt=instance:") + kDoc},
            CMPI_RC_OK,
            ""},
        MethodCase{"NothingReturned", "TST_Widget", "Resize", {}, {}, CMPI_RC_OK, ""},
        MethodCase{"NullReturned", "TST_Widget", "Resize", {"r=null:null"}, {}, CMPI_RC_OK, ""},
        MethodCase{"InheritedByASubclass",
                   "tst_gadget",
                   "RESIZE",
                   {"r=uint32:1"},
                   {"previous=uint16:1"},
                   CMPI_RC_OK,
                   ""},
        MethodCase{"UndeclaredClass",
                   "TST_Nothing",
                   "Resize",
                   {},
                   {},
                   CMPI_RC_ERR_INVALID_CLASS,
                   "class TST_Nothing is not declared in namespace root/test"},
        MethodCase{"UndeclaredMethod",
                   "TST_Widget",
                   "Grow",
                   {},
                   {},
                   CMPI_RC_ERR_METHOD_NOT_FOUND,
                   "method TST_Widget.Grow is not declared"},
        MethodCase{"OtherReturnType",
                   "TST_Widget",
                   "Resize",
                   {"r=uint16:0"},
                   {},
                   CMPI_RC_ERR_TYPE_MISMATCH,
                   "the return value of TST_Widget.Resize is uint16, declared uint32"},
        MethodCase{"SecondValueOfAnotherType",
                   "TST_Widget",
                   "Resize",
                   {"r=uint32:0", "s=string:x"},
                   {},
                   CMPI_RC_ERR_TYPE_MISMATCH,
                   "the return value of TST_Widget.Resize is string"},
        MethodCase{"UndeclaredOutArgument",
                   "TST_Widget",
                   "Resize",
                   {},
                   {"Extra=uint8:1"},
                   CMPI_RC_ERR_INVALID_PARAMETER,
                   "out-argument Extra of TST_Widget.Resize is not a declared parameter"},
        MethodCase{"InParameterSentBack",
                   "TST_Widget",
                   "Resize",
                   {},
                   {"Size=uint16:1"},
                   CMPI_RC_ERR_INVALID_PARAMETER,
                   "out-argument Size of TST_Widget.Resize is not an OUT parameter"},
        MethodCase{"OutArgumentOfAnotherType",
                   "TST_Widget",
                   "Resize",
                   {},
                   {"Previous=uint32:3"},
                   CMPI_RC_ERR_TYPE_MISMATCH,
                   "out-argument TST_Widget.Resize(Previous) is uint32, declared uint16"},
        MethodCase{"OutReferenceToAnotherClass",
                   "TST_Widget",
                   "Resize",
                   {},
                   {"Copy=ref:root/test:TST_Other.Name=\"o\""},
                   CMPI_RC_ERR_TYPE_MISMATCH,
                   "out-argument TST_Widget.Resize(Copy) names TST_Other in root/test, which is "
                   "not a TST_Widget"}),
    [](const ::testing::TestParamInfo<MethodCase>& info) { return std::string(info.param.name); });

class IndicationChecks : public SchemaChecks, public ::testing::WithParamInterface<InstanceCase> {};

TEST_P(IndicationChecks, Check) {
  const InstanceCase& c = GetParam();
  // The namespace assumed for paths without one is root/nvt here, where the indication classes are
  // declared.
  expect(check.indication(instance(c.path, c.properties), "root/nvt"), c.rc, c.message);
}

// Indications are judged like instances with two differences. Keys are not required: the cases
// leave Origin unset, and NoKeyNeeded passes. The class must also be an indication, which
// TST_AlertChild is through its base class alone, while TST_Plain is refused with INVALID_CLASS
// although it is declared. Undeclared properties and wrong types are reported with the same codes
// as for instances.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndicationChecks,
    ::testing::Values(
        InstanceCase{
            "NoKeyNeeded", "root/nvt:TST_Alert", {"Id=string:x", "Count=uint32:1"}, CMPI_RC_OK, ""},
        InstanceCase{"Subclass",
                     "root/nvt:TST_AlertChild",
                     {"Id=string:x", "Extra=string:y"},
                     CMPI_RC_OK,
                     ""},
        InstanceCase{"PathWithoutNamespace", "TST_Alert", {"Count=uint32:1"}, CMPI_RC_OK, ""},
        InstanceCase{"NotAnIndication",
                     "root/nvt:TST_Plain",
                     {"Id=string:x"},
                     CMPI_RC_ERR_INVALID_CLASS,
                     "class TST_Plain is not an indication"},
        InstanceCase{"Undeclared",
                     "root/nvt:TST_Nothing",
                     {},
                     CMPI_RC_ERR_INVALID_CLASS,
                     "class TST_Nothing is not declared in namespace root/nvt"},
        InstanceCase{"InANamespaceWithoutTheClass",
                     "root/test:TST_Alert",
                     {},
                     CMPI_RC_ERR_INVALID_CLASS,
                     "class TST_Alert is not declared in namespace root/test"},
        InstanceCase{"UndeclaredProperty",
                     "root/nvt:TST_Alert",
                     {"Id=string:x", "Severity=uint16:2"},
                     CMPI_RC_ERR_NO_SUCH_PROPERTY,
                     "property Severity of TST_Alert is not declared"},
        InstanceCase{"OtherType",
                     "root/nvt:TST_Alert",
                     {"Count=uint16:1"},
                     CMPI_RC_ERR_TYPE_MISMATCH,
                     "property TST_Alert.Count is uint16, declared uint32"}),
    [](const ::testing::TestParamInfo<InstanceCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(SchemaChecks, AnInstanceFilteredByAPropertyListStillNeedsItsKeys) {
  // Name is set here, so the missing key reported below can only come from the property filter.
  CMPIInstance* inst = instance(kWidget, {"Name=string:a", "Size=uint16:7"});
  // Both lists end with a null pointer. The first names the properties to keep and the second the
  // keys to keep, so noKeys holds nothing but the terminator.
  const char* onlySize[] = {"Size", nullptr};
  const char* noKeys[] = {nullptr};
  // The filter hides Name, since neither list contains it, and the check treats a hidden key as
  // one that was not set.
  ASSERT_EQ(inst->ft->setPropertyFilter(inst, onlySize, noKeys).rc, CMPI_RC_OK);
  expect(check.instance(inst, "root/test"), CMPI_RC_ERR_FAILED, "key TST_Widget.Name is not set");
  const char* nameKey[] = {"Name", nullptr};
  // Starts from a fresh instance, because the first one already carries a filter. With Name in the
  // key list it stays visible although the property list names only Size, and the check passes.
  CMPIInstance* keyed = instance(kWidget, {"Name=string:a", "Size=uint16:7"});
  ASSERT_EQ(keyed->ft->setPropertyFilter(keyed, onlySize, nameKey).rc, CMPI_RC_OK);
  expect(check.instance(keyed, "root/test"), CMPI_RC_OK, "");
}

}  // namespace
}  // namespace cimom::test
