// Text forms of paths, typed values and instances, as cimhost reads and prints them.
#include "TestSupport.h"

#include <cmpimacs.h>
#include <gmock/gmock.h>

namespace cimom::test {
namespace {

using ::testing::HasSubstr;

// Checks how paths, typed values, instances and status codes are read from text and printed. The
// fixture gives each test its own broker, and parse hands the raw path from parseObjectPath to a
// PathPtr. The parameterized classes add nothing but a list of inputs: good ones are read and
// printed again, bad ones must throw TextError. Tests that read typed values or build instances
// open a CallScope first, before anything is made through the broker.
class TextTest : public ::testing::Test {
 protected:
  const CMPIBroker* mb() const { return broker.cmpi(); }
  PathPtr parse(const std::string& text, bool requireNamespace = true) const {
    return PathPtr(parseObjectPath(mb(), text, requireNamespace));
  }
  Broker broker;
};

// Paths printed as they were read.
class PathRoundTrip : public TextTest, public ::testing::WithParamInterface<const char*> {};

// Each input must already be in printed form, since the text is compared exactly: key order,
// lower-case booleans and the \x01 escape come back unchanged. The second parse proves that the
// printed text also names the same path.
TEST_P(PathRoundTrip, PrintsWhatItRead) {
  const PathPtr op = parse(GetParam());
  EXPECT_EQ(formatObjectPath(op.get()), GetParam());
  const PathPtr again = parse(formatObjectPath(op.get()));
  EXPECT_TRUE(samePath(op.get(), again.get()));
}

// Each level of nesting escapes the quotes and backslashes of the level inside it. In the Deep
// case the quote before x is \" in the middle path and \\\" in the outer text.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathRoundTrip,
    ::testing::Values(
        "root/test:TST_Widget", "root/test:TST_Widget.Name=\"alpha\"",
        "root/cimv2:CIM_X.A=\"1\",B=\"two words\"", "root/test:K.Id=42,Neg=-7,On=true,Off=false",
        "root/test:E.Text=\"quote \\\" back \\\\ nl \\n tab \\t \\x01\"",
        "root/test:E.Text=\"not=a path\"",
        "root/test:L.Left=\"root/test:W.Name=\\\"a\\\"\",Right=\"root/test:W.Name=\\\"b\\\"\"",
        "root/test:L.Deep=\"root/test:M.Inner=\\\"root/test:W.Name=\\\\\\\"x\\\\\\\"\\\"\""));

TEST_F(TextTest, ReadsKeyTypes) {
  // The form of a value decides its type: no sign gives uint64, a minus gives sint64, and quoted
  // text that reads as a path gives ref. N is 2^64 - 1, which would not fit a sint64.
  const PathPtr op =
      parse(R"(root/test:L.S="s",N=18446744073709551615,M=-9,B=TRUE,R="W.Name=\"a\"")");
  auto type = [&](const char* key) {
    return typeName(op->ft->getKey(op.get(), key, nullptr).type);
  };
  EXPECT_EQ(type("S"), "string");
  EXPECT_EQ(type("N"), "uint64");
  EXPECT_EQ(type("M"), "sint64");
  EXPECT_EQ(type("B"), "boolean");
  EXPECT_EQ(type("R"), "ref");
  EXPECT_EQ(formatObjectPath(op.get()),
            R"(root/test:L.S="s",N=18446744073709551615,M=-9,B=true,R="W.Name=\"a\"")");
}

TEST_F(TextTest, ReadsAHostAndNoNamespaceWhenAllowed) {
  // The host is read but not printed, so //server/ is gone from the result.
  const PathPtr hosted = parse("//server/root/test:W.Name=\"a\"");
  EXPECT_EQ(formatObjectPath(hosted.get()), "root/test:W.Name=\"a\"");
  const PathPtr bare = parse("W.Name=\"a\"", false);
  EXPECT_EQ(formatObjectPath(bare.get()), "W.Name=\"a\"");
}

class BadPath : public TextTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadPath, IsRejected) {
  EXPECT_THROW(parse(GetParam()), TextError) << GetParam();
}

