// Class declarations of one MOF text (see MofParser.h).
#include "MofParser.h"

#include "cimom/Registration.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace cimom {

namespace {

using Kind = MofParser::Value::Kind;

// Where a qualifier with a meaning may stand.
enum class Scope { Class, Property, Reference, Method, Parameter };

// Parses by recursive descent with one token of lookahead: _token is the next unread token, and
// take() hands it over and reads another. parse() loops over the declarations; a class goes
// through classDeclaration, feature and then method or the property steps. Qualifiers come before
// the thing they describe, so they are collected first and checked against a scope once its kind
// is known. The first error throws SchemaError, and classes already added to the output stay
// there.
const char* scopeName(Scope scope) {
  switch (scope) {
    case Scope::Class:
      return "a class";
    case Scope::Property:
      return "a property";
    case Scope::Reference:
      return "a reference";
    case Scope::Method:
      return "a method";
    case Scope::Parameter:
      return "a parameter";
  }
  return "?";
}

// One qualifier that the parser acts on. qualifier() checks its value against `boolean`, and
// checkScope checks its place against `scopes`.
struct Meaning {
  const char* name;
  std::vector<Scope> scopes;
  bool boolean;  // takes no value or true/false; else a string
};

// A qualifier missing from this table is accepted anywhere and with any value. A new one that the
// parser should act on needs a row here, or flag() and text() would read a value whose kind was
// not checked.
const std::vector<Meaning>& meanings() {
  static const std::vector<Meaning> all = {
      {"Key", {Scope::Property, Scope::Reference}, true},
      {"Association", {Scope::Class}, true},
      {"Indication", {Scope::Class}, true},
      {"Abstract", {Scope::Class}, true},
      {"IN", {Scope::Parameter}, true},
      {"OUT", {Scope::Parameter}, true},
      {"EmbeddedInstance", {Scope::Property, Scope::Method, Scope::Parameter}, false},
      {"Override", {Scope::Property, Scope::Reference, Scope::Method}, false},
  };
  return all;
}

// Null means the qualifier has no meaning here, which callers treat as acceptable, not as an
// error.
const Meaning* meaningOf(const std::string& qualifier) {
  for (const Meaning& m : meanings()) {
    if (sameCimName(m.name, qualifier)) return &m;
  }
  return nullptr;
}

// The result points into the list, so it holds only as long as the list is not changed.
const MofParser::Qualifier* find(const MofParser::Qualifiers& qualifiers, const char* name) {
  for (const auto& q : qualifiers) {
    if (sameCimName(q.name, name)) return &q;
  }
  return nullptr;
}

// A boolean qualifier: absent false, given alone true, else its value.
bool flag(const MofParser::Qualifiers& qualifiers, const char* name) {
  const MofParser::Qualifier* q = find(qualifiers, name);
  // [Key] and [Key(true)] give true, [Key(false)] gives false. The kind None has to be tested
  // separately, since a qualifier given alone carries no boolean.
  return q && (q->value.kind == Kind::None || q->value.boolean);
}

std::string text(const MofParser::Qualifiers& qualifiers, const char* name) {
  const MofParser::Qualifier* q = find(qualifiers, name);
  // For EmbeddedInstance an empty result means it is absent, because qualifier() refuses it
  // without a value or with an empty one.
  return q ? q->value.text : std::string();
}

struct TypeName {
  const char* name;
  CMPIType type;
};

const TypeName kTypes[] = {
    {"boolean", CMPI_boolean},   {"string", CMPI_string}, {"char16", CMPI_char16},
    {"datetime", CMPI_dateTime}, {"uint8", CMPI_uint8},   {"uint16", CMPI_uint16},
    {"uint32", CMPI_uint32},     {"uint64", CMPI_uint64}, {"sint8", CMPI_sint8},
    {"sint16", CMPI_sint16},     {"sint32", CMPI_sint32}, {"sint64", CMPI_sint64},
    {"real32", CMPI_real32},     {"real64", CMPI_real64}};

// Leaves `type` untouched when the word is not a built-in type; declaredType then tries it as a
// class name.
bool dataType(const std::string& word, CMPIType& type) {
  for (const TypeName& t : kTypes) {
    if (sameCimName(word, t.name)) {
      type = t.type;
      return true;
    }
  }
  return false;
}

// Expects a scalar type: with the array bit set no case matches, so callers remove that bit first.
bool isInteger(CMPIType type) {
  switch (type) {
    case CMPI_uint8:
    case CMPI_uint16:
    case CMPI_uint32:
    case CMPI_uint64:
    case CMPI_sint8:
    case CMPI_sint16:
    case CMPI_sint32:
    case CMPI_sint64:
      return true;
    default:
      return false;
  }
}

// Whether a constant may initialize a scalar of `type`.
bool fits(const MofParser::Value& v, CMPIType type) {
  // NULL fits every type, also as an item of a list.
  if (v.kind == Kind::Null) return true;
  if (isInteger(type)) return v.kind == Kind::Integer;
  switch (type) {
    case CMPI_boolean:
      return v.kind == Kind::Boolean;
    case CMPI_char16:
      return v.kind == Kind::Char;
    case CMPI_real32:
    case CMPI_real64:
      // A whole number may initialize a real, so real32 x = 1 is accepted, but an integer property
      // does not take 1.0.
      return v.kind == Kind::Integer || v.kind == Kind::Real;
    default:  // string, datetime, and a reference as its object path
      return v.kind == Kind::String;
  }
}

bool isNamespaceName(const std::string& s) {
  // "root/cimv2" passes; "/root", "root/" and "root//a" do not. The empty test comes first because
  // front() and back() need at least one character.
  return !s.empty() && s.front() != '/' && s.back() != '/' && s.find("//") == std::string::npos &&
         std::all_of(s.begin(), s.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/';
         });
}

