// CMPIArray through its function table: element types, null elements, index
// and type checks, empty arrays and copy semantics.
#include <vector>

#include "BrokerTestSupport.h"

namespace cimom::testing {
namespace {

using ArrayTest = ScopedBrokerTest;

// Checks that an array fixes its size and element type at creation and enforces both on each later
// access. Elements start as typed nulls, a set must match the index range and the type, and chars
// element types are folded into string arrays. Values go in through setElementAt and come back
// through getElementAt, and the last test shows that the array owns what it stores, apart from
// both the caller's object and any clone.
TEST_F(ArrayTest, ElementsStartNullAndKeepTheArrayType) {
  CMPIArray* array = newArray(3, CMPI_uint16);
  EXPECT_EQ(array->ft->getSize(array, nullptr), 3u);
  EXPECT_EQ(array->ft->getSimpleType(array, nullptr), CMPI_uint16);
  const CMPIValue v = uint16Value(42);
  ASSERT_EQ(array->ft->setElementAt(array, 2, &v, CMPI_uint16).rc, CMPI_RC_OK);
  for (CMPICount i = 0; i < 3; ++i) {
    const CMPIData d = array->ft->getElementAt(array, i, nullptr);
    EXPECT_EQ(d.type, CMPI_uint16);
    EXPECT_EQ(isNull(d), i != 2) << i;
  }
  EXPECT_EQ(array->ft->getElementAt(array, 2, nullptr).value.uint16, 42);
  // A null value pointer with the matching type is a valid set: it turns the element that held 42
  // back into a null.
  ASSERT_EQ(array->ft->setElementAt(array, 2, nullptr, CMPI_uint16).rc, CMPI_RC_OK);
  EXPECT_TRUE(isNull(array->ft->getElementAt(array, 2, nullptr)));
}

TEST_F(ArrayTest, SetElementChecksIndexAndType) {
  struct Case {
    const char* label;
    CMPIType arrayType;
    CMPICount index;
    CMPIType type;
    CMPIrc expected;
  };
  // Each array has two elements, so index 1 is the last and index 2 is refused. Integer types must
  // match exactly, with no widening or sign conversion. A string array made as CMPI_string refuses
  // chars, whereas one made as CMPI_chars takes both forms. CMPI_null fits even a boolean array.
  const std::vector<Case> cases = {
      {"matching type", CMPI_uint16, 0, CMPI_uint16, CMPI_RC_OK},
      {"last index", CMPI_uint16, 1, CMPI_uint16, CMPI_RC_OK},
      {"past the end", CMPI_uint16, 2, CMPI_uint16, CMPI_RC_ERR_NO_SUCH_PROPERTY},
      {"other integer", CMPI_uint16, 0, CMPI_uint32, CMPI_RC_ERR_TYPE_MISMATCH},
      {"signed for unsigned", CMPI_uint16, 0, CMPI_sint16, CMPI_RC_ERR_TYPE_MISMATCH},
      {"chars into strings", CMPI_string, 0, CMPI_chars, CMPI_RC_ERR_TYPE_MISMATCH},
      {"string into strings", CMPI_string, 0, CMPI_string, CMPI_RC_OK},
      {"chars into chars", CMPI_chars, 0, CMPI_chars, CMPI_RC_OK},
      {"string into chars", CMPI_chars, 0, CMPI_string, CMPI_RC_OK},
      {"string into booleans", CMPI_boolean, 0, CMPI_string, CMPI_RC_ERR_TYPE_MISMATCH},
      {"null into any", CMPI_boolean, 1, CMPI_null, CMPI_RC_OK},
  };
  for (const Case& c : cases) {
    CMPIArray* array = newArray(2, c.arrayType);
    CMPIValue value = zeroValue();
    const CMPIValue* argument = &value;
    // For CMPI_chars the value argument is the character pointer itself, not a CMPIValue holding
    // one, so this case needs its own pointer instead of &value.
    if (c.type == CMPI_chars) {
      argument = chars("x");
    } else if (c.type == CMPI_string) {
      value = stringValue(newString("x"));
    }
    EXPECT_EQ(array->ft->setElementAt(array, c.index, argument, c.type).rc, c.expected) << c.label;
  }
}

// An array made as CMPI_chars is a string array that also takes chars elements.
TEST_F(ArrayTest, CharsArraysAreStringArrays) {
  // The scalar type and its array form are both accepted as the element type and give the same
  // kind of array.
  for (CMPIType type : {CMPIType(CMPI_chars), CMPIType(CMPI_charsA)}) {
    CMPIArray* array = newArray(1, type);
    EXPECT_EQ(array->ft->getSimpleType(array, nullptr), CMPI_string) << type;
    const CMPIValue* v = chars("text");
    ASSERT_EQ(array->ft->setElementAt(array, 0, v, CMPI_chars).rc, CMPI_RC_OK);
    const CMPIData d = array->ft->getElementAt(array, 0, nullptr);
    EXPECT_EQ(d.type, CMPI_string);
    EXPECT_EQ(text(d.value.string), "text");
  }
}

TEST_F(ArrayTest, EmptyArraysAndInvalidElementTypes) {
  CMPIArray* empty = newArray(0, CMPI_boolean);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->ft->getSize(empty, nullptr), 0u);
  CMPIStatus rc;
  // With size 0 even the first index is out of range, which is reported through the status while
  // the array itself stays valid.
  empty->ft->getElementAt(empty, 0, &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);

  // These types cannot be array elements, so creation must fail with a null result as well as an
  // error code.
  for (CMPIType type : {CMPIType(CMPI_args), CMPIType(CMPI_null), CMPIType(CMPI_class),
                        CMPIType(CMPI_enumeration), CMPIType(CMPI_ptr)}) {
    EXPECT_EQ(mb->eft->newArray(mb, 1, type, &rc), nullptr) << type;
    EXPECT_EQ(rc.rc, CMPI_RC_ERR_INVALID_DATA_TYPE) << type;
  }
}

TEST_F(ArrayTest, ElementsAreCopiedAndClonesAreDeep) {
  CMPIArray* array = newArray(1, CMPI_string);
  CMPIString* s = newString("first");
  const CMPIValue v = stringValue(s);
  array->ft->setElementAt(array, 0, &v, CMPI_string);
  // Releasing the source string before any read proves that setElementAt took a copy; an array
  // that kept the pointer would now refer to a released object.
  s->ft->release(s);
  CMPIArray* copy = array->ft->clone(array, nullptr);
  CMPIString* other = newString("second");
  const CMPIValue second = stringValue(other);
  // Overwriting the original after cloning separates the two: the clone must still read "first"
  // while the original reads "second".
  ASSERT_EQ(array->ft->setElementAt(array, 0, &second, CMPI_string).rc, CMPI_RC_OK);

  EXPECT_EQ(text(copy->ft->getElementAt(copy, 0, nullptr).value.string), "first");
  EXPECT_EQ(text(array->ft->getElementAt(array, 0, nullptr).value.string), "second");
  copy->ft->release(copy);
}

}  // namespace
}  // namespace cimom::testing
