// The 25-character CIM date-time text and its binary form.
//
// A point in time is "yyyymmddhhmmss.mmmmmmsutc": local date and time, then the
// offset of local time from UTC in minutes with its sign. Its binary form is
// microseconds since 1970-01-01 00:00:00 UTC. An interval is
// "ddddddddhhmmss.mmmmmm:000"; its binary form is its length in microseconds.
#pragma once

#include <cstdint>
#include <string>

namespace cimom::detail {

struct DateTimeValue {
  uint64_t micros = 0;
  bool interval = false;
  int offsetMinutes = 0;  // of a point in time: local time minus UTC
};

// Parses the CIM text; false for anything malformed, including a point in time
// before 1970 (the binary form cannot hold it).
bool parseDateTime(const char* text, DateTimeValue* out);
// False when the binary form lies beyond what the text can hold (year 9999,
// 99999999 days).
bool representable(const DateTimeValue& value);
std::string formatDateTime(const DateTimeValue& value);
// Microseconds since the epoch, now.
uint64_t nowMicros();

}  // namespace cimom::detail
