/*
 * Answers the date-time function table from the DateTimeValue stored in each object, and formats
 * the text anew on every request. New objects go through adopt(), which ties them to a scope.
 */
#include "DateTime.h"

#include "String.h"

namespace cimom::detail {

namespace {

CMPIUint64 getBinaryFormat(const CMPIDateTime* dt, CMPIStatus* rc) {
  DateTimeObj* obj = DateTimeObj::of(dt);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return 0;
  }
  setStatus(rc, CMPI_RC_OK);
  // UTC for a point in time, without its offset. Zero is also a valid value, so only rc tells it
  // from a bad handle.
  return obj->data.micros;
}

CMPIString* getStringFormat(const CMPIDateTime* dt, CMPIStatus* rc) {
  DateTimeObj* obj = DateTimeObj::of(dt);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return nullptr;
  }
  setStatus(rc, CMPI_RC_OK);
  return newString(formatDateTime(obj->data));
}

CMPIBoolean isInterval(const CMPIDateTime* dt, CMPIStatus* rc) {
  DateTimeObj* obj = DateTimeObj::of(dt);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return 0;
  }
  setStatus(rc, CMPI_RC_OK);
  return obj->data.interval ? 1 : 0;
}

}  // namespace

const CMPIDateTimeFT kDateTimeFT = {
    kFtVersion,
    releaseEntry<DateTimeObj, CMPIDateTime>,
    cloneEntry<DateTimeObj, CMPIDateTime>,
    getBinaryFormat,
    getStringFormat,
    isInterval,
};

CMPIDateTime* newDateTime(const DateTimeValue& value) {
  return adopt(new DateTimeObj(value));
}

}  // namespace cimom::detail
