/*
 * Escapes a text byte by byte, so a line break becomes the four characters \x0a.
 */
#include "LogText.h"

namespace ZEL {
namespace {

const char kFirstPrintable = ' ';
const char kLastPrintable = '~';
const char* const kHexDigits = "0123456789abcdef";
const unsigned kNibbleBits = 4;
const unsigned kNibbleMask = 0xF;

}  // namespace

std::string escapedForLog(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    // Doubled so that a literal \x0a in the text can be told from an escaped line break.
    if (c == '\\') {
      escaped += "\\\\";
    } else if (c >= kFirstPrintable && c <= kLastPrintable) {
      escaped += c;
    } else {
      // Where char is signed, bytes from 0x80 up are negative; without this cast the shifted value
      // would index far outside the digit table.
      const unsigned byte = static_cast<unsigned char>(c);
      escaped += "\\x";
      escaped += kHexDigits[byte >> kNibbleBits];
      escaped += kHexDigits[byte & kNibbleMask];
    }
  }
  return escaped;
}

}  // namespace ZEL