// The inputs range from a missing namespace, class or key value to an open quote, a trailing comma
// and an unknown escape.
INSTANTIATE_TEST_SUITE_P(Paths, BadPath,
                         ::testing::Values("", "TST_Widget", "root/test:", "root/test:W.",
                                           "root/test:W.Name", "root/test:W.Name=",
                                           "root/test:W.Name=\"open", "root/test:W.Name=bare",
                                           "root/test:W.Name=\"a\"x", "root/test:W.A=\"a\",",
                                           "root/test:W Name=\"a\"", "root/test:W.Name=\"\\q\""));

TEST_F(TextTest, SamePathIgnoresCaseHostAndKeyOrder) {
  const PathPtr a = parse(R"(root/test:L.A="x",R="root/test:W.Name=\"a\"")");
  // Differs from a in host, key order and the case of namespace, class and key names, also inside
  // the reference. The key values x and a keep their case, which counts, as the next check with X
  // shows.
  const PathPtr b = parse(R"(//host/ROOT/Test:l.r="ROOT/TEST:w.name=\"a\"",a="x")");
  EXPECT_TRUE(samePath(a.get(), b.get()));
  EXPECT_FALSE(samePath(a.get(), parse(R"(root/test:L.A="X",R="root/test:W.Name=\"a\"")").get()));
  EXPECT_FALSE(samePath(a.get(), parse(R"(root/test:L.A="x",R="root/test:W.Name=\"b\"")").get()));
  EXPECT_FALSE(samePath(a.get(), parse(R"(root/test:L.A="x")").get()));
  EXPECT_FALSE(samePath(a.get(), parse(R"(root/other:L.A="x",R="root/test:W.Name=\"a\"")").get()));
}

struct Typed {
  const char* assignment;
  const char* type;
  const char* mof;
};

class TypedValues : public TextTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedValues, ReadAndPrint) {
  CallScope scope;
  const TypedValue tv = parseTypedValue(mb(), GetParam().assignment);
  EXPECT_EQ(tv.name, "V");
  EXPECT_EQ(typeName(tv.data.type), GetParam().type);
  EXPECT_EQ(formatValue(tv.data), GetParam().mof);
}

// Input and output differ where reading normalizes: 0x1F prints as 31, TRUE as true and real64 3
// as 3.0. Nothing after "string:" means an empty string, not a null.
INSTANTIATE_TEST_SUITE_P(
    Types, TypedValues,
    ::testing::Values(
        Typed{"V=string:plain", "string", "\"plain\""},
        Typed{"V=string:\"two words \\\"q\\\"\"", "string", "\"two words \\\"q\\\"\""},
        Typed{"V=string:", "string", "\"\""}, Typed{"V=boolean:TRUE", "boolean", "true"},
        Typed{"V=uint8:255", "uint8", "255"}, Typed{"V=uint16:0x1F", "uint16", "31"},
        Typed{"V=uint32:4294967295", "uint32", "4294967295"},
        Typed{"V=uint64:18446744073709551615", "uint64", "18446744073709551615"},
        Typed{"V=sint8:-128", "sint8", "-128"}, Typed{"V=sint16:32767", "sint16", "32767"},
        Typed{"V=sint32:-2147483648", "sint32", "-2147483648"},
        Typed{"V=sint64:-9223372036854775808", "sint64", "-9223372036854775808"},
        Typed{"V=real32:1.5", "real32", "1.5"}, Typed{"V=real64:0.1", "real64", "0.1"},
        Typed{"V=real64:3", "real64", "3.0"},
        Typed{"V=datetime:20250102030405.123456+060", "datetime", "\"20250102030405.123456+060\""},
        Typed{"V=datetime:00000001020304.000000:000", "datetime", "\"00000001020304.000000:000\""},
        Typed{"V=ref:root/test:W.Name=\"a\"", "ref", "\"root/test:W.Name=\\\"a\\\"\""}));

// A NUL, written \x00 or given raw, would cut the key where CMPI makes a C string of it and
// match another instance: every such value is refused with the reason.
TEST_F(TextTest, StringsHoldingANulAreRefused) {
  using namespace std::string_literals;
  CallScope scope;
  // The s suffix on the raw case builds a std::string of the full length. A plain literal would
  // end at the NUL and leave alpha without a closing quote, which fails for another reason.
  const std::string paths[] = {
      R"(root/test:W.Name="alpha\x00beta")",  R"(root/test:W.Name="\x0")",
      R"(root/test:W.Name="a",Other="\x00")", R"(root/test:L.Ref="root/test:W.Name=\"a\x00\"")",
      "root/test:W.Name=\"alpha\0beta\""s,
  };
  for (const std::string& text : paths) {
    SCOPED_TRACE(text);
    try {
      parse(text);
      ADD_FAILURE() << "accepted";
    } catch (const TextError& e) {
      EXPECT_NE(std::string(e.what()).find("NUL"), std::string::npos) << e.what();
    }
  }
  const std::string values[] = {R"(V=string:"a\x00")", "V=string:a\0b"s, "V=string:\"a\0\""s};
  for (const std::string& text : values) {
    SCOPED_TRACE(text);
    EXPECT_THROW(parseTypedValue(mb(), text), TextError);
  }
}

class BadTypedValue : public TextTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadTypedValue, IsRejected) {
  CallScope scope;
  EXPECT_THROW(parseTypedValue(mb(), GetParam()), TextError) << GetParam();
}

// The numeric limits are missed narrowly: 256 for uint8, 128 for sint8, one below the sint64
// minimum, and 1e39 above the real32 maximum of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Types, BadTypedValue,
                         ::testing::Values("V", "V=uint8", "=uint8:1", "1V=uint8:1", "V=int:1",
                                           "V=uint8:256", "V=uint8:-1", "V=uint16:1x",
                                           "V=sint8:128", "V=sint64:-9223372036854775809",
                                           "V=uint32:", "V=boolean:yes", "V=real32:1e39",
                                           "V=real64:abc", "V=datetime:2025",
                                           "V=ref:W.Name=", "V=string:\"bad \\q\""));

TEST_F(TextTest, PrintsInstancesInMof) {
  CallScope scope;
  const CMPIBroker* b = mb();
  CMPIObjectPath* op = parseObjectPath(b, "root/test:TST_Thing.Name=\"t\"");
  // The key Name does not show up in the expected text: it stays in the path and becomes no
  // property of the instance.
  CMPIInstance* inst = b->eft->newInstance(b, op, nullptr);
  CMSetProperty(inst, "Text", "say \"hi\"\n", CMPI_chars);
  CMPIValue v;
  inst->ft->setProperty(inst, "Missing", nullptr, CMPI_uint32);
  // Three elements but two are set, so the last prints as NULL.
  CMPIArray* ar = b->eft->newArray(b, 3, CMPI_uint16, nullptr);
  for (CMPICount i = 0; i < 2; ++i) {
    v.uint16 = static_cast<CMPIUint16>(i + 1);
    ar->ft->setElementAt(ar, i, &v, CMPI_uint16);
  }
  v.array = ar;
  inst->ft->setProperty(inst, "Values", &v, CMPI_uint16A);
  // v is a union, so this overwrites v.array; setProperty must be done with the array by now.
  v.ref = op;
  inst->ft->setProperty(inst, "Self", &v, CMPI_ref);
  EXPECT_EQ(formatInstance(inst),
            "instance of TST_Thing\n"
            "{\n"
            "    Text = \"say \\\"hi\\\"\\n\";\n"
            "    Missing = NULL;\n"
            "    Values = {1, 2, NULL};\n"
            "    Self = \"root/test:TST_Thing.Name=\\\"t\\\"\";\n"
            "};\n");
}

TEST(Status, NamesCodes) {
  EXPECT_STREQ(rcName(CMPI_RC_ERR_NOT_FOUND), "CMPI_RC_ERR_NOT_FOUND");
  EXPECT_STREQ(rcName(static_cast<CMPIrc>(999)), "UNKNOWN");
  EXPECT_EQ(statusText(CMPI_RC_ERR_METHOD_NOT_FOUND, "Foo"),
            "CMPI status 17 (CMPI_RC_ERR_METHOD_NOT_FOUND): Foo");
  EXPECT_EQ(statusText(CMPI_RC_ERR_FAILED, ""), "CMPI status 1 (CMPI_RC_ERR_FAILED)");
}

}  // namespace
}  // namespace cimom::test