std::string shown(const MofToken& token) {
  // The End token has no text, so quoting it would show only ''.
  return token.kind == MofToken::Kind::End ? "the end of the file" : "'" + token.text + "'";
}

// Checks that every qualifier with a meaning applies to `scope`.
void checkScope(const MofParser::Qualifiers& qualifiers, Scope scope, const MofLexer& lexer,
                const std::string& what) {
  for (const auto& q : qualifiers) {
    const Meaning* meaning = meaningOf(q.name);
    if (meaning &&
        std::find(meaning->scopes.begin(), meaning->scopes.end(), scope) == meaning->scopes.end()) {
      // The error carries the line of the qualifier, which may differ from the line of the feature
      // when the list spans several lines.
      throw SchemaError(
          lexer.file(), q.line,
          "qualifier " + q.name + " does not apply to " + scopeName(scope) + " (" + what + ")");
    }
  }
}

// Override("Name") must name the feature it stands on.
bool overrides(const MofParser::Qualifiers& qualifiers, const std::string& feature,
               const MofLexer& lexer) {
  const MofParser::Qualifier* q = find(qualifiers, "Override");
  if (!q) return false;
  // Override given alone is accepted and counts as an override of the same name. With a value, the
  // comparison ignores case.
  if (q->value.kind == Kind::String && !sameCimName(q->value.text, feature)) {
    throw SchemaError(lexer.file(), q->line,
                      "Override(\"" + q->value.text + "\") on " + feature +
                          " must name the inherited " + feature + " itself");
  }
  return true;
}

}  // namespace

// Reads the first token at once, so construction itself can throw SchemaError when the text starts
// with something the lexer refuses.
MofParser::MofParser(MofLexer& lexer, std::string ns, Include include)
    : _lexer(lexer), _ns(std::move(ns)), _include(std::move(include)), _token(lexer.next()) {}

void MofParser::fail(const std::string& what) const {
  fail(_token.line, what);
}

void MofParser::fail(int line, const std::string& what) const {
  throw SchemaError(_lexer.file(), line, what);
}

MofToken MofParser::take() {
  MofToken taken = std::move(_token);
  // Refills the lookahead at once, since the line above has moved its text away. A reference to
  // _token therefore shows the next token after this call.
  _token = _lexer.next();
  return taken;
}

// `what` completes the message, as in "expected ';' after the property, not 'x'".
void MofParser::expect(char punct, const char* what) {
  if (!_token.is(punct))
    fail(std::string("expected '") + punct + "' " + what + ", not " + shown(_token));
  take();
}

std::string MofParser::name(const char* what) {
  if (_token.kind != MofToken::Kind::Identifier) {
    fail(std::string("expected ") + what + ", not " + shown(_token));
  }
  return take().text;
}

