// CmpiData conversions, CmpiStatus texts and CmpiName equality.
#include "TestBroker.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace cmpicpp_test {
namespace {

using namespace CmpiCpp;

// Checks how a CmpiData turns into C++ values, how a CmpiStatus renders itself as text and how a
// CmpiName compares. Small helpers fill a raw CMPIData by hand and wrap it, so most tests need no
// broker; they convert the result implicitly or through as<T>(), and rcOf turns a thrown
// CmpiStatus into a code to compare. The DataFromBroker fixture is there for instances and object
// paths, which have to be made by a broker. The static_asserts fix at compile time which implicit
// conversions exist.
static_assert(std::is_convertible<CmpiData, std::string>::value &&
                  std::is_convertible<CmpiData, unsigned short>::value &&
                  std::is_convertible<CmpiData, unsigned int>::value &&
                  std::is_convertible<CmpiData, unsigned long long>::value &&
                  std::is_convertible<CmpiData, bool>::value &&
                  std::is_convertible<CmpiData, CmpiInstance>::value &&
                  std::is_convertible<CmpiData, CmpiObjectPath>::value &&
                  std::is_convertible<CmpiData, CmpiArray>::value,
              "a value converts to its own C++ type");
// is_convertible looks at implicit conversions, so a new conversion operator that lets one of
// these targets compile breaks the build here. Callers with such a target have to name the type
// through as<T>().
static_assert(!std::is_convertible<CmpiData, long>::value &&
                  !std::is_convertible<CmpiData, double>::value &&
                  !std::is_convertible<CmpiData, short>::value &&
                  !std::is_convertible<CmpiData, CmpiName>::value,
              "no conversion that would pick a type by accident");

// The caller must have set the union member that matches type, because nothing here checks that
// the two agree.
CmpiData data(CMPIType type, CMPIValue value, CMPIValueState state = CMPI_goodValue) {
  CMPIData raw;
  raw.type = type;
  raw.state = state;
  raw.value = value;
  return CmpiData(raw);
}

CmpiData uint16Data(unsigned short v) {
  // CMPIValue() zero-initialises the union, so it starts from a known state before the one member
  // is written.
  CMPIValue value = CMPIValue();
  value.uint16 = v;
  return data(CMPI_uint16, value);
}

CmpiData uint32Data(unsigned int v) {
  CMPIValue value = CMPIValue();
  value.uint32 = v;
  return data(CMPI_uint32, value);
}

CmpiData booleanData(bool v) {
  CMPIValue value = CMPIValue();
  value.boolean = v ? 1 : 0;
  return data(CMPI_boolean, value);
}

// CMPI_RC_OK means that nothing was thrown, so a conversion that succeeds by mistake shows up as a
// wrong code. Other exception types are not caught and fail the test by themselves.
int rcOf(const std::function<void()>& conversion) {
  try {
    conversion();
  } catch (const CmpiStatus& status) {
    return status.getRC();
  }
  return CMPI_RC_OK;
}

TEST(DataConversion, ExactTypesConvertAndOthersAreATypeMismatch) {
  const CmpiData u16 = uint16Data(30);
  const CmpiData u32 = uint32Data(5);
  const CmpiData yes = booleanData(true);

  // These three lines go through the implicit conversions, while the table below uses as<T>().
  const unsigned short s = u16;
  const unsigned int i = u32;
  const bool b = yes;
  EXPECT_EQ(s, 30);
  EXPECT_EQ(i, 5u);
  EXPECT_TRUE(b);

  struct Mismatch {
    const char* what;
    std::function<void()> convert;
  };
  // The type tag decides, not the number: 30 would fit an unsigned int or an unsigned long long,
  // yet both are mismatches for a uint16. The lambdas capture the locals by reference, so they may
  // run only inside this test.
  const std::vector<Mismatch> mismatches = {
      {"uint16 as uint32", [&] { (void)u16.as<unsigned int>(); }},
      {"uint32 as uint16", [&] { (void)u32.as<unsigned short>(); }},
      {"uint32 as string", [&] { (void)u32.as<std::string>(); }},
      {"boolean as uint16", [&] { (void)yes.as<unsigned short>(); }},
      {"uint16 as boolean", [&] { (void)u16.as<bool>(); }},
      {"uint16 as instance", [&] { (void)u16.as<CmpiInstance>(); }},
      {"uint16 as path", [&] { (void)u16.as<CmpiObjectPath>(); }},
      {"uint16 as array", [&] { (void)u16.as<CmpiArray>(); }},
      {"uint16 as uint64", [&] { (void)u16.as<unsigned long long>(); }},
  };
  for (const Mismatch& m : mismatches) {
    SCOPED_TRACE(m.what);
    EXPECT_EQ(rcOf(m.convert), CMPI_RC_ERR_TYPE_MISMATCH);
  }
}

TEST(DataConversion, NullValueIsATypeMismatchAndHasNoText) {
  // The tag is uint32 and the request below is unsigned int, so the mismatch can come only from
  // the null state.
  const CmpiData none = data(CMPI_uint32, CMPIValue(), CMPI_nullValue);
  EXPECT_TRUE(none.isNull());
  EXPECT_EQ(none.str(), "");
  EXPECT_EQ(rcOf([&] { (void)none.as<unsigned int>(); }), CMPI_RC_ERR_TYPE_MISMATCH);
  EXPECT_TRUE(CmpiData().isNull());
  EXPECT_EQ(CmpiData().getType(), CMPI_null);
}

TEST(DataConversion, TextOfNumbersAndBooleans) {
  // 65535 is the largest uint16; text made through a signed 16-bit value would read -1.
  EXPECT_EQ(uint16Data(65535).str(), "65535");
  EXPECT_EQ(booleanData(false).str(), "false");
  CMPIValue value = CMPIValue();
  value.sint32 = -7;
  EXPECT_EQ(data(CMPI_sint32, value).str(), "-7");
  EXPECT_EQ(data(CMPI_sint32, value).as<int>(), -7);
}

class DataFromBroker : public BrokerTest {};

TEST_F(DataFromBroker, ObjectValuesConvertToTheirWrappers) {
  CmpiObjectPath ref = makeCmpiObjectPath(broker, "root/nvt", "ZEL_Y");
  ref.addKey("Name", "y");
  const CmpiInstance embedded = makeCmpiInstance(broker, ref);
  embedded.addProperty("Name", "y");

  CmpiObjectPath path = makeCmpiObjectPath(broker, "root/nvt", "ZEL_X");
  const CmpiInstance instance = makeCmpiInstance(broker, path);
  instance.addProperty("Ref", ref);
  instance.addProperty("Text", std::string("hello"));

  const std::string text = instance.getProperty("Text");
  EXPECT_EQ(text, "hello");
  const CmpiObjectPath gotRef = instance.getProperty("Ref");
  // The path is still used after the getProperty expression has ended, so it must hold a handle of
  // its own.
  EXPECT_TRUE(gotRef.isOwned());
  EXPECT_TRUE(gotRef == ref);
  EXPECT_EQ(instance.getProperty("Ref").str(), "root/nvt:ZEL_Y.Name=\"y\"");

  CMPIValue value = CMPIValue();
  // The union holds a non-const pointer, hence the cast. embedded stays in scope to the end of the
  // test, which keeps the pointer valid.
  value.inst = const_cast<CMPIInstance*>(embedded.get());
  const CmpiInstance gotInstance = data(CMPI_instance, value);
  EXPECT_EQ(gotInstance.getProperty("Name").str(), "y");
}

TEST(CmpiStatusText, NamesTheCodeAndAppendsTheMessage) {
  // The text is the name, the number in parentheses, then a colon and the message; without a
  // message it stops after the parenthesis, as with code 17 below.
  EXPECT_EQ(CmpiStatus(CMPI_RC_ERR_NOT_FOUND, "x").str(), "CMPI_RC_ERR_NOT_FOUND (6): x");
  EXPECT_EQ(CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND).str(), "CMPI_RC_ERR_METHOD_NOT_FOUND (17)");
  EXPECT_EQ(CmpiStatus(CMPI_RC_ERROR_SYSTEM, "disk gone").str(),
            "CMPI_RC_ERROR_SYSTEM (100): disk gone");
  // A code without a name still keeps its number in the text.
  EXPECT_EQ(CmpiStatus(42, "y").str(), "CMPI_RC_UNKNOWN (42): y");
  const CmpiStatus status(CMPI_RC_ERR_INVALID_PARAMETER, "bad");
  EXPECT_EQ(status.getRC(), 4);
  EXPECT_EQ(status.getMsg(), "bad");
  EXPECT_STREQ(status.what(), status.str().c_str());
}

TEST(CmpiNameEquality, IsCaseInsensitiveAndKeepsTheText) {
  const CmpiName method("PerformWork");
  EXPECT_TRUE(method == "performwork");
  EXPECT_TRUE(method == std::string("PERFORMWORK"));
  // One extra letter at the end: a comparison that stopped at the shorter length would call these
  // equal.
  EXPECT_FALSE(method == "PerformWorks");
  EXPECT_TRUE(method != "Identify");
  EXPECT_EQ(method.str(), "PerformWork");
  const std::string text = method;
  EXPECT_EQ(text, "PerformWork");
  // The typed variable makes the argument a const char*; a null one gives an empty name that
  // equals "".
  const char* none = nullptr;
  EXPECT_TRUE(CmpiName(none).empty());
  EXPECT_TRUE(CmpiName(none) == "");
}

}  // namespace
}  // namespace cmpicpp_test
