// CMPIInstance through its function table: typing, order, replacement, null
// values, copy semantics, the object path and the property filter.
#include <vector>

#include "BrokerTestSupport.h"

namespace cimom::testing {
namespace {

// Gives each test one empty instance and short forms of reading and setting its properties, so
// that the tests differ only in names, values and expected codes.
class InstanceTest : public ScopedBrokerTest {
 protected:
  // Base classes are constructed first, so the broker and the open CallScope exist when this
  // initializer runs, and the scope releases the instance at the end.
  CMPIInstance* inst = newInstance("root/test", "Test_Class");

  // Checks the status code and returns the data even when an error is expected, so a caller can
  // also look at what comes with the error. It uses EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  CMPIData get(const char* name, CMPIrc expected = CMPI_RC_OK) {
    CMPIStatus rc;
    CMPIData d = inst->ft->getProperty(inst, name, &rc);
    EXPECT_EQ(rc.rc, expected) << name;
    return d;
  }
  // Returns the code unchecked, leaving each caller to choose between ASSERT, EXPECT and ignoring
  // it.
  CMPIrc set(const char* name, const CMPIValue* value, CMPIType type) {
    return inst->ft->setProperty(inst, name, value, type).rc;
  }
};

// A property whose value lies directly in the CMPIValue union, with no object behind it.
struct SimpleCase {
  const char* name;
  CMPIType type;
  CMPIValue value;
};

// Compares only the union member that the type selects. A type without a case here counts as
// different, so a new row of such a type fails until a case is added for it.
bool sameSimpleValue(CMPIType type, const CMPIValue& a, const CMPIValue& b) {
  switch (type) {
    case CMPI_boolean:
      return a.boolean == b.boolean;
    case CMPI_uint8:
      return a.uint8 == b.uint8;
    case CMPI_uint16:
      return a.uint16 == b.uint16;
    case CMPI_uint32:
      return a.uint32 == b.uint32;
    case CMPI_uint64:
      return a.uint64 == b.uint64;
    case CMPI_sint32:
      return a.sint32 == b.sint32;
    default:
      return false;
  }
}

TEST_F(InstanceTest, PropertiesKeepTheirTypeValueAndInsertionOrder) {
  const std::vector<SimpleCase> cases = {
      {"Enabled", CMPI_boolean, boolValue(true)},
      {"Level", CMPI_uint8, uint8Value(200)},
      {"Interval", CMPI_uint16, uint16Value(30)},
      {"Count", CMPI_uint32, uint32Value(4000000000u)},
      {"Size", CMPI_uint64, uint64Value(0x1234567890ULL)},
      {"Offset", CMPI_sint32, sint32Value(-7)},
  };
  for (const SimpleCase& c : cases) {
    ASSERT_EQ(set(c.name, &c.value, c.type), CMPI_RC_OK) << c.name;
  }
  const CMPIValue* name = chars("disk0");
  ASSERT_EQ(set("Name", name, CMPI_chars), CMPI_RC_OK);

  // Six table rows and Name make seven properties.
  ASSERT_EQ(inst->ft->getPropertyCount(inst, nullptr), cases.size() + 1);
  // The index serves both as the row number and as the property's position, which is how insertion
  // order is checked. Name, at position 6, is read by name below.
  for (CMPICount i = 0; i < cases.size(); ++i) {
    CMPIString* propertyName = nullptr;
    CMPIStatus rc;
    const CMPIData d = inst->ft->getPropertyAt(inst, i, &propertyName, &rc);
    ASSERT_EQ(rc.rc, CMPI_RC_OK);
    EXPECT_EQ(text(propertyName), cases[i].name);
    EXPECT_EQ(d.type, cases[i].type) << cases[i].name;
    // The state is compared whole, so a null or key flag on a plain property would fail.
    EXPECT_EQ(d.state, CMPI_goodValue) << cases[i].name;
    EXPECT_TRUE(sameSimpleValue(d.type, d.value, cases[i].value)) << cases[i].name;
  }
  const CMPIData d = get("name");  // names compare case-insensitively
  EXPECT_EQ(d.type, CMPI_string);  // CMPI_chars is kept as a string
  EXPECT_EQ(text(d.value.string), "disk0");
}

// The second set of First differs in case and in type. It must not add a third property: position
// 0 keeps the spelling "First", while its type changes from uint16 to string.
TEST_F(InstanceTest, SettingAnExistingNameReplacesTheValueInPlace) {
  const CMPIValue one = uint16Value(1);
  const CMPIValue* other = chars("b");
  ASSERT_EQ(set("First", &one, CMPI_uint16), CMPI_RC_OK);
  ASSERT_EQ(set("Second", &one, CMPI_uint16), CMPI_RC_OK);
  ASSERT_EQ(set("FIRST", other, CMPI_chars), CMPI_RC_OK);

  ASSERT_EQ(inst->ft->getPropertyCount(inst, nullptr), 2u);
  CMPIString* name = nullptr;
  const CMPIData d = inst->ft->getPropertyAt(inst, 0, &name, nullptr);
  EXPECT_EQ(text(name), "First");
  EXPECT_EQ(d.type, CMPI_string);
  EXPECT_EQ(text(d.value.string), "b");
}

// Null reaches the instance in different ways: no value pointer, a null character pointer, a value
// holding a null reference, and the type CMPI_null. In each case the property exists afterwards
// and reads as null.
TEST_F(InstanceTest, NullValuesKeepTheirType) {
  // A CMPI_chars value is the character pointer itself, so this is a null value pointer as well.
  const CMPIValue* nullChars = chars(nullptr);
  // Here the pointer passed is valid and only the reference inside it is null.
  const CMPIValue nullRef = refValue(nullptr);
  ASSERT_EQ(set("Interval", nullptr, CMPI_uint16), CMPI_RC_OK);
  ASSERT_EQ(set("Name", nullChars, CMPI_chars), CMPI_RC_OK);
  ASSERT_EQ(set("Peer", &nullRef, CMPI_ref), CMPI_RC_OK);
  ASSERT_EQ(set("Nothing", nullptr, CMPI_null), CMPI_RC_OK);

  const struct {
    const char* name;
    CMPIType type;
  } expected[] = {
      {"Interval", CMPI_uint16}, {"Name", CMPI_string}, {"Peer", CMPI_ref}, {"Nothing", CMPI_null}};
  for (const auto& e : expected) {
    // get also expects CMPI_RC_OK, which tells a property set to null from one that is missing.
    const CMPIData d = get(e.name);
    EXPECT_EQ(d.type, e.type) << e.name;
    EXPECT_TRUE(isNull(d)) << e.name;
  }
}

// The caller may release what it passed right after the set.
TEST_F(InstanceTest, ObjectValuesAreCopiedIn) {
  CMPIString* s = newString("kept");
  CMPIArray* array = newArray(2, CMPI_uint16);
  const CMPIValue first = uint16Value(5);
  array->ft->setElementAt(array, 0, &first, CMPI_uint16);
  CMPIObjectPath* ref = newPath("root/test", "Peer");
  const CMPIValue* key = chars("p1");
  ref->ft->addKey(ref, "Id", key, CMPI_chars);
  CMPIDateTime* dt = dateTime("20240229123456.000001+060");

  const CMPIValue sv = stringValue(s), av = arrayValue(array), rv = refValue(ref),
                  dv = dateTimeValue(dt);
  ASSERT_EQ(set("S", &sv, CMPI_string), CMPI_RC_OK);
  ASSERT_EQ(set("A", &av, CMPI_uint16A), CMPI_RC_OK);
  ASSERT_EQ(set("R", &rv, CMPI_ref), CMPI_RC_OK);
  ASSERT_EQ(set("D", &dv, CMPI_dateTime), CMPI_RC_OK);

  // A shared array would now show 9 in the property; the check below still expects the 5 stored at
  // the time of the set.
  const CMPIValue later = uint16Value(9);
  array->ft->setElementAt(array, 0, &later, CMPI_uint16);  // after the set: not seen
  // The originals go before the properties are read, so a property that kept only the pointer
  // would read released memory.
  s->ft->release(s);
  array->ft->release(array);
  ref->ft->release(ref);
  dt->ft->release(dt);

  EXPECT_EQ(text(get("S").value.string), "kept");
  const CMPIData a = get("A");
  EXPECT_EQ(a.type, CMPI_uint16A);
  EXPECT_EQ(a.value.array->ft->getElementAt(a.value.array, 0, nullptr).value.uint16, 5);
  EXPECT_EQ(pathText(get("R").value.ref), "root/test:Peer.Id=\"p1\"");
  CMPIDateTime* copy = get("D").value.dateTime;
  EXPECT_EQ(text(copy->ft->getStringFormat(copy, nullptr)), "20240229123456.000001+060");
}

// Each refused set must leave the instance as it was, which the count of 0 confirms before the
// reads begin.
TEST_F(InstanceTest, BadNamesTypesAndMissingProperties) {
  const CMPIValue v = uint16Value(1);
  EXPECT_EQ(set(nullptr, &v, CMPI_uint16), CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(set("", &v, CMPI_uint16), CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(set("Class", &v, CMPI_class), CMPI_RC_ERR_INVALID_DATA_TYPE);
  // The array itself is valid, but its string elements contradict the declared type CMPI_uint16A.
  CMPIArray* strings = newArray(1, CMPI_string);
  const CMPIValue av = arrayValue(strings);
  EXPECT_EQ(set("A", &av, CMPI_uint16A), CMPI_RC_ERR_TYPE_MISMATCH);
  EXPECT_EQ(inst->ft->getPropertyCount(inst, nullptr), 0u);

  EXPECT_TRUE(isNull(get("Missing", CMPI_RC_ERR_NO_SUCH_PROPERTY)));
  get(nullptr, CMPI_RC_ERR_INVALID_PARAMETER);
  // Starts out non-null so that the last check proves the failed call cleared it, rather than
  // leaving it untouched.
  CMPIString* name = newString("stale");
  CMPIStatus rc;
  inst->ft->getPropertyAt(inst, 0, &name, &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);
  EXPECT_EQ(name, nullptr);
}

// The returned path starts from the path given at creation, and a property that matches a key
// replaces that key's value. Name turns from "old" to "new", while Other has no property and stays
// "x".
TEST_F(InstanceTest, ObjectPathIsANewPathWithTheInstancesKeyValues) {
  CMPIObjectPath* op = newPath("root/test", "Test_Class");
  const CMPIValue *original = chars("old"), *other = chars("x");
  op->ft->addKey(op, "Name", original, CMPI_chars);
  op->ft->addKey(op, "Other", other, CMPI_chars);
  op->ft->setHostname(op, "host1");
  CMPIInstance* i = mb->eft->newInstance(mb, op, nullptr);
  const CMPIValue* name = chars("new");
  // Lower case on purpose: it must match the key Name, whose spelling the path keeps.
  i->ft->setProperty(i, "name", name, CMPI_chars);

  CMPIStatus rc;
  CMPIObjectPath* got = i->ft->getObjectPath(i, &rc);
  ASSERT_EQ(rc.rc, CMPI_RC_OK);
  EXPECT_NE(got, op);
  EXPECT_EQ(pathText(got), "//host1/root/test:Test_Class.Name=\"new\",Other=\"x\"");
  const CMPIData key = got->ft->getKey(got, "Name", nullptr);
  EXPECT_EQ(key.state, CMPI_keyValue);
  // The path passed at creation must not take on the new value.
  EXPECT_EQ(pathText(op), "//host1/root/test:Test_Class.Name=\"old\",Other=\"x\"");

  // This path has no host and no keys, and the result has none either: the property "name" does
  // not become a key by itself.
  CMPIObjectPath* replacement = newPath("root/other", "Test_Class");
  ASSERT_EQ(i->ft->setObjectPath(i, replacement).rc, CMPI_RC_OK);
  EXPECT_EQ(pathText(i->ft->getObjectPath(i, nullptr)), "root/other:Test_Class");
  EXPECT_EQ(i->ft->setObjectPath(i, nullptr).rc, CMPI_RC_ERR_INVALID_PARAMETER);
}

// A filter acts in two ways: properties stored earlier are hidden and come back when it is
// removed, while others set during the filter are lost for good.
TEST_F(InstanceTest, PropertyFilterHidesAndDropsOtherProperties) {
  const CMPIValue v = uint32Value(1);
  set("Before", &v, CMPI_uint32);
  // Both lists end with a null pointer. Id is named only among the keys, and that is enough to let
  // it through.
  const char* properties[] = {"Shown", nullptr};
  const char* keys[] = {"Id", nullptr};
  ASSERT_EQ(inst->ft->setPropertyFilter(inst, properties, keys).rc, CMPI_RC_OK);
  EXPECT_EQ(set("shown", &v, CMPI_uint32), CMPI_RC_OK);
  EXPECT_EQ(set("Id", &v, CMPI_uint32), CMPI_RC_OK);
  // The set reports success although nothing is stored, so the code must be followed by a read to
  // see the effect.
  EXPECT_EQ(set("Dropped", &v, CMPI_uint32), CMPI_RC_OK);

  // Shown and Id are counted; Before is still stored but hidden.
  EXPECT_EQ(inst->ft->getPropertyCount(inst, nullptr), 2u);
  get("Shown");
  get("Id");
  get("Dropped", CMPI_RC_ERR_NO_SUCH_PROPERTY);
  get("Before", CMPI_RC_ERR_NO_SUCH_PROPERTY);

  // Two null lists take the filter away.
  ASSERT_EQ(inst->ft->setPropertyFilter(inst, nullptr, nullptr).rc, CMPI_RC_OK);
  get("Before");
  get("Dropped", CMPI_RC_ERR_NO_SUCH_PROPERTY);  // never stored
}

TEST_F(InstanceTest, CloneIsDeepAndIndependent) {
  const CMPIValue *a = chars("a"), *b = chars("b");
  set("P", a, CMPI_chars);
  // Taken between the sets of P, so the copy must keep "a" and must not gain Q.
  CMPIInstance* copy = inst->ft->clone(inst, nullptr);
  set("P", b, CMPI_chars);
  set("Q", b, CMPI_chars);
  EXPECT_EQ(copy->ft->getPropertyCount(copy, nullptr), 1u);
  EXPECT_EQ(text(copy->ft->getProperty(copy, "P", nullptr).value.string), "a");
  EXPECT_EQ(copy->ft->release(copy).rc, CMPI_RC_OK);
}

// The origin class is accepted but does not change how the property reads; a null origin is
// accepted too.
TEST_F(InstanceTest, PropertyWithOriginIsAProperty) {
  const CMPIValue v = uint16Value(3);
  ASSERT_EQ(inst->ft->setPropertyWithOrigin(inst, "P", &v, CMPI_uint16, "Base_Class").rc,
            CMPI_RC_OK);
  EXPECT_EQ(get("P").value.uint16, 3);
  EXPECT_EQ(inst->ft->setPropertyWithOrigin(inst, "P", &v, CMPI_uint16, nullptr).rc, CMPI_RC_OK);
}

}  // namespace
}  // namespace cimom::testing
