// Integer fields of a description: JSON numbers, or strings in decimal or 0x hexadecimal
// (needed for 64-bit values beyond what a JSON number carries exactly).
#include "hw/HardwareDescription.h"

#include <cstdint>
#include <limits>
#include <string>

namespace hw {
namespace {

// Gives -1 for a character that is no digit in `base`: 'f' is 15 in base 16 but -1 in base 10.
int digitValue(char c, unsigned base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value >= 0 && static_cast<unsigned>(value) < base ? value : -1;
}

// The magnitude of an unsigned decimal or 0x-hexadecimal text; false on any other text or
// on overflow.
bool parseMagnitude(const std::string& text, std::size_t start, std::uint64_t& out) {
  unsigned base = 10;
  if (text.size() > start + 1 && text[start] == '0' &&
      (text[start + 1] == 'x' || text[start + 1] == 'X')) {
    base = 16;
    start += 2;
  }
  // Refuses an empty text, a lone "-" (start is 1) and a bare "0x".
  if (start >= text.size()) return false;
  std::uint64_t value = 0;
  for (std::size_t i = start; i < text.size(); ++i) {
    const int digit = digitValue(text[i], base);
    if (digit < 0) return false;
    // Tested before multiplying, as unsigned arithmetic would wrap silently. In base 10, after
    // 1844674407370955161 a digit 5 passes and gives the largest 64-bit value, while a 6 lowers
    // the limit to 1844674407370955160 and is refused.
    if (value > (std::numeric_limits<std::uint64_t>::max() - static_cast<unsigned>(digit)) / base) {
      return false;
    }
    value = value * base + static_cast<unsigned>(digit);
  }
  // Written only on success, so a refused text leaves the caller's value alone.
  out = value;
  return true;
}

const nlohmann::json* findField(const nlohmann::json& object, const char* field) {
  if (!object.is_object()) return nullptr;
  const auto it = object.find(field);
  return it == object.end() ? nullptr : &*it;
}

}  // namespace

bool readIntegerValue(const nlohmann::json& value, std::uint64_t& out) {
  // Comes before the signed case because is_number_integer() holds for unsigned numbers too, and
  // values above the signed maximum would not survive the int64 read. A number with a fraction or
  // exponent, such as 3.0, matches neither case and is refused.
  if (value.is_number_unsigned()) {
    out = value.get<std::uint64_t>();
    return true;
  }
  if (value.is_number_integer()) {
    const std::int64_t signedValue = value.get<std::int64_t>();
    // A signed number need not be negative: JSON values built from a C++ int are stored as signed.
    if (signedValue < 0) return false;
    out = static_cast<std::uint64_t>(signedValue);
    return true;
  }
  if (!value.is_string()) return false;
  return parseMagnitude(value.get_ref<const std::string&>(), 0, out);
}

bool readIntegerValue(const nlohmann::json& value, std::int64_t& out) {
  const std::uint64_t largest =
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (value.is_number_unsigned()) {
    const std::uint64_t unsignedValue = value.get<std::uint64_t>();
    if (unsignedValue > largest) return false;
    out = static_cast<std::int64_t>(unsignedValue);
    return true;
  }
  if (value.is_number_integer()) {
    out = value.get<std::int64_t>();
    return true;
  }
  if (!value.is_string()) return false;
  const std::string& text = value.get_ref<const std::string&>();
  const bool negative = !text.empty() && text[0] == '-';
  std::uint64_t magnitude = 0;
  // Skips the minus sign, so "-0x10" gives -16, while "--5" is refused at the second sign.
  if (!parseMagnitude(text, negative ? 1 : 0, magnitude)) return false;
  if (!negative) {
    if (magnitude > largest) return false;
    out = static_cast<std::int64_t>(magnitude);
    return true;
  }
  // The negative side reaches one further: "-9223372036854775808" is accepted, the same digits
  // without the sign are not.
  if (magnitude > largest + 1) return false;
  // That magnitude has no positive int64 to negate, so the minimum is given directly.
  out = magnitude == largest + 1 ? std::numeric_limits<std::int64_t>::min()
                                 : -static_cast<std::int64_t>(magnitude);
  return true;
}

bool readInteger(const nlohmann::json& object, const char* field, std::uint64_t& out) {
  const nlohmann::json* value = findField(object, field);
  // An absent field and an unusable value both give false, with `out` untouched.
  return value != nullptr && readIntegerValue(*value, out);
}

bool readInteger(const nlohmann::json& object, const char* field, std::int64_t& out) {
  const nlohmann::json* value = findField(object, field);
  return value != nullptr && readIntegerValue(*value, out);
}

}  // namespace hw
