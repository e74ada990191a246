/*
 * Checks dotted numeric version texts and extracts single numbers from them. Every public function
 * goes through splitFields(), which trims, splits and validates the whole text, so one bad field
 * anywhere makes each of them return false. The range of a number is checked only when that number
 * is extracted: "2.70000" is valid and has major 2, but asking for its minor fails.
 */
#include "ZEL/Version.h"

#include <cstddef>
#include <vector>

namespace ZEL {
namespace {

constexpr unsigned long kMaxNumber = 65535;

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The dot-separated fields of the trimmed text, or nothing when the text is not of the
// dotted numeric shape.
bool splitFields(const std::string& version, std::vector<std::string>& fields) {
  const std::string text = trimmed(version);
  // Starts with one empty field, so an empty text, "1..2" and "1." each leave an empty field and
  // are refused below.
  std::vector<std::string> result(1);
  for (char c : text) {
    if (c == '.') {
      result.emplace_back();
    } else if (isDigit(c)) {
      result.back() += c;
    } else {
      return false;
    }
  }
  for (const std::string& field : result) {
    if (field.empty()) return false;
  }
  fields.swap(result);
  return true;
}

bool toNumber(const std::string& digits, unsigned short& out) {
  unsigned long value = 0;
  for (char c : digits) {
    value = value * 10 + static_cast<unsigned long>(c - '0');
    // Checked after each digit, so value stays small however long the text is: "65536" reaches
    // 6553, then 65536, and is refused.
    if (value > kMaxNumber) return false;
  }
  out = static_cast<unsigned short>(value);
  return true;
}

bool numberAt(const std::string& version, std::size_t position, unsigned short& out) {
  std::vector<std::string> fields;
  // A lone "7" is refused even for position 0, and "1.2" has no position 2. The output keeps its
  // old value on failure.
  if (!splitFields(version, fields) || fields.size() < 2 || position >= fields.size()) {
    return false;
  }
  return toNumber(fields[position], out);
}

}  // namespace

bool validateVersion(const std::string& version) {
  std::vector<std::string> fields;
  return splitFields(version, fields) && fields.size() >= 2;
}

bool stringVersionToMajor(const std::string& version, unsigned short& major) {
  return numberAt(version, 0, major);
}

bool stringVersionToMinor(const std::string& version, unsigned short& minor) {
  return numberAt(version, 1, minor);
}

bool stringVersionToRevision(const std::string& version, unsigned short& revision) {
  return numberAt(version, 2, revision);
}

}  // namespace ZEL
