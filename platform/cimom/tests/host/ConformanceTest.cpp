// Values in every form a provider hands them over (TST_Forms of the test
// provider), read back through the object manager as clients of a strict
// object manager see them: texts intact, types as declared, nulls typed, keys
// marked as keys, and array elements of another type refused.
#include "TestSupport.h"

#include <cmpimacs.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <ostream>

namespace cimom::test {
namespace {

// These texts serve both as request paths and as the expected output of pathTexts, so they must
// keep the exact form in which paths are printed.
constexpr const char* kFull = "root/test:TST_Forms.Name=\"full\"";
constexpr const char* kEmpty = "root/test:TST_Forms.Name=\"empty\"";

// The name of a type; unlike typeName, the forms of text a provider may hand
// over are told apart from CMPI_string.
std::string typeOf(CMPIType type) {
  switch (type) {
    case CMPI_chars:
      return "chars";
    case CMPI_charsA:
      return "chars[]";
    case CMPI_charsptr:
      return "charsptr";
    default:
      return typeName(type);
  }
}

// "TYPE TEXT" of a value: the raw characters of a string, the MOF text of
// anything else, NULL for a null value.
std::string described(const CMPIData& d) {
  // Null is tested before the value is looked at, and the type stays in the text, so a null string
  // gives "string NULL" and an empty one "string " with nothing after the space.
  if (CMIsNullValue(d)) return typeOf(d.type) + " NULL";
  // A string that is not flagged null but has no string object shows as "?" instead of being
  // dereferenced.
  if (d.type == CMPI_string) return "string " + (d.value.string ? cmpiText(d.value.string) : "?");
  return typeOf(d.type) + " " + formatValue(d);
}

// Keeps an argument that is absent, "<missing>", apart from one that is there with a null value,
// such as "string NULL".
std::string describedArg(const CMPIArgs* args, const char* name) {
  CMPIStatus st = {CMPI_RC_OK, nullptr};
  const CMPIData d = CMGetArg(args, name, &st);
  return st.rc == CMPI_RC_OK ? described(d) : "<missing>";
}

// One property of TST_Forms: the type it arrives with and its text in "full".
struct FormCase {
  const char* property;
  CMPIType type;      // CMPI_chars and CMPI_charsptr values arrive as CMPI_string
  const char* value;  // MOF text
};

// A property added to TST_Forms needs a row here, or EveryPropertyOfTheFormsIsInTheTable fails.
// The integers sit at a limit of their type, so a lost byte or a wrong sign shows:
// 18446744073709551615 read as signed would print -1. The UTF-8 literal is split before its "e"
// because a hex escape takes in every hex digit that follows, and \x9fe would be one escape.
const FormCase kForms[] = {
    {"Chars", CMPI_string, R"("plain \"chars\"\n")"},
    {"BrokerString", CMPI_string, R"("made by the broker")"},
    {"CharsPtr", CMPI_string, R"("handed over by pointer")"},
    {"EmptyChars", CMPI_string, R"("")"},
    {"Strings", CMPI_stringA,
     "{\"first\", \"\", \"with \\\"quotes\\\" and \\\\ and gr\xc3\xbc\xc3\x9f"
     "e\"}"},
    {"Flag", CMPI_boolean, "true"},
    {"Letter", CMPI_char16, "65"},
    {"U8", CMPI_uint8, "255"},
    {"U16", CMPI_uint16, "65535"},
    {"U32", CMPI_uint32, "4294967295"},
    {"U64", CMPI_uint64, "18446744073709551615"},
    {"S8", CMPI_sint8, "-128"},
    {"S16", CMPI_sint16, "-32768"},
    {"S32", CMPI_sint32, "-2147483648"},
    {"S64", CMPI_sint64, "-9223372036854775808"},
    {"R32", CMPI_real32, "0.25"},
    {"R64", CMPI_real64, "-2.5e-300"},
    {"Moment", CMPI_dateTime, R"("20240229235959.123456-090")"},
    {"Widget", CMPI_ref, R"("root/test:TST_Widget.Name=\"alpha\"")"},
};

// GoogleTest finds this by argument-dependent lookup and names the property in its messages
// instead of dumping the bytes of the struct.
void PrintTo(const FormCase& c, std::ostream* os) {
  *os << c.property;
}

class Conformance : public TestHost {
 protected:
  // A clone of the instance `path` names, owned by the test.
  InstancePtr instance(const char* path) {
    // The reply ends with this function, so the caller gets a clone and not a pointer taken from
    // the reply.
    const Reply reply = om.getInstance(p(path).get());
    EXPECT_TRUE(reply.ok()) << reply.message;
    EXPECT_EQ(reply.instances().size(), 1u);
    // The expectations above do not stop the function, so a failed request ends here as nullptr,
    // which callers must check before they use the result.
    return reply.instances().empty() ? nullptr : cloneInstance(reply.instances()[0]);
  }

