/*
 * Turns lookups and stores on a NamedValues into CMPI data and status codes. Misuse yields
 * badData, while a name or index that is not there yields notFoundData.
 */
#include "NamedEntries.h"

#include <utility>

#include "String.h"

namespace cimom::detail {

CMPIData lookupNamed(const NamedValues& values, const char* name, CMPIrc missing, CMPIStatus* rc) {
  if (name == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return badData();
  }
  const NamedValues::Entry* entry = values.find(name);
  if (entry == nullptr) {
    setStatus(rc, missing);
    return notFoundData();
  }
  setStatus(rc, CMPI_RC_OK);
  return entry->value.data();
}

CMPIData lookupNamedAt(const NamedValues& values, CMPICount index, CMPIString** name,
                       CMPIStatus* rc) {
  // With three values, indexes 0 to 2 are valid. Past the end *name is nulled, so the caller is
  // not left with a stale pointer.
  if (index >= values.size()) {
    if (name != nullptr) {
      *name = nullptr;
    }
    setStatus(rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);
    return notFoundData();
  }
  const NamedValues::Entry& entry = values.at(index);
  if (name != nullptr) {
    *name = newString(entry.name);
  }
  setStatus(rc, CMPI_RC_OK);
  return entry.value.data();
}

CMPIStatus storeNamed(NamedValues& values, const char* name, const CMPIValue* value,
                      CMPIType type) {
  if (!validName(name)) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  // Converting into a local first means a failure leaves any value already stored under the name
  // untouched.
  Value copy;
  const CMPIrc rc = Value::from(value, type, &copy);
  if (rc != CMPI_RC_OK) {
    return makeStatus(rc);
  }
  values.set(name, std::move(copy));
  return makeStatus(CMPI_RC_OK);
}

}  // namespace cimom::detail
