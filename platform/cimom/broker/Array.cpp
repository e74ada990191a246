/*
 * Implements the CMPIArray function table over a vector of values whose length is fixed when the
 * array is made. newArray fills it with nulls of the element type, setElementAt replaces them one
 * by one after checking handle, index and type, and getElementAt reads them back.
 */
#include "Array.h"

#include <utility>

namespace cimom::detail {

namespace {

CMPICount getSize(const CMPIArray* ar, CMPIStatus* rc) {
  ArrayObj* obj = ArrayObj::of(ar);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return 0;
  }
  setStatus(rc, CMPI_RC_OK);
  return static_cast<CMPICount>(obj->data.elements.size());
}

CMPIType getSimpleType(const CMPIArray* ar, CMPIStatus* rc) {
  ArrayObj* obj = ArrayObj::of(ar);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return CMPI_null;
  }
  setStatus(rc, CMPI_RC_OK);
  return obj->data.type;
}

CMPIData getElementAt(const CMPIArray* ar, CMPICount index, CMPIStatus* rc) {
  ArrayObj* obj = ArrayObj::of(ar);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return badData();
  }
  // CMPICount is unsigned, so this one comparison covers every bad index; in an empty array even
  // index 0 is refused.
  if (index >= obj->data.elements.size()) {
    setStatus(rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);
    return notFoundData();
  }
  setStatus(rc, CMPI_RC_OK);
  return obj->data.elements[index].data();
}

// CMPI_null (or a null value pointer) makes the element null.
CMPIStatus setElementAt(CMPIArray* ar, CMPICount index, const CMPIValue* value, CMPIType type) {
  ArrayObj* obj = ArrayObj::of(ar);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  if (index >= obj->data.elements.size()) {
    return makeStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY);
  }
  // As strict object managers do: an element of another type than the array's
  // own is refused, also a CMPI_chars element in an array made as CMPI_string.
  if (type != CMPI_null && type != obj->data.type && type != obj->data.madeAs) {
    return makeStatus(CMPI_RC_ERR_TYPE_MISMATCH);
  }
  // Built aside and moved in only after the conversion succeeded, so a failed call leaves the old
  // element in place. For CMPI_null it stays a null of the array's type.
  Value element(obj->data.type);
  if (type != CMPI_null) {
    const CMPIrc rc = Value::from(value, type, &element);
    if (rc != CMPI_RC_OK) {
      return makeStatus(rc);
    }
  }
  obj->data.elements[index] = std::move(element);
  return makeStatus(CMPI_RC_OK);
}

}  // namespace

const CMPIArrayFT kArrayFT = {
    kFtVersion,
    releaseEntry<ArrayObj, CMPIArray>,
    cloneEntry<ArrayObj, CMPIArray>,
    getSize,
    getSimpleType,
    getElementAt,
    setElementAt,
};

CMPIArray* newArray(CMPICount size, CMPIType type, CMPIrc* rc) {
  // The array bit is removed before the type is normalized, so an array type code and its element
  // type make the same array.
  const CMPIType elementType =
      normalizedType(static_cast<CMPIType>(type & ~static_cast<CMPIType>(CMPI_ARRAY)));
  if (!isElementType(elementType)) {
    *rc = CMPI_RC_ERR_INVALID_DATA_TYPE;
    return nullptr;
  }
  *rc = CMPI_RC_OK;
  // Kept without normalizing: an array made as CMPI_chars holds CMPI_string, and this is what lets
  // setElementAt still accept CMPI_chars for it.
  const CMPIType madeAs = static_cast<CMPIType>(type & ~static_cast<CMPIType>(CMPI_ARRAY));
  return adopt(
      new ArrayObj(ArrayData{elementType, std::vector<Value>(size, Value(elementType)), madeAs}));
}

// The type is neither checked nor normalized here, so the caller must pass an element type that
// fits the values.
CMPIArray* newArrayOf(CMPIType type, std::vector<Value> elements) {
  return adopt(new ArrayObj(ArrayData{type, std::move(elements), type}));
}

}  // namespace cimom::detail
