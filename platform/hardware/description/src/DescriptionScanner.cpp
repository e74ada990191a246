#include "DescriptionScanner.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <vector>

namespace hw {
namespace {

// The bytes below this are control characters, which a JSON string may not hold as they are.
const unsigned char kFirstPrintable = 0x20;
// The bytes from this on belong to multi-byte UTF-8 sequences.
const unsigned char kFirstNonAscii = 0x80;

// The bytes a skip stops at: within a string, and within an object or list (outside its
// strings). The text's terminating NUL stops both too.
const char* const kStringStops = "\"\\";
const char* const kNestedStops = "\"/{}[]";

// A position in the text being split (a std::string, so NUL-terminated), moved forward by the
// skips below; each skip is false when the text ends before what it skips does (or holds what
// cannot be skipped).
class Cursor {
 public:
  explicit Cursor(const std::string& text) : _text(text.data()), _end(text.data() + text.size()) {}

  bool atEnd() const { return _at == _end; }
  char peek() const { return *_at; }
  std::size_t offset() const { return static_cast<std::size_t>(_at - _text); }
  void advance() { ++_at; }

  // Skips white space and comments; false on a comment left open.
  bool skipSpace() {
    while (_at != _end) {
      const char c = *_at;
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++_at;
      } else if (c == '/') {
        if (!skipComment()) return false;
      } else {
        return true;
      }
    }
    return true;
  }

  // At a '/': skips the comment that starts there; false when none does or it is left open.
  bool skipComment() {
    if (_end - _at < 2) return false;
    if (_at[1] == '/') {
      const void* newline = std::memchr(_at + 2, '\n', static_cast<std::size_t>(_end - _at - 2));
      _at = newline != nullptr ? static_cast<const char*>(newline) + 1 : _end;
      return true;
    }
    if (_at[1] != '*') return false;
    for (const char* c = _at + 2; c + 1 < _end; ++c) {
      if (c[0] == '*' && c[1] == '/') {
        _at = c + 2;
        return true;
      }
    }
    return false;
  }

  // At a '"': skips the string, its closing quote included.
  bool skipString() {
    for (const char* c = _at + 1; c < _end;) {
      c += std::strcspn(c, kStringStops);
      if (c >= _end) return false;
      if (*c == '"') {
        _at = c + 1;
        return true;
      }
      // A backslash skips the byte it escapes; a NUL byte within the text is not a stop.
      c += *c == '\\' ? 2 : 1;
    }
    return false;
  }

  // Skips one value: a string, an object or list with everything nested in it, or a word
  // (number, true, false, null; its spelling is left to the parser).
  bool skipValue() {
    if (_at == _end) return false;
    const char c = *_at;
    if (c == '"') return skipString();
    if (c == '{' || c == '[') return skipNested();
    const char* start = _at;
    while (_at != _end && !endsWord(*_at)) ++_at;
    return _at != start;
  }

 private:
  static bool endsWord(char c) {
    return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\n' || c == '\r' ||
           c == '/' || c == '"' || c == '{' || c == '[' || c == ':';
  }

  // At a '{' or '[': skips to its matching closer; false when a closer does not match.
  bool skipNested() {
    std::vector<char> closers;
    while (_at < _end) {
      _at += std::strcspn(_at, kNestedStops);
      if (_at >= _end) return false;
      const char c = *_at;
      if (c == '"') {
        if (!skipString()) return false;
        continue;
      }
      if (c == '/' && _end - _at >= 2 && (_at[1] == '/' || _at[1] == '*')) {
        if (!skipComment()) return false;
        continue;
      }
      ++_at;
      if (c == '{') {
        closers.push_back('}');
      } else if (c == '[') {
        closers.push_back(']');
      } else if (c == '}' || c == ']') {
        if (c != closers.back()) return false;
        closers.pop_back();
        if (closers.empty()) return true;
      }
    }
    return false;
  }

  const char* _text;
  const char* _end;
  const char* _at = _text;
};

// Whether the string `token` (quotes included) holds only printable ASCII without escapes, so
// that its bytes are its value.
bool isPlain(const std::string& token) {
  for (const char c : token) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte == '\\' || byte < kFirstPrintable || byte >= kFirstNonAscii) return false;
  }
  return true;
}

// The value of the member name spelt by `token` (quotes included).
bool decodeName(const std::string& token, std::string& name) {
  if (isPlain(token)) {
    name = token.substr(1, token.size() - 2);
    return true;
  }
  const nlohmann::json decoded = nlohmann::json::parse(token, nullptr, false);
  if (!decoded.is_string()) return false;
  name = decoded.get<std::string>();
  return true;
}

// Fills in where each member's value starts, in lines and columns.
void placeMembers(const std::string& text, std::vector<ScannedMember>& members) {
  const char* const base = text.data();
  std::size_t from = 0;
  std::size_t lines = 0;
  std::size_t lineStart = 0;
  for (ScannedMember& member : members) {
    for (;;) {
      const void* newline = std::memchr(base + from, '\n', member.begin - from);
      if (newline == nullptr) break;
      ++lines;
      from = static_cast<std::size_t>(static_cast<const char*>(newline) - base) + 1;
      lineStart = from;
    }
    from = member.begin;
    member.linesBefore = lines;
    member.column = member.begin - lineStart;
  }
}

bool splitMembers(const std::string& text, Cursor& at, std::vector<ScannedMember>& members) {
  if (!at.skipSpace() || at.atEnd() || at.peek() != '{') return false;
  at.advance();
  if (!at.skipSpace() || at.atEnd()) return false;
  if (at.peek() == '}') {
    at.advance();
    return true;
  }
  for (;;) {
    if (at.atEnd() || at.peek() != '"') return false;
    const std::size_t nameStart = at.offset();
    if (!at.skipString()) return false;
    ScannedMember member;
    if (!decodeName(text.substr(nameStart, at.offset() - nameStart), member.name)) {
      return false;
    }
    if (!at.skipSpace() || at.atEnd() || at.peek() != ':') return false;
    at.advance();
    if (!at.skipSpace()) return false;
    member.begin = at.offset();
    if (!at.skipValue()) return false;
    member.end = at.offset();
    members.push_back(std::move(member));
    if (!at.skipSpace() || at.atEnd()) return false;
    const char next = at.peek();
    at.advance();
    if (next == '}') return true;
    if (next != ',' || !at.skipSpace()) return false;
  }
}

}  // namespace

bool DescriptionScanner::split(const std::string& text, std::vector<ScannedMember>& members) {
  std::vector<ScannedMember> found;
  Cursor at(text);
  if (!splitMembers(text, at, found)) return false;
  if (!at.skipSpace() || !at.atEnd()) return false;
  placeMembers(text, found);
  members = std::move(found);
  return true;
}

}  // namespace hw
