// Helpers of the broker tests: values to pass to set operations, reading a
// CMPIString, and a fixture that is "inside one request" (a CallScope is open
// for the whole test, as it is around a provider's MI call).
#pragma once

#include <cmpidt.h>
#include <cmpift.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cimom/Broker.h"

namespace cimom::testing {

inline CMPIValue zeroValue() {
  CMPIValue value;
  std::memset(&value, 0, sizeof value);
  return value;
}

inline CMPIValue uint8Value(CMPIUint8 v) {
  CMPIValue x = zeroValue();
  x.uint8 = v;
  return x;
}
inline CMPIValue uint16Value(CMPIUint16 v) {
  CMPIValue x = zeroValue();
  x.uint16 = v;
  return x;
}
inline CMPIValue uint32Value(CMPIUint32 v) {
  CMPIValue x = zeroValue();
  x.uint32 = v;
  return x;
}
inline CMPIValue uint64Value(CMPIUint64 v) {
  CMPIValue x = zeroValue();
  x.uint64 = v;
  return x;
}
inline CMPIValue sint32Value(CMPISint32 v) {
  CMPIValue x = zeroValue();
  x.sint32 = v;
  return x;
}
inline CMPIValue boolValue(bool v) {
  CMPIValue x = zeroValue();
  x.boolean = v ? 1 : 0;
  return x;
}
// A CMPI_chars value as CMPI passes it: the character pointer itself.
inline const CMPIValue* chars(const char* v) {
  return reinterpret_cast<const CMPIValue*>(v);
}
inline CMPIValue stringValue(CMPIString* v) {
  CMPIValue x = zeroValue();
  x.string = v;
  return x;
}
inline CMPIValue refValue(CMPIObjectPath* v) {
  CMPIValue x = zeroValue();
  x.ref = v;
  return x;
}
inline CMPIValue arrayValue(CMPIArray* v) {
  CMPIValue x = zeroValue();
  x.array = v;
  return x;
}
inline CMPIValue instValue(CMPIInstance* v) {
  CMPIValue x = zeroValue();
  x.inst = v;
  return x;
}
inline CMPIValue dateTimeValue(CMPIDateTime* v) {
  CMPIValue x = zeroValue();
  x.dateTime = v;
  return x;
}

// The text of a string; "<null>" for a null one.
inline std::string text(const CMPIString* s) {
  if (s == nullptr) {
    return "<null>";
  }
  const char* chars = s->ft->getCharPtr(s, nullptr);
  return chars != nullptr ? chars : "<null chars>";
}

inline bool isNull(const CMPIData& d) {
  return (d.state & CMPI_nullValue) != 0;
}

class BrokerTest : public ::testing::Test {
 protected:
  CMPIObjectPath* newPath(const char* ns, const char* cls) {
    CMPIStatus rc;
    CMPIObjectPath* op = mb->eft->newObjectPath(mb, ns, cls, &rc);
    EXPECT_EQ(rc.rc, CMPI_RC_OK);
    return op;
  }
  CMPIInstance* newInstance(const char* ns, const char* cls) {
    CMPIStatus rc;
    CMPIInstance* inst = mb->eft->newInstance(mb, newPath(ns, cls), &rc);
    EXPECT_EQ(rc.rc, CMPI_RC_OK);
    return inst;
  }
  CMPIString* newString(const char* s) { return mb->eft->newString(mb, s, nullptr); }
  CMPIArray* newArray(CMPICount n, CMPIType type) {
    CMPIStatus rc;
    CMPIArray* array = mb->eft->newArray(mb, n, type, &rc);
    EXPECT_EQ(rc.rc, CMPI_RC_OK);
    return array;
  }
  CMPIDateTime* dateTime(const char* s) {
    CMPIStatus rc;
    CMPIDateTime* dt = mb->eft->newDateTimeFromChars(mb, s, &rc);
    EXPECT_EQ(rc.rc, CMPI_RC_OK) << s;
    return dt;
  }
  std::string pathText(const CMPIObjectPath* op) { return text(op->ft->toString(op, nullptr)); }

  Broker broker;
  const CMPIBroker* mb = broker.cmpi();
};

// Inside one request: what is made during the test is released at its end.
class ScopedBrokerTest : public BrokerTest {
 protected:
  CallScope scope;
};

}  // namespace cimom::testing
