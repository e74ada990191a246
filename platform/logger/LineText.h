// LineText: the text of one log call, made from a printf-style format and its arguments.
//
// A LineText lives on the stack of the logging call, for that call only. A format without
// any '%' is its own text: the LineText is a view of the format, with no formatting pass
// and no copy. A format whose conversions are all plain ones (%d, %i, %u and %s, with an
// l, ll or z length on the integer ones, and %%) is formatted here into the LineText's
// inline buffer; any other format goes through vsnprintf, into the inline buffer or, when
// the text is longer than that, into a string the LineText owns. Either way the text is the
// one vsnprintf makes, byte for byte. The view it gives is valid while the LineText and the
// format live. Not copyable; a value of the thread that made it.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>

class LineText {
 public:
  LineText(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
  LineText(const LineText&) = delete;
  LineText& operator=(const LineText&) = delete;

  std::string_view view() const { return _view; }

 private:
  // The longest text kept inline, its terminating NUL included.
  static constexpr std::size_t kInlineBytes = 512;

  bool formatPlainConversions(const char* format, va_list args)
      __attribute__((format(printf, 2, 0)));
  void formatWithPrintf(const char* format, va_list args) __attribute__((format(printf, 2, 0)));

  std::string_view _view;
  std::string _long;
  char _inline[kInlineBytes];
};