  // ReturnChars with in-arg Text as a broker string, or with no Text.
  MethodReply returnChars(const std::optional<std::string>& text) {
    // Stays open to the end of the function, while the argument list, string and path made through
    // the broker are in use.
    CallScope scope;
    const CMPIBroker* mb = om.broker();
    CMPIArgs* in = CMNewArgs(mb, nullptr);
    if (text) {
      CMPIString* s = CMNewString(mb, text->c_str(), nullptr);
      // CMAddArg takes the address of the value, and the value of a CMPI_string is itself a
      // pointer, hence &s and not s. With no text the argument is left out altogether, which
      // differs from passing an empty string.
      CMAddArg(in, "Text", &s, CMPI_string);
    }
    return om.invokeMethod(parseObjectPath(mb, kFull), "ReturnChars", in);
  }
};

// Each row of kForms runs through both tests below: once against the instance with values and once
// against the one with nulls.
class Forms : public Conformance, public ::testing::WithParamInterface<FormCase> {};

TEST_P(Forms, ArriveWithTheirTypeAndValue) {
  const FormCase& c = GetParam();
  const InstancePtr full = instance(kFull);
  ASSERT_NE(full, nullptr);
  CMPIStatus st = {CMPI_RC_OK, nullptr};
  const CMPIData d = CMGetProperty(full.get(), c.property, &st);
  ASSERT_EQ(st.rc, CMPI_RC_OK);
  // Comparing names makes a failure readable, and typeOf keeps the text forms apart: a value still
  // typed CMPI_chars gives "chars" and fails against "string".
  EXPECT_EQ(typeOf(d.type), typeOf(c.type));
  // An exact comparison, so a key or null flag in the state fails as well.
  EXPECT_EQ(d.state, CMPI_goodValue);
  EXPECT_EQ(formatValue(d), c.value);
}

TEST_P(Forms, NullsKeepTheirType) {
  const FormCase& c = GetParam();
  const InstancePtr empty = instance(kEmpty);
  ASSERT_NE(empty, nullptr);
  CMPIStatus st = {CMPI_RC_OK, nullptr};
  const CMPIData d = CMGetProperty(empty.get(), c.property, &st);
  ASSERT_EQ(st.rc, CMPI_RC_OK) << "a null property is still there";
  // The type has to come from the property even though there is no value to take it from.
  EXPECT_EQ(typeOf(d.type), typeOf(c.type));
  EXPECT_TRUE(CMIsNullValue(d));
}

INSTANTIATE_TEST_SUITE_P(TST_Forms, Forms, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores here, and the
                           // names must be unique within the suite.
                           return std::string(info.param.property);
                         });

TEST_F(Conformance, EveryPropertyOfTheFormsIsInTheTable) {
  for (const char* path : {kFull, kEmpty}) {
    const InstancePtr inst = instance(path);
    ASSERT_NE(inst, nullptr);
    CallScope scope;
    const CMPICount count = CMGetPropertyCount(inst.get(), nullptr);
    // The extra one is the key Name, which has no row in the table: 19 rows make 20 properties.
    EXPECT_EQ(count, std::size(kForms) + 1) << path;
    for (CMPICount i = 0; i < count; ++i) {
      CMPIString* name = nullptr;
      CMGetPropertyAt(inst.get(), i, &name, nullptr);
      const std::string text = cmpiText(name);
      const bool listed = std::any_of(std::begin(kForms), std::end(kForms),
                                      [&](const FormCase& c) { return text == c.property; });
      // The count above notices a row whose property is gone; this notices a property that has no
      // row, and names it.
      EXPECT_TRUE(listed || text == "Name") << path << ": " << text;
    }
  }
}

TEST_F(Conformance, TextsArriveByteForByte) {
  const InstancePtr full = instance(kFull);
  ASSERT_NE(full, nullptr);
  // described gives raw characters, so the quotes and the line break must be the real ones,
  // without backslashes from escaping.
  EXPECT_EQ(described(CMGetProperty(full.get(), "Chars", nullptr)), "string plain \"chars\"\n");
  EXPECT_EQ(described(CMGetProperty(full.get(), "EmptyChars", nullptr)), "string ");
  const CMPIData strings = CMGetProperty(full.get(), "Strings", nullptr);
  // value is a union, so the type is asserted before its array member is read.
  ASSERT_EQ(strings.type, CMPI_stringA);
  ASSERT_NE(strings.value.array, nullptr);
  const CMPIArray* ar = strings.value.array;
  EXPECT_EQ(CMGetArrayType(ar, nullptr), CMPI_string);
  // Asserted, not just expected, because elements 1 and 2 are read next.
  ASSERT_EQ(CMGetArrayCount(ar, nullptr), 3u);
  EXPECT_EQ(described(CMGetArrayElementAt(ar, 1, nullptr)), "string ");
  EXPECT_EQ(described(CMGetArrayElementAt(ar, 2, nullptr)),
            "string with \"quotes\" and \\ and gr\xc3\xbc\xc3\x9f"
            "e");
}

TEST_F(Conformance, KeysAddedAsCharsAreKeyStrings) {
  const Reply names = om.enumerateInstanceNames(p("root/test:TST_Forms").get());
  ASSERT_TRUE(names.ok()) << names.message;
  // ElementsAre also fixes the order: "full" comes before "empty".
  EXPECT_THAT(pathTexts(names), ::testing::ElementsAre(kFull, kEmpty));
  const Reply instances = om.enumerateInstances(p("root/test:TST_Forms").get());
  ASSERT_TRUE(instances.ok()) << instances.message;
  ASSERT_EQ(instances.instances().size(), 2u);

  CallScope scope;
  // Two paths from the names and two taken from the instances go through the same checks, so a key
  // must look alike whichever way the path was obtained.
  std::vector<const CMPIObjectPath*> paths(names.paths().begin(), names.paths().end());
  for (const CMPIInstance* inst : instances.instances())
    paths.push_back(CMGetObjectPath(inst, nullptr));
  for (const CMPIObjectPath* op : paths) {
    const std::string where = formatObjectPath(op);
    const CMPIData key = CMGetKey(op, "Name", nullptr);
    EXPECT_EQ(key.type, CMPI_string) << where;
    EXPECT_TRUE(CMIsKeyValue(key)) << where;
    EXPECT_FALSE(CMIsNullValue(key)) << where;
    CMPIString* name = nullptr;
    // Name is the sole key expected, so access by index 0 has to give the same value as access by
    // name, with the key flag set in both.
    const CMPIData first = CMGetKeyAt(op, 0, &name, nullptr);
    EXPECT_EQ(cmpiText(name), "Name") << where;
    EXPECT_TRUE(CMIsKeyValue(first)) << where;
    EXPECT_EQ(described(first), described(key)) << where;
  }

  const Reply links = om.enumerateInstanceNames(p("root/test:TST_WidgetLink").get());
  ASSERT_EQ(links.paths().size(), 1u);
  const CMPIData left = CMGetKey(links.paths()[0], "Left", nullptr);
  EXPECT_EQ(left.type, CMPI_ref);
  EXPECT_TRUE(CMIsKeyValue(left)) << "a reference key";
  // A reference is printed as a quoted path, so the quotes around the key value inside it are
  // escaped once more.
  EXPECT_EQ(formatValue(left), R"("root/test:TST_Widget.Name=\"alpha\"")");
}

// Without a given text the provider falls back to its own "returned chars"; in the other rows
// given and returned are equal.
struct CharsCase {
  const char* name;
  std::optional<std::string> given;  // in-arg Text, if any
  std::string returned;
};

void PrintTo(const CharsCase& c, std::ostream* os) {
  *os << c.name;
}

class ReturnedChars : public Conformance, public ::testing::WithParamInterface<CharsCase> {};

TEST_P(ReturnedChars, ArriveAsStrings) {
  const CharsCase& c = GetParam();
  const MethodReply reply = returnChars(c.given);
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_NE(reply.returnValue(), nullptr);
  EXPECT_EQ(described(*reply.returnValue()), "string " + c.returned) << "CMReturnData of chars";
  const CMPIArgs* out = reply.out.get();
  // Three out arguments that must carry the same text as the return value.
  for (const char* name : {"Copy", "Pointer", "ContextEntry"}) {
    EXPECT_EQ(describedArg(out, name), "string " + c.returned) << name;
  }
  // The argument must be present as a typed null; if it were left out, this would read
  // "<missing>".
  EXPECT_EQ(describedArg(out, "Missing"), "string NULL");
  const CMPIData words = CMGetArg(out, "Words", nullptr);
  ASSERT_EQ(words.type, CMPI_stringA);
  ASSERT_NE(words.value.array, nullptr);
  ASSERT_EQ(CMGetArrayCount(words.value.array, nullptr), 2u);
  // Just the second element holds the text under test; the first is not compared.
  EXPECT_EQ(described(CMGetArrayElementAt(words.value.array, 1, nullptr)), "string " + c.returned);
}

// Besides plain text the rows cover no argument, an empty text, characters that MOF escapes,
// multi-byte UTF-8, and 4096 characters to show that nothing is cut off.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReturnedChars,
    ::testing::Values(CharsCase{"Default", std::nullopt, "returned chars"},
                      CharsCase{"Plain", "plain", "plain"}, CharsCase{"Empty", "", ""},
                      CharsCase{"Escapes", "a \"b\"\n\tc\\", "a \"b\"\n\tc\\"},
                      CharsCase{"Utf8",
                                "gr\xc3\xbc\xc3\x9f"
                                "e \xe2\x9c\x93",
                                "gr\xc3\xbc\xc3\x9f"
                                "e \xe2\x9c\x93"},
                      CharsCase{"Long", std::string(4096, 'x'), std::string(4096, 'x')}),
    [](const ::testing::TestParamInfo<CharsCase>& info) { return std::string(info.param.name); });

