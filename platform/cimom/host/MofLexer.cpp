// Tokens of MOF text (see MofLexer.h).
#include "MofLexer.h"

#include "cimom/Registration.h"
#include "cimom/Schema.h"

#include <cctype>
#include <utility>

namespace cimom {

namespace {

// Cuts the text into tokens with one forward cursor, _pos, and a line counter. next() skips blanks
// and comments, then picks a reader from the first character; each reader leaves the cursor just
// past its token. Newlines are counted only while skipping, which is enough because no token can
// span lines. Errors go through fail(), which throws, so no code after it has to deal with a bad
// token.
constexpr unsigned kMaxHexDigits = 4;  // \xHHHH is one UCS-2 character
// The first code that no longer fits in one byte; the next constant is the first that no longer
// fits in two.
constexpr unsigned kUtf8OneByte = 0x80;
constexpr unsigned kUtf8TwoBytes = 0x800;

bool isIdentifierStart(char c) {
  // The cast matters because isalpha is undefined for negative values, which a plain char above
  // 0x7F can have.
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool isDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// UTF-8 bytes of a character of at most 16 bits.
std::string utf8(unsigned code) {
  std::string out;
  if (code < kUtf8OneByte) {
    out += static_cast<char>(code);
  } else if (code < kUtf8TwoBytes) {
    // Five high bits, then six low ones: 0xE9 gives 0xC0 | 3 = C3 and 0x80 | 0x29 = A9.
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    // Four bits, then six and six: 0x20AC gives E2 82 AC.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace

bool MofToken::isWord(const char* word) const {
  return kind == Kind::Identifier && sameCimName(text, word);
}

MofLexer::MofLexer(std::string text, std::string file)
    : _text(std::move(text)), _file(std::move(file)) {}

void MofLexer::fail(int line, const std::string& what) const {
  throw SchemaError(_file, line, what);
}

char MofLexer::peek(size_t ahead) const {
  // Past the end it yields NUL, which is no digit, letter or punctuation, so the readers stop
  // there without a bounds check.
  return _pos + ahead < _text.size() ? _text[_pos + ahead] : '\0';
}

void MofLexer::skipBlanksAndComments() {
  while (_pos < _text.size()) {
    const char c = _text[_pos];
    if (c == '\n') {
      ++_line;
      ++_pos;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++_pos;
    } else if (c == '/' && peek(1) == '/') {
      while (_pos < _text.size() && _text[_pos] != '\n') ++_pos;
    } else if (c == '/' && peek(1) == '*') {
      // Kept so that the error names the line where the comment opens, not the last line of the
      // file.
      const int start = _line;
      _pos += 2;
      while (_pos < _text.size() && !(_text[_pos] == '*' && peek(1) == '/')) {
        if (_text[_pos] == '\n') ++_line;
        ++_pos;
      }
      if (_pos >= _text.size()) fail(start, "unterminated comment");
      _pos += 2;
    } else {
      return;
    }
  }
}

MofToken MofLexer::next() {
  skipBlanksAndComments();
  // The cursor stays put, so further calls return End again.
  if (_pos >= _text.size()) return MofToken{MofToken::Kind::End, std::string(), _line};
  const char c = _text[_pos];
  if (isIdentifierStart(c)) return identifier();
  // A sign belongs to a number only when a digit or a point follows at once; otherwise it ends up
  // as an unexpected character.
  const bool signedNumber = (c == '-' || c == '+') && (isDigit(peek(1)) || peek(1) == '.');
  if (isDigit(c) || signedNumber || (c == '.' && isDigit(peek(1)))) return number();
  if (c == '"' || c == '\'') return quoted(c);
  if (c == '#') {
    const int line = _line;
    ++_pos;
    // No blank may stand between # and the word, since identifier() does not skip any.
    MofToken word = identifier();
    if (!word.isWord("pragma")) fail(line, "expected #pragma");
    return MofToken{MofToken::Kind::Pragma, "pragma", line};
  }
  static const std::string punctuation = "{}()[];:,=";
  if (punctuation.find(c) != std::string::npos) {
    ++_pos;
    return MofToken{MofToken::Kind::Punct, std::string(1, c), _line};
  }
  fail(_line, std::string("unexpected character '") + c + "'");
}

MofToken MofLexer::identifier() {
  const size_t start = _pos;
  while (_pos < _text.size() && isIdentifierChar(_text[_pos])) ++_pos;
  if (_pos == start) fail(_line, "expected a name");
  return MofToken{MofToken::Kind::Identifier, _text.substr(start, _pos - start), _line};
}

// Skips digits (hexadecimal ones with `hex`); returns how many.
size_t MofLexer::digits(bool hex) {
  const size_t from = _pos;
  while (hex ? std::isxdigit(static_cast<unsigned char>(peek())) != 0 : isDigit(peek())) ++_pos;
  return _pos - from;
}

MofToken MofLexer::number() {
  const size_t start = _pos;
  auto malformed = [&] {
    fail(_line, "malformed number '" + _text.substr(start, _pos - start) + "'");
  };
  if (peek() == '-' || peek() == '+') ++_pos;
  MofToken::Kind kind = MofToken::Kind::Integer;
  if (peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
    _pos += 2;
    if (digits(true) == 0) malformed();
  } else {
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "-."
    // fails.
    size_t count = digits(false);
    if (peek() == '.') {
      kind = MofToken::Kind::Real;
      ++_pos;
      count += digits(false);
    }
    if (count == 0) malformed();
    if (peek() == 'e' || peek() == 'E') {
      kind = MofToken::Kind::Real;
      ++_pos;
      if (peek() == '-' || peek() == '+') ++_pos;
      if (digits(false) == 0) malformed();
    }
  }
  // Swallows the rest of the run so that the message shows it whole: '12ab' or '1.2.3', not just
  // the part that was valid.
  if (isIdentifierChar(peek()) || peek() == '.') {
    while (isIdentifierChar(peek()) || peek() == '.') ++_pos;
    malformed();
  }
  // The text stays as written, with its sign, 0x prefix or exponent; nothing is converted here.
  return MofToken{kind, _text.substr(start, _pos - start), _line};
}

MofToken MofLexer::quoted(char quote) {
  const int line = _line;
  ++_pos;
  std::string text;
  for (;;) {
    if (_pos >= _text.size() || _text[_pos] == '\n') {
      fail(line, quote == '"' ? "unterminated string" : "unterminated character literal");
    }
    const char c = _text[_pos++];
    if (c == quote) break;
    text += c == '\\' ? escape(line) : std::string(1, c);
  }
  if (quote == '"') return MofToken{MofToken::Kind::String, text, line};
  if (text.empty()) fail(line, "empty character literal");
  return MofToken{MofToken::Kind::Char, text, line};
}

// Starts on the character after the backslash, which quoted() has already consumed.
std::string MofLexer::escape(int line) {
  const char c = peek();
  ++_pos;
  switch (c) {
    case 'b':
      return "\b";
    case 't':
      return "\t";
    case 'n':
      return "\n";
    case 'f':
      return "\f";
    case 'r':
      return "\r";
    case '"':
    case '\'':
    case '\\':
      return std::string(1, c);
    case 'x':
    case 'X': {
      unsigned code = 0, digits = 0;
      // Takes as many digits as it can, up to four: \x41 is "A", but \x41BC is the single
      // character 0x41BC.
      while (digits < kMaxHexDigits && std::isxdigit(static_cast<unsigned char>(peek()))) {
        const char h = _text[_pos++];
        // For 'b' or 'B' this adds 11, and for '7' it adds 7.
        code = code * 16 + static_cast<unsigned>(isDigit(h) ? h - '0' : std::tolower(h) - 'a' + 10);
        ++digits;
      }
      if (digits == 0) fail(line, "\\x needs hexadecimal digits");
      return utf8(code);
    }
    default:
      // At the end of the text c is NUL and is left out of the message.
      fail(line, std::string("unknown escape \\") + (c ? std::string(1, c) : std::string()));
  }
}

}  // namespace cimom
