// cimom::MofLexer: the tokens of one MOF text, for MofParser.
//
// It skips blanks and comments (// to the end of the line, /* ... */) and
// hands out identifiers, string and character literals (escapes decoded),
// numbers, "#pragma" and the punctuation { } ( ) [ ] ; : , =. Each token
// carries its line. A malformed literal, an unterminated comment or a
// character MOF does not use throws SchemaError at file:line.
//
// The lexer owns a copy of the text; one thread uses it.
#pragma once

#include <cstddef>
#include <string>

namespace cimom {

struct MofToken {
  enum class Kind { End, Identifier, String, Char, Integer, Real, Pragma, Punct };
  Kind kind = Kind::End;
  std::string text;  // decoded for strings and chars; the character for Punct
  int line = 0;

  bool is(char punct) const { return kind == Kind::Punct && text.size() == 1 && text[0] == punct; }
  // An identifier equal to `word`, ignoring case (MOF keywords are case-insensitive).
  bool isWord(const char* word) const;
};

class MofLexer {
 public:
  MofLexer(std::string text, std::string file);

  MofToken next();
  const std::string& file() const { return _file; }

 private:
  [[noreturn]] void fail(int line, const std::string& what) const;
  char peek(size_t ahead = 0) const;
  void skipBlanksAndComments();
  MofToken identifier();
  size_t digits(bool hex);
  MofToken number();
  MofToken quoted(char quote);
  std::string escape(int line);

  std::string _text;
  std::string _file;
  size_t _pos = 0;
  int _line = 1;
};

}  // namespace cimom
