// Internal helpers for calling into CMPI function tables safely.
//
// Every CMPI function the wrapper calls, of the broker or of an object's table,
// is fetched through entry(), which throws CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED)
// for a missing table or entry instead of jumping through null. These helpers
// hold no state and own nothing.
#pragma once

#include "CmpiCpp/CmpiStatus.h"

#include <cmpidt.h>
#include <cmpift.h>

#include <string>
#include <type_traits>
#include <utility>

namespace CmpiCpp {
namespace detail {

inline CMPIStatus okStatus() {
  CMPIStatus status;
  status.rc = CMPI_RC_OK;
  status.msg = nullptr;
  return status;
}

// Throws CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED, "broker function <name> is not available").
[[noreturn]] void throwNotAvailable(const char* name);

// Throws CmpiStatus(rc, msg) unless `status` is CMPI_RC_OK.
void check(const CMPIStatus& status);

// The text of a CMPIString; "" for a null string or a string without text.
std::string text(const CMPIString* string);
// The characters of a CMPIString, valid while it lives; null for a null string or one
// without text.
const char* chars(const CMPIString* string);

// The function `member` of `table`, which must exist.
template <class Table, class Fn>
Fn entry(const Table* table, Fn Table::*member, const char* name) {
  if (table == nullptr || table->*member == nullptr) throwNotAvailable(name);
  return table->*member;
}

// Calls `member` of the object's own function table with the object first.
template <class Object, class Table, class Fn, class... Args>
auto call(Object* object, Fn Table::*member, const char* name, Args&&... args) {
  if (object == nullptr) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, std::string("no CMPI object for ") + name);
  }
  return entry<Table, Fn>(object->ft, member, name)(object, std::forward<Args>(args)...);
}

// The function-table type of a CMPI object type (CMPIObjectPathFT for CMPIObjectPath, ...).
template <class Object>
using FunctionTable = std::remove_cv_t<std::remove_pointer_t<decltype(std::declval<Object&>().ft)>>;

// A clone of `object`, owned by the caller.
template <class Object>
Object* clone(const Object* object) {
  CMPIStatus rc = okStatus();
  Object* copy = call(object, &FunctionTable<Object>::clone, "clone", &rc);
  check(rc);
  if (copy == nullptr) throw CmpiStatus(CMPI_RC_ERR_FAILED, "clone returned no object");
  return copy;
}

// Releases an object the wrapper owns; never throws (a missing entry leaks it).
template <class Object>
void release(Object* object) noexcept {
  if (object != nullptr && object->ft != nullptr && object->ft->release != nullptr) {
    object->ft->release(object);
  }
}

// Turns an object the broker made for the current request into one the wrapper
// owns: a clone, with the broker-made original released.
template <class Object>
Object* takeOwnership(Object* brokerMade) {
  try {
    Object* copy = clone(brokerMade);
    release(brokerMade);
    return copy;
  } catch (...) {
    release(brokerMade);
    throw;
  }
}

// The shared state of a handle class (CmpiInstance, CmpiArray, CmpiDateTime,
// CmpiArgs): one CMPI object, either borrowed from the CIMOM or owned (released
// with the last handle).
template <class Object>
struct SharedObject {
  SharedObject(Object* o, bool own) : object(o), owned(own) {}
  ~SharedObject() {
    if (owned) release(object);
  }
  SharedObject(const SharedObject&) = delete;
  SharedObject& operator=(const SharedObject&) = delete;

  // The object to change: a borrowed object is first replaced by an owned clone,
  // so the CIMOM's object is never written.
  Object* writable() {
    if (!owned) {
      object = clone(object);
      owned = true;
    }
    return object;
  }

  Object* object;
  bool owned;
};

// A value with its CMPI type, as setProperty, addKey, addArg and setElementAt take it.
struct TypedValue {
  CMPIValue value;
  CMPIType type;

  // The value argument of a CMPI set operation: for CMPI_chars the character
  // pointer itself (CMPI reads `(const char*)value`), else the union's address.
  const CMPIValue* argument() const {
    if (type == CMPI_chars) return reinterpret_cast<const CMPIValue*>(value.chars);
    return &value;
  }
};

}  // namespace detail
}  // namespace CmpiCpp
