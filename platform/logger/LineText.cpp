// LineText: a log call's text, inline on the caller's stack where it fits.
#include "LineText.h"

#include <sys/types.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr char kConversions[] = "%";
constexpr unsigned kDecimalBase = 10;
// Room for the digits of any 64-bit integer.
constexpr std::size_t kMostDigits = 20;

// The integer size a conversion names with its length letters.
enum class Width { Int, Long, LongLong, Size };

// Where the next byte of a text goes in a fixed buffer, and whether something did not fit.
struct Cursor {
  char* next;
  char* end;
  bool full;
};

void put(Cursor& out, const char* text, std::size_t size) {
  if (size > static_cast<std::size_t>(out.end - out.next)) {
    out.full = true;
    return;
  }
  std::memcpy(out.next, text, size);
  out.next += size;
}

void put(Cursor& out, char c) {
  put(out, &c, 1);
}

void putUnsigned(Cursor& out, unsigned long long value) {
  char digits[kMostDigits];
  char* first = digits + sizeof digits;
  do {
    *--first = static_cast<char>('0' + value % kDecimalBase);
    value /= kDecimalBase;
  } while (value != 0);
  put(out, first, static_cast<std::size_t>(digits + sizeof digits - first));
}

void putSigned(Cursor& out, long long value) {
  if (value >= 0) {
    putUnsigned(out, static_cast<unsigned long long>(value));
    return;
  }
  put(out, '-');
  // The magnitude in unsigned arithmetic, so the most negative value needs no special case.
  putUnsigned(out, 0ULL - static_cast<unsigned long long>(value));
}

// Reads the length letters at `*at` (none, l, ll or z) and steps past them.
Width readWidth(const char*& at) {
  if (*at == 'z') {
    ++at;
    return Width::Size;
  }
  if (*at != 'l') return Width::Int;
  ++at;
  if (*at != 'l') return Width::Long;
  ++at;
  return Width::LongLong;
}

long long signedArgument(Width width, va_list& args) {
  switch (width) {
    case Width::Long:
      return va_arg(args, long);
    case Width::LongLong:
      return va_arg(args, long long);
    case Width::Size:
      return va_arg(args, ssize_t);
    case Width::Int:
      break;
  }
  return va_arg(args, int);
}

unsigned long long unsignedArgument(Width width, va_list& args) {
  switch (width) {
    case Width::Long:
      return va_arg(args, unsigned long);
    case Width::LongLong:
      return va_arg(args, unsigned long long);
    case Width::Size:
      return va_arg(args, std::size_t);
    case Width::Int:
      break;
  }
  return va_arg(args, unsigned);
}

// Writes the conversion at `*at` (just past its '%') and steps past it; false, with `*at`
// anywhere, for a conversion this writer does not make (flags, widths, precisions, other
// letters) or a null string.
bool putConversion(Cursor& out, const char*& at, va_list& args) {
  if (*at == '%') {
    ++at;
    put(out, '%');
    return true;
  }
  const Width width = readWidth(at);
  switch (*at++) {
    case 'd':
    case 'i':
      putSigned(out, signedArgument(width, args));
      return true;
    case 'u':
      putUnsigned(out, unsignedArgument(width, args));
      return true;
    case 's': {
      if (width != Width::Int) return false;
      const char* text = va_arg(args, const char*);
      if (text == nullptr) return false;
      put(out, text, std::strlen(text));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

LineText::LineText(const char* format, va_list args) {
  const std::size_t literal = std::strcspn(format, kConversions);
  if (format[literal] == '\0') {
    _view = std::string_view(format, literal);
    return;
  }
  if (formatPlainConversions(format, args)) return;
  formatWithPrintf(format, args);
}

// The text of a format made of plain conversions only, in the inline buffer; false, with
// `args` untouched, for any other format or a text that does not fit.
bool LineText::formatPlainConversions(const char* format, va_list args) {
  // One byte short of the buffer, as vsnprintf would keep room for its NUL.
  Cursor out{_inline, _inline + sizeof _inline - 1, false};
  va_list own;
  va_copy(own, args);
  bool made = true;
  const char* at = format;
  while (made && !out.full) {
    const std::size_t literal = std::strcspn(at, kConversions);
    put(out, at, literal);
    at += literal;
    if (*at == '\0') break;
    ++at;
    made = putConversion(out, at, own);
  }
  va_end(own);
  if (!made || out.full) return false;
  _view = std::string_view(_inline, static_cast<std::size_t>(out.next - _inline));
  return true;
}

// Most texts fit the inline buffer: one formatting pass. A longer text is formatted a second
// time into the owned string, at its measured length.
void LineText::formatWithPrintf(const char* format, va_list args) {
  va_list first;
  va_copy(first, args);
  const int length = std::vsnprintf(_inline, sizeof _inline, format, first);
  va_end(first);
  if (length <= 0) return;
  const std::size_t size = static_cast<std::size_t>(length);
  if (size < sizeof _inline) {
    _view = std::string_view(_inline, size);
    return;
  }
  _long.assign(size, '\0');
  va_list again;
  va_copy(again, args);
  std::vsnprintf(&_long[0], size + 1, format, again);
  va_end(again);
  _view = _long;
}
