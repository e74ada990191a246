// The C++ value type decides the CIM type: addProperty, addKey, setElementAt, addArg.
#include "TestBroker.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace cmpicpp_test {
namespace {

using namespace CmpiCpp;

// ---- what must not compile ---------------------------------------------------------

enum Colour { Red };

// Detects whether a call compiles: this primary template answers false, and the specialization
// below wins only when the addProperty expression is well-formed for T. An ambiguous overload set
// counts as not callable too. Nothing is evaluated, so no instance or broker is needed.
template <class T, class = void>
struct CanAddProperty : std::false_type {};
template <class T>
struct CanAddProperty<T, std::void_t<decltype(std::declval<const CmpiInstance&>().addProperty(
                             "P", std::declval<T>()))>> : std::true_type {};

// The path is probed as a non-const reference, unlike the const handles in the other three traits,
// because adding a key changes the path object itself.
template <class T, class = void>
struct CanAddKey : std::false_type {};
template <class T>
struct CanAddKey<
    T, std::void_t<decltype(std::declval<CmpiObjectPath&>().addKey("K", std::declval<T>()))>>
    : std::true_type {};

template <class T, class = void>
struct CanSetElement : std::false_type {};
template <class T>
struct CanSetElement<
    T, std::void_t<decltype(std::declval<const CmpiArray&>().setElementAt(0u, std::declval<T>()))>>
    : std::true_type {};

template <class T, class = void>
struct CanAddArg : std::false_type {};
template <class T>
struct CanAddArg<
    T, std::void_t<decltype(std::declval<const CmpiArgs&>().addArg("A", std::declval<T>()))>>
    : std::true_type {};

// These traits show only that a call compiles, not which CIM type it picks; kTypingCases checks
// the type at run time.
static_assert(CanAddProperty<const char*>::value && CanAddProperty<char*>::value &&
                  CanAddProperty<const char (&)[4]>::value && CanAddProperty<std::string>::value,
              "strings are properties");
// Of the signed integer types only int is accepted, so a signed value of another width has to be
// cast by the caller.
static_assert(CanAddProperty<bool>::value && CanAddProperty<unsigned char>::value &&
                  CanAddProperty<unsigned short>::value && CanAddProperty<unsigned int>::value &&
                  CanAddProperty<unsigned long long>::value && CanAddProperty<int>::value,
              "the CIM integer and boolean types are properties");
static_assert(CanAddProperty<CmpiArray>::value && CanAddProperty<CmpiDateTime>::value &&
                  CanAddProperty<CmpiObjectPath>::value,
              "arrays, datetimes and references are properties");
// The language would convert most of these silently: short, signed char, char and the unscoped
// enum Colour all promote to int, so a plain int overload alone would accept them. unsigned long
// stays rejected even where it has the same width as unsigned long long, as the two are distinct
// types. An overload added later that lets one of them through stops the build here.
static_assert(!CanAddProperty<long>::value && !CanAddProperty<unsigned long>::value &&
                  !CanAddProperty<short>::value && !CanAddProperty<long long>::value &&
                  !CanAddProperty<signed char>::value && !CanAddProperty<char>::value &&
                  !CanAddProperty<double>::value && !CanAddProperty<float>::value &&
                  !CanAddProperty<Colour>::value,
              "no silent conversion may choose a CIM type");

static_assert(CanAddKey<const char*>::value && CanAddKey<std::string>::value &&
                  CanAddKey<CmpiObjectPath>::value,
              "keys are strings and references");
// A number used as a key must be turned into text by the caller first, since no overload formats
// it.
static_assert(!CanAddKey<bool>::value && !CanAddKey<int>::value &&
                  !CanAddKey<unsigned short>::value && !CanAddKey<long>::value,
              "the wrapper adds no numeric or boolean keys");

static_assert(CanSetElement<const char*>::value && CanSetElement<unsigned short>::value &&
                  CanSetElement<bool>::value && !CanSetElement<long>::value &&
                  !CanSetElement<double>::value && !CanSetElement<unsigned long>::value,
              "array elements are typed like properties");
static_assert(CanAddArg<unsigned int>::value && CanAddArg<std::string>::value &&
                  !CanAddArg<long>::value && !CanAddArg<short>::value,
              "arguments are typed like properties");

// ---- the CIM type each overload gives ---------------------------------------------

class PropertyTyping : public BrokerTest {
 protected:
  // The path has no keys, and each call gives a new instance, so a property added by one test or
  // table row is not seen by the next.
  CmpiInstance newInstance() {
    return makeCmpiInstance(broker, makeCmpiObjectPath(broker, "root/nvt", "ZEL_X"));
  }
};

struct TypingCase {
  const char* what;
  // Receives the broker as an argument because the table is built before any fixture exists;
  // datetimes, references and arrays can be made only when the row runs.
  std::function<void(const CmpiInstance&, const CmpiBroker&)> add;
  CMPIType type;
  // Empty means the text is not compared, as in the array rows, so a row cannot use it to expect
  // an empty string.
  std::string text;  // CmpiData::str() of the stored value, when it has one
};

// Values are chosen so that a wrong width or sign shows in the text. 4000000000 is above
// 2147483647 and would come out negative as a signed 32-bit number; 5000000000 needs more than 32
// bits and would be cut to 705032704. The literal row matters because a character array converts
// to bool more readily than to std::string, so without a suitable overload "on" would be stored as
// a boolean.
const std::vector<TypingCase> kTypingCases = {
    {"string literal", [](const CmpiInstance& i, const CmpiBroker&) { i.addProperty("P", "on"); },
     CMPI_string, "on"},
    {"const char*",
     [](const CmpiInstance& i, const CmpiBroker&) {
       const char* text = "x";
       i.addProperty("P", text);
     },
     CMPI_string, "x"},
    {"std::string",
     [](const CmpiInstance& i, const CmpiBroker&) { i.addProperty("P", std::string("s")); },
     CMPI_string, "s"},
    {"bool", [](const CmpiInstance& i, const CmpiBroker&) { i.addProperty("P", true); },
     CMPI_boolean, "true"},
    {"unsigned char",
     [](const CmpiInstance& i, const CmpiBroker&) {
       // 200 does not fit a signed byte, where it would read as -56, and the expected text also
       // shows that the value is printed as a number, not as a character.
       i.addProperty("P", static_cast<unsigned char>(200));
     },
     CMPI_uint8, "200"},
    {"unsigned short",
     [](const CmpiInstance& i, const CmpiBroker&) {
       i.addProperty("P", static_cast<unsigned short>(30));
     },
     CMPI_uint16, "30"},
    {"unsigned int",
     [](const CmpiInstance& i, const CmpiBroker&) { i.addProperty("P", 4000000000u); }, CMPI_uint32,
     "4000000000"},
    {"unsigned long long",
     [](const CmpiInstance& i, const CmpiBroker&) { i.addProperty("P", 5000000000ULL); },
     CMPI_uint64, "5000000000"},
    {"int", [](const CmpiInstance& i, const CmpiBroker&) { i.addProperty("P", -40); }, CMPI_sint32,
     "-40"},
    {"datetime",
     [](const CmpiInstance& i, const CmpiBroker& b) { i.addProperty("P", makeCmpiDateTime(b, 0)); },
     CMPI_dateTime, "19700101000000.000000+000"},
    {"reference",
     [](const CmpiInstance& i, const CmpiBroker& b) {
       // No host is set, so the expected text starts at the namespace, without a leading
       // "//host/".
       CmpiObjectPath ref = makeCmpiObjectPath(b, "root/nvt", "ZEL_Y");
       ref.addKey("Name", "y");
       i.addProperty("P", ref);
     },
     CMPI_ref, "root/nvt:ZEL_Y.Name=\"y\""},
    {"string array",
     [](const CmpiInstance& i, const CmpiBroker& b) {
       // No element is set in the array rows: the property's type must follow from the element
       // type the array was made with, here CMPI_string to CMPI_stringA.
       i.addProperty("P", makeCmpiArray(b, 2, CMPI_string));
     },
     CMPI_stringA, ""},
    {"uint16 array",
     [](const CmpiInstance& i, const CmpiBroker& b) {
       // With length 0 there is no element to take a type from, yet the property must still become
       // CMPI_uint16A.
       i.addProperty("P", makeCmpiArray(b, 0, CMPI_uint16));
     },
     CMPI_uint16A, ""},
    {"boolean array",
     [](const CmpiInstance& i, const CmpiBroker& b) {
       i.addProperty("P", makeCmpiArray(b, 1, CMPI_boolean));
     },
     CMPI_booleanA, ""},
};

TEST_F(PropertyTyping, EachOverloadGivesItsCimType) {
  for (const TypingCase& c : kTypingCases) {
    // Names the row in a failure message, as the expectations below are shared by the whole table
    // and a failed one does not stop the loop.
    SCOPED_TRACE(c.what);
    const CmpiInstance instance = newInstance();
    c.add(instance, broker);
    const CmpiData value = instance.getProperty("P");
    EXPECT_EQ(value.getType(), c.type);
    if (!c.text.empty()) {
      EXPECT_EQ(value.str(), c.text);
    }
  }
}

TEST_F(PropertyTyping, ReplacingAPropertyKeepsItsPosition) {
  const CmpiInstance instance = newInstance();
  instance.addProperty("A", "1");
  instance.addProperty("B", static_cast<unsigned short>(2));
  instance.addProperty("C", true);
  // The second "B" overwrites the first in its slot: the order stays A, B, C, the count stays 3,
  // and index 1 reads 9 instead of 2.
  instance.addProperty("B", static_cast<unsigned short>(9));

  // Asserted, not just expected, because the lookups below use indexes up to 2 and mean nothing
  // with fewer properties.
  ASSERT_EQ(instance.getPropertyCount(), 3u);
  EXPECT_EQ(instance.getPropertyAt(0).first.str(), "A");
  EXPECT_EQ(instance.getPropertyAt(1).first.str(), "B");
  EXPECT_EQ(instance.getPropertyAt(1).second.as<unsigned short>(), 9);
  EXPECT_EQ(instance.getPropertyAt(2).first.str(), "C");
}

TEST_F(PropertyTyping, MissingPropertyThrowsNoSuchProperty) {
  // A try block instead of EXPECT_THROW, since the return code matters as well as the exception
  // type. ADD_FAILURE covers the case where nothing is thrown.
  try {
    newInstance().getProperty("Included");
    ADD_FAILURE() << "no exception";
  } catch (const CmpiStatus& status) {
    EXPECT_EQ(status.getRC(), CMPI_RC_ERR_NO_SUCH_PROPERTY);
  }
}

TEST_F(PropertyTyping, NullStringValueIsRejected) {
  // A typed null pointer compiles like any other string argument, so it can be refused only at run
  // time.
  const char* none = nullptr;
  try {
    newInstance().addProperty("P", none);
    ADD_FAILURE() << "no exception";
  } catch (const CmpiStatus& status) {
    EXPECT_EQ(status.getRC(), CMPI_RC_ERR_INVALID_PARAMETER);
  }
}

TEST_F(PropertyTyping, InstanceKnowsItsClassAndPath) {
  CmpiObjectPath path = makeCmpiObjectPath(broker, "root/nvt", "ZEL_ComputerSystem");
  path.addKey("Name", "hv01");
  const CmpiInstance instance = makeCmpiInstance(broker, path);
  // Comparing a class name ignores case, while str() on the next line gives back the spelling the
  // path was made with.
  EXPECT_TRUE(instance.getClassName() == "zel_computersystem");
  EXPECT_EQ(instance.getClassName().str(), "ZEL_ComputerSystem");
  EXPECT_TRUE(instance.getPath() == path);
  // The path handed out is an owned one, not a view borrowed from the instance.
  EXPECT_TRUE(instance.getPath().isOwned());
}

class ArrayTyping : public BrokerTest {};

TEST_F(ArrayTyping, ElementsAreTypedAndUnsetElementsStayNull) {
  const CmpiArray numbers = makeCmpiArray(broker, 3, CMPI_uint16);
  EXPECT_EQ(numbers.getSize(), 3u);
  EXPECT_EQ(numbers.getElementType(), CMPI_uint16);
  // The two bytes differ, so a value cut to one byte or with its bytes swapped would not compare
  // equal.
  numbers.setElementAt(0, static_cast<unsigned short>(0x1234));
  EXPECT_EQ(numbers.getElementAt(0).as<unsigned short>(), 0x1234);
  // Reads through the implicit conversion of CmpiData, where the target variable's type picks the
  // value type; the line above names it with as<>.
  const unsigned short converted = numbers.getElementAt(0);
  EXPECT_EQ(converted, 0x1234);
  // An element never set reads as null, which is different from a stored 0.
  EXPECT_TRUE(numbers.getElementAt(1).isNull());
  EXPECT_TRUE(numbers.getElementAt(2).isNull());

  const CmpiArray texts = makeCmpiArray(broker, 2, CMPI_string);
  texts.setElementAt(0, "literal");
  texts.setElementAt(1, std::string("string"));
  EXPECT_EQ(texts.getElementAt(0).str(), "literal");
  EXPECT_EQ(texts.getElementAt(1).as<std::string>(), "string");

  const CmpiArray flags = makeCmpiArray(broker, 1, CMPI_boolean);
  flags.setElementAt(0, true);
  EXPECT_TRUE(flags.getElementAt(0).as<bool>());
}

TEST_F(ArrayTyping, ZeroLengthArrayIsAValidProperty) {
  const CmpiArray none = makeCmpiArray(broker, 0, CMPI_string);
  EXPECT_EQ(none.getSize(), 0u);
  const CmpiInstance instance =
      makeCmpiInstance(broker, makeCmpiObjectPath(broker, "root/nvt", "ZEL_X"));
  instance.addProperty("SupportedProtocols", none);
  // The conversion to CmpiArray has to succeed here: an empty array is a value with size 0, not a
  // null property.
  const CmpiArray stored = instance.getProperty("SupportedProtocols");
  EXPECT_EQ(stored.getSize(), 0u);
}

TEST_F(ArrayTyping, ElementOfTheWrongTypeOrIndexThrows) {
  const CmpiArray numbers = makeCmpiArray(broker, 1, CMPI_uint16);
  // This compiles, because setElementAt has a string overload; the mismatch with the array's
  // uint16 element type comes out only when the call runs.
  EXPECT_THROW(numbers.setElementAt(0, "text"), CmpiStatus);
  // The value has the right type, so the index alone causes the error: with size 1 only index 0
  // exists.
  EXPECT_THROW(numbers.setElementAt(5, static_cast<unsigned short>(1)), CmpiStatus);
}

// Object managers take only elements of an array's own type: a text goes into a
// string array as a broker-made CMPI_string, so a borrowed array, which has no
// broker to make one, refuses it and keeps its elements.
TEST_F(ArrayTyping, TextElementsAreBrokerStrings) {
  const CmpiArray texts = makeCmpiArray(broker, 1, CMPI_string);
  texts.setElementAt(0, "made");
  // Reads through the CMPI function table, past the wrapper, to see the type the broker really
  // stored.
  const CMPIData raw = texts.get()->ft->getElementAt(texts.get(), 0, nullptr);
  EXPECT_EQ(raw.type, CMPI_string);

  // Both handles refer to the same array, so the last check, made through texts, would notice if
  // the refused call had changed the element.
  const CmpiArray borrowed = CmpiArray::borrow(texts.get());
  try {
    borrowed.setElementAt(0, "other");
    ADD_FAILURE() << "no exception";
  } catch (const CmpiStatus& status) {
    EXPECT_EQ(status.getRC(), CMPI_RC_ERR_INVALID_HANDLE);
  }
  EXPECT_EQ(texts.getElementAt(0).str(), "made");
}

class ArgsTyping : public BrokerTest {};

TEST_F(ArgsTyping, ArgumentsAreTypedAndMissingOnesGiveNoSuchProperty) {
  const CmpiArgs args = makeCmpiArgs(broker);
  args.addArg("ClassName", "ZEL_VLDiskDrive");
  args.addArg("Status", static_cast<unsigned short>(3));
  // The u suffix decides the type: 10u is stored as CMPI_uint32, while a plain 10 is an int and
  // would become CMPI_sint32.
  args.addArg("Duration", 10u);
  EXPECT_EQ(args.getArgCount(), 3u);
  EXPECT_EQ(args.getArg("ClassName").as<std::string>(), "ZEL_VLDiskDrive");
  EXPECT_EQ(args.getArg("Status").getType(), CMPI_uint16);
  EXPECT_EQ(args.getArg("Duration").getType(), CMPI_uint32);
  // Arguments keep the order they were added in, so the third one is at index 2.
  EXPECT_EQ(args.getArgAt(2).first.str(), "Duration");
  try {
    args.getArg("EventID");
    ADD_FAILURE() << "no exception";
  } catch (const CmpiStatus& status) {
    // A missing argument reports the same code as a missing property; there is no separate one for
    // arguments to catch.
    EXPECT_EQ(status.getRC(), CMPI_RC_ERR_NO_SUCH_PROPERTY);
  }
}

TEST_F(ArgsTyping, NullArgumentsHaveNoArguments) {
  // A null CMPIArgs acts as an empty list: counting gives 0 and a lookup fails like that of any
  // missing name. This differs from a null CmpiArray, whose getSize throws.
  const CmpiArgs none = CmpiArgs::borrow(nullptr);
  EXPECT_EQ(none.getArgCount(), 0u);
  try {
    none.getArg("Duration");
    ADD_FAILURE() << "no exception";
  } catch (const CmpiStatus& status) {
    EXPECT_EQ(status.getRC(), CMPI_RC_ERR_NO_SUCH_PROPERTY);
  }
}

}  // namespace
}  // namespace cmpicpp_test
