/*
 * Converts between the fixed-width date-time text and microseconds. Parsing checks the length
 * once, picks the form by the character at position 21, and then reads fields at fixed positions.
 * Formatting reverses this and relies on values within the limits that representable() tests.
 * Calendar arithmetic is done on day numbers, with no use of the C library's time zone.
 */
#include "DateTimeText.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace cimom::detail {

namespace {

constexpr int64_t kMicrosPerSecond = 1000000;
constexpr int64_t kMicrosPerMinute = 60 * kMicrosPerSecond;
constexpr int64_t kMicrosPerDay = 86400 * kMicrosPerSecond;
constexpr int64_t kMaxIntervalDays = 99999999;
constexpr size_t kTextLength = 25;

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t year, int month, int day) {
  // Years run from March here, so January and February belong to the year before and a leap day
  // comes last.
  year -= month <= 2 ? 1 : 0;
  // Division truncates toward zero; the -399 turns it into a floor, so year -1 falls in era -1,
  // not 0.
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  // Day within the March-based year: 1 March gives 2 / 5 = 0, 1 April gives 155 / 5 = 31.
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era of 400 years has 146097 days, and 719468 is the day number of 1970-01-01 counted from
  // 0000-03-01.
  return era * 146097 + dayOfEra - 719468;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

// Inverse of daysFromCivil, using the same March-based years and eras.
Civil civilFromDays(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters on the final day of an
  // era: 146096 gives 145999 / 365 = 399, where 146000 would give year 400.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Civil{yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool leapYear(int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int64_t year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// Reads `count` decimal digits at text[pos]; false if any is not a digit.
bool digits(const char* text, size_t pos, size_t count, int64_t* out) {
  int64_t value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return false;
    }
    value = value * 10 + (text[i] - '0');
  }
  *out = value;
  return true;
}

// The hh mm ss . mmmmmm part common to both forms, at text[8]; in microseconds.
bool timeOfDay(const char* text, int64_t* out) {
  int64_t hour = 0;
  int64_t minute = 0;
  int64_t second = 0;
  int64_t micros = 0;
  if (!digits(text, 8, 2, &hour) || !digits(text, 10, 2, &minute) ||
      !digits(text, 12, 2, &second) || text[14] != '.' || !digits(text, 15, 6, &micros)) {
    return false;
  }
  // A leap second written as 60 is rejected.
  if (hour > 23 || minute > 59 || second > 59) {
    return false;
  }
  *out = ((hour * 60 + minute) * 60 + second) * kMicrosPerSecond + micros;
  return true;
}

bool parseInterval(const char* text, DateTimeValue* out) {
  int64_t days = 0;
  int64_t time = 0;
  if (!digits(text, 0, 8, &days) || !timeOfDay(text, &time) ||
      std::strcmp(text + 21, ":000") != 0) {
    return false;
  }
  // Eight digits cap the days at 99999999, about 8.64e18 microseconds, which still fits in
  // int64_t.
  out->micros = static_cast<uint64_t>(days * kMicrosPerDay + time);
  out->interval = true;
  out->offsetMinutes = 0;
  return true;
}

bool parsePointInTime(const char* text, DateTimeValue* out) {
  int64_t year = 0;
  int64_t month = 0;
  int64_t day = 0;
  int64_t time = 0;
  int64_t offset = 0;
  if (!digits(text, 0, 4, &year) || !digits(text, 4, 2, &month) || !digits(text, 6, 2, &day) ||
      !timeOfDay(text, &time) || (text[21] != '+' && text[21] != '-') ||
      !digits(text, 22, 3, &offset)) {
    return false;
  }
  // The month has to be checked first, because daysInMonth uses it as an array index.
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, static_cast<int>(month))) {
    return false;
  }
  const int64_t offsetMinutes = text[21] == '-' ? -offset : offset;
  const int64_t local =
      daysFromCivil(year, static_cast<int>(month), static_cast<int>(day)) * kMicrosPerDay + time;
  // Local 01:00 with offset +060 is 00:00 UTC. On 1970-01-01, local 00:00 with +060 gives
  // -3600000000 and is refused below.
  const int64_t utc = local - offsetMinutes * kMicrosPerMinute;
  if (utc < 0) {
    return false;
  }
  out->micros = static_cast<uint64_t>(utc);
  out->interval = false;
  out->offsetMinutes = static_cast<int>(offsetMinutes);
  return true;
}

}  // namespace

bool parseDateTime(const char* text, DateTimeValue* out) {
  // The exact length is what lets the parsers index up to text[24] without further bounds checks.
  if (text == nullptr || std::strlen(text) != kTextLength) {
    return false;
  }
  return text[21] == ':' ? parseInterval(text, out) : parsePointInTime(text, out);
}

bool representable(const DateTimeValue& value) {
  if (value.interval) {
    return value.micros / static_cast<uint64_t>(kMicrosPerDay) <=
           static_cast<uint64_t>(kMaxIntervalDays);
  }
  if (value.offsetMinutes < -999 || value.offsetMinutes > 999) {
    return false;
  }
  // Last microsecond of 9999-12-31. Testing micros against it first keeps the signed cast and the
  // offset sum below from overflowing.
  const int64_t last = daysFromCivil(9999, 12, 31) * kMicrosPerDay + kMicrosPerDay - 1;
  if (value.micros > static_cast<uint64_t>(last)) {
    return false;
  }
  const int64_t local =
      static_cast<int64_t>(value.micros) + int64_t{value.offsetMinutes} * kMicrosPerMinute;
  // Local time must stay within years 0 to 9999 as well, since the text shows local time in four
  // year digits.
  return local >= daysFromCivil(0, 1, 1) * kMicrosPerDay && local <= last;
}

std::string formatDateTime(const DateTimeValue& value) {
  char text[64];
  if (value.interval) {
    const uint64_t days = value.micros / static_cast<uint64_t>(kMicrosPerDay);
    const uint64_t rest = value.micros % static_cast<uint64_t>(kMicrosPerDay);
    const auto seconds = static_cast<unsigned>(rest / kMicrosPerSecond);
    std::snprintf(text, sizeof text, "%08lu%02u%02u%02u.%06u:000", static_cast<unsigned long>(days),
                  seconds / 3600, seconds / 60 % 60, seconds % 60,
                  static_cast<unsigned>(rest % kMicrosPerSecond));
    return text;
  }
  const int64_t local =
      static_cast<int64_t>(value.micros) + int64_t{value.offsetMinutes} * kMicrosPerMinute;
  int64_t days = local / kMicrosPerDay;
  int64_t rest = local % kMicrosPerDay;
  // Local time may lie before 1970: micros 0 with offset -60 gives rest -3600000000, which becomes
  // 82800000000 on day -1, so 23:00 on 1969-12-31.
  if (rest < 0) {
    rest += kMicrosPerDay;
    --days;
  }
  const Civil date = civilFromDays(days);
  const auto seconds = static_cast<unsigned>(rest / kMicrosPerSecond);
  const int offset = value.offsetMinutes;
  std::snprintf(text, sizeof text, "%04d%02d%02d%02u%02u%02u.%06u%c%03d",
                static_cast<int>(date.year), date.month, date.day, seconds / 3600,
                seconds / 60 % 60, seconds % 60, static_cast<unsigned>(rest % kMicrosPerSecond),
                offset < 0 ? '-' : '+', offset < 0 ? -offset : offset);
  return text;
}

uint64_t nowMicros() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

}  // namespace cimom::detail