void MofParser::parse(std::vector<ClassDeclaration>& out) {
  while (_token.kind != MofToken::Kind::End) {
    if (_token.kind == MofToken::Kind::Pragma) {
      pragma();
    } else if (_token.isWord("Qualifier")) {
      skipQualifierDeclaration();
    } else {
      const Qualifiers qualifiers = _token.is('[') ? qualifierList() : Qualifiers();
      if (!_token.isWord("class")) {
        fail("expected a class, a Qualifier declaration or #pragma, not " + shown(_token));
      }
      out.push_back(classDeclaration(qualifiers));
    }
  }
}

void MofParser::pragma() {
  // The line is saved because the checks on the argument run after later tokens are taken, when
  // _token may be on another line.
  const int line = take().line;
  const std::string which = name("a pragma name");
  expect('(', "after the pragma name");
  if (_token.kind != MofToken::Kind::String) fail("expected a string, not " + shown(_token));
  const std::string argument = take().text;
  expect(')', "after the pragma's argument");
  if (sameCimName(which, "namespace")) {
    if (!isNamespaceName(argument)) fail(line, "invalid namespace '" + argument + "'");
    _ns = argument;
  } else if (sameCimName(which, "include")) {
    if (argument.empty()) fail(line, "#pragma include needs a file name");
    // The callback runs in the middle of parsing, so whatever it does happens before the next
    // declaration here is read. It is given the namespace in force at this point.
    _include(argument, line, _ns);
  } else {
    fail(line, "unknown pragma '" + which + "' (expected namespace or include)");
  }
}

// Qualifier NAME : TYPE [= VALUE], Scope(...), Flavor(...);
void MofParser::skipQualifierDeclaration() {
  const int line = take().line;
  int depth = 0;
  // Only a semicolon outside brackets ends the declaration. One inside a string does not count
  // either, because is() matches punctuation tokens only.
  while (!(depth == 0 && _token.is(';'))) {
    if (_token.kind == MofToken::Kind::End) fail(line, "unterminated Qualifier declaration");
    if (_token.is('(') || _token.is('{') || _token.is('[')) ++depth;
    if (_token.is(')') || _token.is('}') || _token.is(']')) --depth;
    take();
  }
  take();
}

MofParser::Qualifiers MofParser::qualifierList() {
  expect('[', "to open the qualifiers");
  Qualifiers qualifiers;
  for (;;) {
    Qualifier q = qualifier();
    // Names are compared without case, so [Key, KEY] is an error. This lets find() return the
    // first match without missing another.
    if (find(qualifiers, q.name.c_str())) fail(q.line, "qualifier " + q.name + " given twice");
    qualifiers.push_back(std::move(q));
    // The end is tested after a qualifier has been read, so an empty list "[]" fails for want of a
    // name.
    if (_token.is(']')) break;
    expect(',', "or ']' between qualifiers");
  }
  take();
  return qualifiers;
}

MofParser::Qualifier MofParser::qualifier() {
  Qualifier q;
  q.line = _token.line;
  q.name = name("a qualifier name");
  if (_token.is('(')) {
    take();
    q.value = value();
    expect(')', "after the qualifier's value");
  } else if (_token.is('{')) {
    // value() consumes both braces itself, whereas the parentheses above belong to the qualifier
    // and are taken here.
    q.value = value();
  }
  const Meaning* meaning = meaningOf(q.name);
  if (!meaning) return q;
  // NULL is refused as well. After this check flag() can rely on the value being either None or a
  // boolean.
  if (meaning->boolean && q.value.kind != Kind::None && q.value.kind != Kind::Boolean) {
    fail(q.line, "qualifier " + q.name + " takes true or false");
  }
  if (!meaning->boolean && q.value.kind != Kind::None &&
      (q.value.kind != Kind::String || q.value.text.empty())) {
    fail(q.line, "qualifier " + q.name + " takes a class or property name in quotes");
  }
  // The check above lets any string qualifier stand alone, which suits Override; an embedded
  // instance has to name its class.
  if (sameCimName(q.name, "EmbeddedInstance") && q.value.kind == Kind::None) {
    fail(q.line, "qualifier EmbeddedInstance needs a class name");
  }
  return q;
}

