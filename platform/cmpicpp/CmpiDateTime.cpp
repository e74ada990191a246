// CmpiDateTime: a shared handle of one CMPIDateTime, and its factories.
#include "CmpiCpp/CmpiDateTime.h"

#include "CmpiCpp/CmpiCall.h"

#include <memory>

namespace CmpiCpp {

namespace {

// In a CIM datetime an asterisk stands for a digit that is not specified.
bool isDigitOrWildcard(char c) {
  return (c >= '0' && c <= '9') || c == '*';
}

// The shape of a CIM datetime: 14 digits, '.', 6 digits, '+', '-' or ':', 3 digits.
bool looksLikeCimDateTime(const std::string& text) {
  // 14 + 1 + 6 + 1 + 3 characters make 25. The length is tested first because the fixed indexes 14
  // and 21 are in range only after it.
  if (text.size() != 25 || text[14] != '.') return false;
  const char sign = text[21];
  if (sign != '+' && sign != '-' && sign != ':') return false;
  // Only the shape is tested, not the ranges: "00000001000000.000000:000", an interval of one day,
  // passes, and so would a month of 99.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 14 || i == 21) continue;
    if (!isDigitOrWildcard(text[i])) return false;
  }
  return true;
}

// Common end of the factories. The status is checked before the pointer, so the broker's own error
// wins over the general "returned no datetime"; the object then goes through takeOwnership()
// because the adopting handle will own it.
CmpiDateTime owned(CMPIDateTime* made, const CMPIStatus& rc, const char* factory) {
  detail::check(rc);
  if (made == nullptr) {
    throw CmpiStatus(CMPI_RC_ERR_FAILED, std::string(factory) + " returned no datetime");
  }
  return CmpiDateTime::adopt(detail::takeOwnership(made));
}

}  // namespace

// The cast is needed because Shared holds a non-const pointer for both kinds of handle; false
// marks the object as not owned.
CmpiDateTime CmpiDateTime::borrow(const CMPIDateTime* dateTime) {
  if (dateTime == nullptr) return CmpiDateTime();
  return CmpiDateTime(std::make_shared<Shared>(const_cast<CMPIDateTime*>(dateTime), false));
}

// The handle takes over the object, marked by true, so the caller must not release it afterwards.
CmpiDateTime CmpiDateTime::adopt(CMPIDateTime* dateTime) {
  if (dateTime == nullptr) return CmpiDateTime();
  return CmpiDateTime(std::make_shared<Shared>(dateTime, true));
}

// The accessors get their pointer here, so a null handle throws before the function table is
// touched.
const CMPIDateTime* CmpiDateTime::object() const {
  if (isNull()) throw CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, "null datetime handle");
  return _shared->object;
}

// The unit is microseconds: since the epoch for a point in time, or the length for an interval.
// isInterval() tells which.
unsigned long long CmpiDateTime::getBinary() const {
  CMPIStatus rc = detail::okStatus();
  const CMPIUint64 value = detail::call(object(), &CMPIDateTimeFT::getBinaryFormat,
                                        "CMPIDateTimeFT.getBinaryFormat", &rc);
  detail::check(rc);
  return value;
}

bool CmpiDateTime::isInterval() const {
  CMPIStatus rc = detail::okStatus();
  const CMPIBoolean interval =
      detail::call(object(), &CMPIDateTimeFT::isInterval, "CMPIDateTimeFT.isInterval", &rc);
  detail::check(rc);
  return interval != 0;
}

// The division drops the fraction: 1999999 microseconds give 1 second. For an interval the result
// is a duration, not a calendar time.
std::time_t CmpiDateTime::getTimeT() const {
  return static_cast<std::time_t>(getBinary() / 1000000ULL);
}

std::string CmpiDateTime::str() const {
  CMPIStatus rc = detail::okStatus();
  const CMPIString* text = detail::call(object(), &CMPIDateTimeFT::getStringFormat,
                                        "CMPIDateTimeFT.getStringFormat", &rc);
  detail::check(rc);
  return detail::text(text);
}

CmpiDateTime makeCmpiDateTime(const CmpiBroker& broker, const std::string& cimText) {
  // Malformed text is refused here, before the broker is called, so the caller gets the same
  // status and message whatever the broker would do with it.
  if (!looksLikeCimDateTime(cimText)) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "malformed CIM datetime \"" + cimText + "\"");
  }
  CMPIStatus rc = detail::okStatus();
  CMPIDateTime* made = broker.call(&CMPIBrokerEncFT::newDateTimeFromChars, "newDateTimeFromChars",
                                   cimText.c_str(), &rc);
  return owned(made, rc, "newDateTimeFromChars");
}

CmpiDateTime makeCmpiDateTime(const CmpiBroker& broker, long secondsSinceEpoch) {
  // Must precede the cast below, which would turn -1 into a huge unsigned number.
  if (secondsSinceEpoch < 0) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER,
                     "datetime before the epoch: " + std::to_string(secondsSinceEpoch));
  }
  // Casting before multiplying keeps the product in unsigned long long, also where long has 32
  // bits: 90 seconds become 90000000 microseconds.
  const unsigned long long micros = static_cast<unsigned long long>(secondsSinceEpoch) * 1000000ULL;
  return makeCmpiDateTime(broker, micros, false);
}

// The flag decides how the broker reads the microseconds: 90000000 is a duration of 90 seconds
// when it is set, otherwise the time 90 seconds after the epoch.
CmpiDateTime makeCmpiDateTime(const CmpiBroker& broker, unsigned long long value, bool interval) {
  CMPIStatus rc = detail::okStatus();
  CMPIDateTime* made =
      broker.call(&CMPIBrokerEncFT::newDateTimeFromBinary, "newDateTimeFromBinary",
                  static_cast<CMPIUint64>(value), static_cast<CMPIBoolean>(interval ? 1 : 0), &rc);
  return owned(made, rc, "newDateTimeFromBinary");
}

// The time is the broker's, not one read from the clock here.
CmpiDateTime makeCurrentDateTime(const CmpiBroker& broker) {
  CMPIStatus rc = detail::okStatus();
  CMPIDateTime* made = broker.call(&CMPIBrokerEncFT::newDateTime, "newDateTime", &rc);
  return owned(made, rc, "newDateTime");
}

}  // namespace CmpiCpp
