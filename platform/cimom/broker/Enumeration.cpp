/*
 * Walks a fixed list of values with a cursor kept in the object, so everyone holding the same
 * enumeration shares its progress. getNext moves the cursor, hasNext only looks at it, and toArray
 * ignores it.
 */
#include "Enumeration.h"

#include <utility>

#include "Array.h"

namespace cimom::detail {

namespace {

CMPIData getNext(const CMPIEnumeration* en, CMPIStatus* rc) {
  EnumerationObj* obj = EnumerationObj::of(en);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return badData();
  }
  EnumerationData& data = obj->data;
  // The cursor stays put at the end, so further calls give the same not-found result.
  if (data.next >= data.items.size()) {
    setStatus(rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);
    return notFoundData();
  }
  setStatus(rc, CMPI_RC_OK);
  return data.items[data.next++].data();
}

CMPIBoolean hasNext(const CMPIEnumeration* en, CMPIStatus* rc) {
  EnumerationObj* obj = EnumerationObj::of(en);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return 0;
  }
  setStatus(rc, CMPI_RC_OK);
  return obj->data.next < obj->data.items.size() ? 1 : 0;
}

// All items (read or not) as an array of the first item's type; an empty
// enumeration gives an empty array of instances.
CMPIArray* toArray(const CMPIEnumeration* en, CMPIStatus* rc) {
  EnumerationObj* obj = EnumerationObj::of(en);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return nullptr;
  }
  const std::vector<Value>& items = obj->data.items;
  const CMPIType type = items.empty() ? static_cast<CMPIType>(CMPI_instance) : items[0].type();
  if (!isElementType(type)) {
    setStatus(rc, CMPI_RC_ERR_INVALID_DATA_TYPE);
    return nullptr;
  }
  // An array has one element type, so a single differing item fails the whole conversion.
  for (const Value& item : items) {
    if (item.type() != type) {
      setStatus(rc, CMPI_RC_ERR_TYPE_MISMATCH);
      return nullptr;
    }
  }
  // Works on a copy, so resetting states for the array leaves the items in the enumeration as they
  // were. Null elements keep their state, which would otherwise no longer mark them as null.
  std::vector<Value> elements = items;
  for (Value& element : elements) {
    if (!element.isNull()) {
      element.setState(CMPI_goodValue);
    }
  }
  setStatus(rc, CMPI_RC_OK);
  return newArrayOf(type, std::move(elements));
}

}  // namespace

const CMPIEnumerationFT kEnumerationFT = {
    kFtVersion,
    releaseEntry<EnumerationObj, CMPIEnumeration>,
    cloneEntry<EnumerationObj, CMPIEnumeration>,
    getNext,
    hasNext,
    toArray,
};

CMPIEnumeration* newEnumeration(std::vector<Value> items) {
  return adopt(new EnumerationObj(EnumerationData{std::move(items), 0}));
}

}  // namespace cimom::detail