MofParser::Value MofParser::value() {
  Value v;
  // A reference, not a copy: after take() it shows the following token. That is why the boolean
  // below is read from `t` before the token is taken at the end.
  const MofToken& t = _token;
  if (t.is('{')) {
    take();
    v.kind = Kind::List;
    while (!_token.is('}')) {
      // A comma is required before every item but the first, so {} and {1, 2} pass, while {1, }
      // fails when value() meets the brace.
      if (!v.items.empty()) expect(',', "or '}' between values");
      v.items.push_back(value());
      // The inner list has already been read in full by the recursive call, so lists go no deeper
      // than one level.
      if (v.items.back().kind == Kind::List) fail("a list cannot hold a list");
    }
    take();
    return v;
  }
  switch (t.kind) {
    case MofToken::Kind::String:
      v.kind = Kind::String;
      while (_token.kind == MofToken::Kind::String) v.text += take().text;  // "a" "b" is "ab"
      return v;
    case MofToken::Kind::Char:
      v.kind = Kind::Char;
      break;
    case MofToken::Kind::Integer:
      v.kind = Kind::Integer;
      break;
    case MofToken::Kind::Real:
      v.kind = Kind::Real;
      break;
    default:
      if (t.isWord("true") || t.isWord("false")) {
        v.kind = Kind::Boolean;
        v.boolean = t.isWord("true");
      } else if (t.isWord("null")) {
        v.kind = Kind::Null;
      } else {
        fail("expected a value, not " + shown(t));
      }
  }
  // Numbers keep their spelling, such as "0x1F" or "-3"; the parser compares kinds and does not
  // convert them.
  v.text = take().text;
  return v;
}

ClassDeclaration MofParser::classDeclaration(const Qualifiers& qualifiers) {
  take();  // class
  ClassDeclaration c;
  c.nameSpace = _ns;
  // Read before name() moves on, so the recorded line is that of the class name, not of its
  // qualifiers or the word class.
  c.source = SourceLine{_lexer.file(), _token.line};
  c.name = name("a class name");
  // Waits until the name is read because the error message quotes it.
  checkScope(qualifiers, Scope::Class, _lexer, "class " + c.name);
  c.association = flag(qualifiers, "Association");
  c.indication = flag(qualifiers, "Indication");
  c.abstract = flag(qualifiers, "Abstract");
  if (_token.is(':')) {
    take();
    c.superclass = name("a superclass name");
  }
  expect('{', "to open the class body");
  while (!_token.is('}')) {
    // Tested on each round so that a missing brace is reported at the class's own line instead of
    // as an unexpected token at the end of the file.
    if (_token.kind == MofToken::Kind::End)
      fail(c.source.line, "class " + c.name + " is not closed");
    feature(c);
  }
  take();
  expect(';', "after the class body");
  return c;
}

// TYPE or CLASS REF, with EmbeddedInstance from the qualifiers.
SchemaType MofParser::declaredType(const MofToken& first, const Qualifiers& qualifiers) {
  SchemaType type;
  // The caller has already taken `first`, so _token is the word after it: REF for a reference, the
  // feature's name for a built-in type.
  if (dataType(first.text, type.type)) {
    type.embeddedInstance = text(qualifiers, "EmbeddedInstance");
    return type;
  }
  if (!_token.isWord("REF")) fail(first.line, "unknown type '" + first.text + "'");
  take();
  type.type = CMPI_ref;
  type.refClass = first.text;
  // Needed besides the scope table, which allows EmbeddedInstance on any parameter and so would
  // let it stand on a reference parameter.
  if (find(qualifiers, "EmbeddedInstance")) {
    fail(first.line, "EmbeddedInstance on a reference");
  }
  return type;
}

// [] or [N] after a name makes an array.
void MofParser::arraySuffix(SchemaType& type) {
  if (!_token.is('[')) return;
  const int line = take().line;
  if (type.type == CMPI_ref) fail(line, "an array of references is not supported");
  if (_token.kind == MofToken::Kind::Integer) {
    const std::string size = take().text;
    // The first test refuses signs and hexadecimal, such as -3 or 0x10; the second refuses 0 and
    // 00, where nothing but zeros is found. The size is then dropped and only the array bit is
    // kept.
    if (size.find_first_not_of("0123456789") != std::string::npos ||
        size.find_first_not_of('0') == std::string::npos) {
      fail(line, "array size must be a positive number, not " + size);
    }
  }
  expect(']', "to close the array");
  type.type = static_cast<CMPIType>(type.type | CMPI_ARRAY);
}