TEST_F(Conformance, ArrayElementsOfAnotherTypeAreRefused) {
  const MethodReply reply = call(kFull, "TryElements");
  ASSERT_TRUE(reply.ok()) << reply.message;
  // The status codes are compared as the provider returns them, as uint32 values: a type mismatch
  // reads "uint32 13" and success "uint32 0".
  const std::string mismatch = "uint32 " + std::to_string(CMPI_RC_ERR_TYPE_MISMATCH);
  const std::string ok = "uint32 " + std::to_string(CMPI_RC_OK);
  // The invocation itself succeeds; the mismatch is the method's return value, so the two are
  // checked separately.
  EXPECT_EQ(returnValue(reply), mismatch);
  struct Attempt {
    const char* arg;
    std::string rc;
  };
  for (const Attempt& a : {Attempt{"StringRC", ok}, Attempt{"CharsRC", mismatch},
                           Attempt{"NullRC", ok}, Attempt{"WidthRC", mismatch}}) {
    EXPECT_EQ(arg(reply.out.get(), a.arg), a.rc) << a.arg;
  }
  // Of the texts tried, just the broker string got in. The other slots read NULL, so a refused
  // attempt must neither store a value nor change the first slot.
  EXPECT_EQ(arg(reply.out.get(), "Elements"), "string[] {\"made by the broker\", NULL, NULL}")
      << "a refused element leaves the array as it was";
}

// Providers hand over their own records' numbers as &record->member: the value
// pointer is aligned for the member's type only.
TEST_F(Conformance, NumbersByTheAddressOfAStructMember) {
  // Each number is the maximum of its width, so a read of too few bytes shows: two bytes of U32
  // would give 65535.
  const MethodReply reply = call(kFull, "FieldsByAddress");
  ASSERT_TRUE(reply.ok()) << reply.message;
  EXPECT_EQ(returnValue(reply), "uint32 4294967295");
  EXPECT_EQ(arg(reply.out.get(), "U8"), "uint8 255");
  EXPECT_EQ(arg(reply.out.get(), "U16"), "uint16 65535");
  EXPECT_EQ(arg(reply.out.get(), "U32"), "uint32 4294967295");
}

}  // namespace
}  // namespace cimom::test
