/*
 * Converts caller-supplied CMPI values into values that own their contents, and keeps named lists
 * of them. `Value::from` normalises the type, reads just the bytes that type uses, and then either
 * copies a plain member or clones the object through its own function table. ownsObject draws the
 * line between the two, and copying, destruction and releaseData all follow it, so a cloned object
 * is released once by whoever holds it last. A null value keeps its type and carries the state
 * CMPI_nullValue.
 */
#include "Value.h"

#include <cstring>
#include <utility>

#include "Common.h"
#include "String.h"

namespace cimom::detail {

namespace {

// Clears only the array flag, so CMPI_stringA becomes CMPI_string.
CMPIType elementTypeOf(CMPIType arrayType) {
  return static_cast<CMPIType>(arrayType & ~static_cast<CMPIType>(CMPI_ARRAY));
}

bool isArrayType(CMPIType type) {
  return (type & CMPI_ARRAY) != 0;
}

// These types live in the union itself and are copied by copyPlain; there is nothing to release.
bool isSimpleType(CMPIType type) {
  switch (type) {
    case CMPI_boolean:
    case CMPI_char16:
    case CMPI_real32:
    case CMPI_real64:
    case CMPI_uint8:
    case CMPI_uint16:
    case CMPI_uint32:
    case CMPI_uint64:
    case CMPI_sint8:
    case CMPI_sint16:
    case CMPI_sint32:
    case CMPI_sint64:
      return true;
    default:
      return false;
  }
}

// Values of these types are pointers to objects that must be cloned and released. A type added
// here also needs a case in objectOf, cloneObject and releaseData.
bool isScalarObjectType(CMPIType type) {
  switch (type) {
    case CMPI_instance:
    case CMPI_ref:
    case CMPI_args:
    case CMPI_filter:
    case CMPI_enumeration:
    case CMPI_string:
    case CMPI_dateTime:
      return true;
    default:
      return false;
  }
}

// `obj` must not be null; callers test that with objectOf first. The code of a failed clone is
// passed on, with CMPI_RC_ERR_FAILED when the clone set none.
template <class T>
CMPIrc cloneInto(const T* obj, T** out) {
  if (obj->ft == nullptr) {
    return CMPI_RC_ERR_INVALID_PARAMETER;
  }
  CMPIStatus status = makeStatus(CMPI_RC_OK);
  *out = obj->ft->clone(obj, &status);
  if (*out == nullptr) {
    return status.rc != CMPI_RC_OK ? status.rc : CMPI_RC_ERR_FAILED;
  }
  return CMPI_RC_OK;
}

// The pointer is taken by reference and cleared, so releasing the same datum again does nothing.
template <class T>
void releaseObject(T*& obj) {
  if (obj != nullptr && obj->ft != nullptr) {
    obj->ft->release(obj);
  }
  obj = nullptr;
}

// Serves as the null test for object values. Types that hold no object also give null.
const void* objectOf(const CMPIValue& value, CMPIType type) {
  if (isArrayType(type)) {
    return value.array;
  }
  switch (type) {
    case CMPI_instance:
      return value.inst;
    case CMPI_ref:
      return value.ref;
    case CMPI_args:
      return value.args;
    case CMPI_filter:
      return value.filter;
    case CMPI_enumeration:
      return value.Enum;
    case CMPI_string:
      return value.string;
    case CMPI_dateTime:
      return value.dateTime;
    default:
      return nullptr;
  }
}

CMPIrc cloneObject(const CMPIValue& in, CMPIType type, CMPIValue* out) {
  if (isArrayType(type)) {
    return cloneInto(in.array, &out->array);
  }
  switch (type) {
    case CMPI_instance:
      return cloneInto(in.inst, &out->inst);
    case CMPI_ref:
      return cloneInto(in.ref, &out->ref);
    case CMPI_args:
      return cloneInto(in.args, &out->args);
    case CMPI_filter:
      return cloneInto(in.filter, &out->filter);
    case CMPI_enumeration:
      return cloneInto(in.Enum, &out->Enum);
    case CMPI_string:
      return cloneInto(in.string, &out->string);
    case CMPI_dateTime:
      return cloneInto(in.dateTime, &out->dateTime);
    default:
      return CMPI_RC_ERR_INVALID_DATA_TYPE;
  }
}

// Copies only the member of the union that `type` names.
void copyPlain(const CMPIValue& in, CMPIType type, CMPIValue* out) {
  switch (type) {
    case CMPI_boolean:
      out->boolean = in.boolean;
      break;
    case CMPI_char16:
      out->char16 = in.char16;
      break;
    case CMPI_real32:
      out->real32 = in.real32;
      break;
    case CMPI_real64:
      out->real64 = in.real64;
      break;
    case CMPI_uint8:
      out->uint8 = in.uint8;
      break;
    case CMPI_uint16:
      out->uint16 = in.uint16;
      break;
    case CMPI_uint32:
      out->uint32 = in.uint32;
      break;
    case CMPI_uint64:
      out->uint64 = in.uint64;
      break;
    case CMPI_sint8:
      out->sint8 = in.sint8;
      break;
    case CMPI_sint16:
      out->sint16 = in.sint16;
      break;
    case CMPI_sint32:
      out->sint32 = in.sint32;
      break;
    case CMPI_sint64:
      out->sint64 = in.sint64;
      break;
    default:  // CMPI_ptr: the pointer is copied, not what it points to
      out->dataPtr = in.dataPtr;
      break;
  }
}

// The array itself is asked for its element type. One that holds CMPI_uint32 but is passed as
// CMPI_uint8A gives CMPI_RC_ERR_TYPE_MISMATCH. Character pointer elements count as CMPI_string,
// because the declared type was normalised in the same way.
CMPIrc checkElementType(const CMPIArray* array, CMPIType arrayType) {
  if (array->ft == nullptr) {
    return CMPI_RC_ERR_INVALID_PARAMETER;
  }
  CMPIStatus status = makeStatus(CMPI_RC_OK);
  const CMPIType elementType = array->ft->getSimpleType(array, &status);
  if (status.rc != CMPI_RC_OK) {
    return status.rc;
  }
  return normalizedType(elementType) == elementTypeOf(arrayType) ? CMPI_RC_OK
                                                                 : CMPI_RC_ERR_TYPE_MISMATCH;
}

// The bytes a value of `type` takes at the start of a CMPIValue.
size_t sizeOfValue(CMPIType type) {
  // The members of a union all start at offset 0, so a size is enough to describe where a value
  // lies.
  switch (type) {
    case CMPI_boolean:
      return sizeof(CMPIBoolean);
    case CMPI_char16:
      return sizeof(CMPIChar16);
    case CMPI_uint8:
    case CMPI_sint8:
      return sizeof(CMPIUint8);
    case CMPI_uint16:
    case CMPI_sint16:
      return sizeof(CMPIUint16);
    case CMPI_uint32:
    case CMPI_sint32:
      return sizeof(CMPIUint32);
    case CMPI_real32:
      return sizeof(CMPIReal32);
    case CMPI_uint64:
    case CMPI_sint64:
      return sizeof(CMPIUint64);
    case CMPI_real64:
      return sizeof(CMPIReal64);
    case CMPI_ptr:
      return sizeof(CMPIValuePtr);
    default:  // an object or character pointer
      return sizeof(void*);
  }
}

// What a caller's value pointer points at, copied by its own bytes: callers pass
// the address of a variable of the value's own type (a uint16 member of their
// struct, say), which need not be aligned as a whole CMPIValue.
CMPIValue readCaller(const CMPIValue* value, CMPIType type) {
  CMPIValue copy;
  // Bytes beyond the value stay zero. For a CMPI_uint16 two bytes are copied, and nothing after
  // the caller's variable is read.
  std::memset(&copy, 0, sizeof copy);
  std::memcpy(&copy, value, sizeOfValue(type));
  return copy;
}

// The text a caller passed: for CMPI_chars the value pointer is the character
// pointer itself (as providers write CMSetProperty(ci, "Name", "alpha",
// CMPI_chars)); for CMPI_charsptr it points to a CMPIValue whose dataPtr.ptr
// is the character pointer.
const char* charsOf(const CMPIValue* value, CMPIType type) {
  // The pointer is only reinterpreted here; reading a CMPIValue through it would take the
  // characters themselves for a pointer.
  if (type == CMPI_chars) {
    return reinterpret_cast<const char*>(value);
  }
  return static_cast<const char*>(readCaller(value, CMPI_charsptr).dataPtr.ptr);
}

CMPIData nullOf(CMPIType type) {
  CMPIData data;
  std::memset(&data, 0, sizeof data);
  data.type = type;
  data.state = CMPI_nullValue;
  return data;
}

}  // namespace

// Callers may name text in several ways, but stored values use only the string types. The type
// checks below do not list the character pointer types, so types must pass through here first.
CMPIType normalizedType(CMPIType type) {
  if (type == CMPI_chars || type == CMPI_charsptr) {
    return CMPI_string;
  }
  if (type == CMPI_charsA) {
    return CMPI_stringA;
  }
  return type;
}

bool isElementType(CMPIType type) {
  return isSimpleType(type) || type == CMPI_string || type == CMPI_ref || type == CMPI_instance ||
         type == CMPI_dateTime;
}

// CMPI_ptr is allowed as a single value but not as an array element, and so are argument lists,
// filters and enumerations.
bool isValueType(CMPIType type) {
  if (isArrayType(type)) {
    return isElementType(elementTypeOf(type));
  }
  return type == CMPI_null || isSimpleType(type) || isScalarObjectType(type) || type == CMPI_ptr;
}

bool isKeyType(CMPIType type) {
  return isSimpleType(type) || type == CMPI_string || type == CMPI_ref || type == CMPI_dateTime;
}

bool ownsObject(CMPIType type) {
  return isArrayType(type) || isScalarObjectType(type);
}

Value::Value(CMPIType type) : _data(nullOf(type)) {}

// The member-wise copy is already right for plain and null values. For an object the union is
// cleared before cloning, so that this Value never keeps the pointer that `other` owns and would
// release. A failed clone gives a null value of the same type, since no status can be returned
// here.
Value::Value(const Value& other) : _data(other._data) {
  if (ownsObject(_data.type) && objectOf(other._data.value, _data.type) != nullptr) {
    std::memset(&_data.value, 0, sizeof _data.value);
    if (cloneObject(other._data.value, _data.type, &_data.value) != CMPI_RC_OK) {
      _data = nullOf(_data.type);
    }
  }
}

// The source becomes a null of type CMPI_null, so its destructor releases nothing and the object
// has one owner.
Value::Value(Value&& other) noexcept : _data(other._data) {
  other._data = nullOf(CMPI_null);
}

// The argument is already a copy or a moved value, so self-assignment works. The old contents end
// up in `other` and are released when it is destroyed.
Value& Value::operator=(Value other) noexcept {
  swap(other);
  return *this;
}

Value::~Value() {
  releaseData(_data);
}

void Value::swap(Value& other) noexcept {
  std::swap(_data, other._data);
}

// `*out` is assigned only on success, so after an error it still holds its former value. Missing
// input is not an error: a null `value`, null characters or a null object pointer all give a null
// value of the normalised type and CMPI_RC_OK.
CMPIrc Value::from(const CMPIValue* value, CMPIType type, Value* out) {
  const CMPIType normal = normalizedType(type);
  if (!isValueType(normal)) {
    return CMPI_RC_ERR_INVALID_DATA_TYPE;
  }
  Value result(normal);
  if (normal == CMPI_null || value == nullptr) {
    *out = std::move(result);
    return CMPI_RC_OK;
  }
  // This tests the caller's type, because `normal` is already CMPI_string and the code below would
  // take the characters for a CMPIString.
  if (type == CMPI_chars || type == CMPI_charsptr) {
    const char* chars = charsOf(value, type);
    if (chars != nullptr) {
      // makeString leaves the string out of any scope, so this Value is its sole owner.
      result._data.value.string = makeString(chars);
      result._data.state = CMPI_goodValue;
    }
    *out = std::move(result);
    return CMPI_RC_OK;
  }
  const CMPIValue given = readCaller(value, normal);
  if (ownsObject(normal)) {
    if (objectOf(given, normal) == nullptr) {
      *out = std::move(result);
      return CMPI_RC_OK;
    }
    if (isArrayType(normal)) {
      // The check precedes the clone, so an array of the wrong element type is refused before
      // anything is copied.
      const CMPIrc rc = checkElementType(given.array, normal);
      if (rc != CMPI_RC_OK) {
        return rc;
      }
    }
    const CMPIrc rc = cloneObject(given, normal, &result._data.value);
    if (rc != CMPI_RC_OK) {
      return rc;
    }
  } else {
    copyPlain(given, normal, &result._data.value);
  }
  // Until here the state is null, so a result becomes good only once its contents are in place.
  result._data.state = CMPI_goodValue;
  *out = std::move(result);
  return CMPI_RC_OK;
}

// The null flag is checked first and the union is then ignored, so stale contents of a null datum
// are never read. The type is kept.
CMPIrc Value::fromData(const CMPIData& data, Value* out) {
  if ((data.state & CMPI_nullValue) != 0) {
    return from(nullptr, data.type, out);
  }
  // Inside a CMPIData the union holds the character pointer; handed to a set
  // operation, a CMPI_chars value is that pointer itself.
  if (data.type == CMPI_chars) {
    return from(reinterpret_cast<const CMPIValue*>(data.value.chars), data.type, out);
  }
  return from(&data.value, data.type, out);
}

// Ownership passes to the caller, who must hand the datum to releaseData. This Value stays usable
// as a null of the same type.
CMPIData Value::release() {
  CMPIData data = _data;
  _data = nullOf(_data.type);
  return data;
}

// Clears the object pointer but leaves type and state alone, so a released datum must not be read
// as a good value.
void releaseData(CMPIData& data) {
  if (!ownsObject(data.type)) {
    return;
  }
  if (isArrayType(data.type)) {
    releaseObject(data.value.array);
    return;
  }
  switch (data.type) {
    case CMPI_instance:
      releaseObject(data.value.inst);
      break;
    case CMPI_ref:
      releaseObject(data.value.ref);
      break;
    case CMPI_args:
      releaseObject(data.value.args);
      break;
    case CMPI_filter:
      releaseObject(data.value.filter);
      break;
    case CMPI_enumeration:
      releaseObject(data.value.Enum);
      break;
    case CMPI_string:
      releaseObject(data.value.string);
      break;
    case CMPI_dateTime:
      releaseObject(data.value.dateTime);
      break;
    default:
      break;
  }
}

const NamedValues::Entry* NamedValues::find(const char* name) const {
  for (const Entry& entry : _entries) {
    if (sameName(entry.name.c_str(), name)) {
      return &entry;
    }
  }
  return nullptr;
}

// Replacing keeps the entry's position and its first spelling of the name; only the value changes.
// New names go to the end, which gives the insertion order that pathText prints. `name` must not
// be null, since a std::string is built from it.
NamedValues::Entry& NamedValues::set(const char* name, Value value) {
  for (Entry& entry : _entries) {
    if (sameName(entry.name.c_str(), name)) {
      entry.value = std::move(value);
      return entry;
    }
  }
  _entries.push_back(Entry{name, std::move(value)});
  return _entries.back();
}

}  // namespace cimom::detail