void MofParser::defaultValue(const SchemaType& type, const std::string& property) {
  if (!_token.is('=')) return;
  const int line = take().line;
  const Value v = value();
  const bool array = (type.type & CMPI_ARRAY) != 0;
  // Without the array bit the type can be compared by fits(), one item at a time.
  const CMPIType element = static_cast<CMPIType>(type.type & ~CMPI_ARRAY);
  // NULL fits scalars and arrays alike; otherwise a list must meet an array. For uint16 x[], {1,
  // 2} passes and a bare 1 fails; for uint16 x it is the reverse.
  bool ok = v.kind == Kind::Null || (array == (v.kind == Kind::List));
  if (ok && v.kind == Kind::List) {
    ok = std::all_of(v.items.begin(), v.items.end(),
                     [&](const Value& item) { return fits(item, element); });
  } else if (ok) {
    ok = fits(v, element);
  }
  if (!ok) {
    fail(line, "default value of " + property + " does not fit its type " + schemaTypeName(type));
  }
}

void MofParser::feature(ClassDeclaration& c) {
  const Qualifiers qualifiers = _token.is('[') ? qualifierList() : Qualifiers();
  if (_token.kind != MofToken::Kind::Identifier) {
    fail("expected a property or method, not " + shown(_token));
  }
  const MofToken first = take();
  // Properties and methods look the same up to the token after the name, so the type and name are
  // read before it is known which one this is and which scope applies.
  SchemaType type = declaredType(first, qualifiers);
  const int line = _token.line;
  const std::string featureName = name("a property or method name");
  if (_token.is('(')) {
    if (type.type == CMPI_ref) fail(line, "method " + featureName + " cannot return a reference");
    checkScope(qualifiers, Scope::Method, _lexer, c.name + "." + featureName);
    SchemaMethod m = method(featureName, type, line);
    m.override = overrides(qualifiers, featureName, _lexer);
    c.methods.push_back(std::move(m));
    return;
  }
  checkScope(qualifiers, type.type == CMPI_ref ? Scope::Reference : Scope::Property, _lexer,
             c.name + "." + featureName);
  arraySuffix(type);
  SchemaProperty p;
  p.name = featureName;
  p.key = flag(qualifiers, "Key");
  p.override = overrides(qualifiers, featureName, _lexer);
  p.source = SourceLine{_lexer.file(), line};
  // Comes after arraySuffix, which decides whether a list is allowed, and before the type is moved
  // into the property.
  defaultValue(type, featureName);
  p.type = std::move(type);
  expect(';', "after the property");
  c.properties.push_back(std::move(p));
}

SchemaMethod MofParser::method(const std::string& name, const SchemaType& returnType, int line) {
  SchemaMethod m;
  m.name = name;
  m.returnType = returnType;
  m.source = SourceLine{_lexer.file(), line};
  // feature() has already seen the opening parenthesis, so it is taken without a test.
  take();  // (
  while (!_token.is(')')) {
    if (!m.parameters.empty()) expect(',', "or ')' between parameters");
    m.parameters.push_back(parameter());
  }
  take();
  expect(';', "after the method");
  return m;
}

SchemaParameter MofParser::parameter() {
  const Qualifiers qualifiers = _token.is('[') ? qualifierList() : Qualifiers();
  if (_token.kind != MofToken::Kind::Identifier) fail("expected a parameter, not " + shown(_token));
  const MofToken first = take();
  SchemaParameter p;
  p.type = declaredType(first, qualifiers);
  // Taken before name() so that it is the line of the parameter's name.
  p.source = SourceLine{_lexer.file(), _token.line};
  p.name = name("a parameter name");
  checkScope(qualifiers, Scope::Parameter, _lexer, "parameter " + p.name);
  arraySuffix(p.type);
  p.out = flag(qualifiers, "OUT");
  // An explicit IN decides by its own value; without it a parameter is input unless it is output.
  // No qualifier gives in, [OUT] gives out only, [IN, OUT] gives both, and [OUT(false)] gives in.
  // `out` must be set first.
  p.in = flag(qualifiers, "IN") || (!find(qualifiers, "IN") && !p.out);
  return p;
}

}  // namespace cimom
