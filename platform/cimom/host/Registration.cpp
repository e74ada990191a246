// Reader of the registration file (format in cimom/Registration.h).
#include "cimom/Registration.h"

#include "cimom/MofReader.h"
#include "cimom/Schema.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <istream>
#include <sstream>

namespace cimom {

namespace {

// Turns the text of a registration file into a Registration, checking it on the way.
// parseRegistration() feeds lines to a Parser, where a header opens a stanza, entries fill
// _current, and closeStanza() validates the stanza and appends it to _classes. A stanza is closed
// by the next header or by finish(), so missing keys are noticed only then. The first error throws
// RegistrationError with file and line, so no partial result gets out. loadRegistration() adds
// opening the file and reading the schema.
std::string trim(const std::string& s) {
  // '\r' is in the set so that files with CRLF line ends read like others; std::getline() removes
  // only the '\n'.
  const auto first = s.find_first_not_of(" \t\r");
  // For an empty or all-blank string, substr() would otherwise be given npos as its start and
  // throw std::out_of_range.
  if (first == std::string::npos) return std::string();
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::string lower(std::string s) {
  // std::tolower() is undefined for negative values other than EOF, which a plain char above 127
  // can be, hence the cast to unsigned char.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Accepts "_x1" but not "1x" or an empty string. Provider names are held to the same rule as class
// names.
bool isCimName(const std::string& s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  });
}

// '/' is not accepted, so a location stays a plain name part and cannot hold a directory.
bool isLibraryName(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ||
           c == '+';
  });
}

// "root/cimv2" passes; "/root", "root/" and "root//cimv2" do not. The test for empty must come
// first, because front() and back() need at least one character.
bool isNamespaceName(const std::string& s) {
  return !s.empty() && s.front() != '/' && s.back() != '/' && s.find("//") == std::string::npos &&
         std::all_of(s.begin(), s.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/';
         });
}

// Compares with miTypeName(), so the words accepted in the file are the names used in messages. On
// false, type is left unset.
bool parseMIType(const std::string& word, MIType& type) {
  static const MIType all[] = {MIType::Instance, MIType::Association, MIType::Method,
                               MIType::Indication};
  for (MIType t : all) {
    if (lower(word) == miTypeName(t)) {
      type = t;
      return true;
    }
  }
  return false;
}

// Builds the stanzas line by line; each method handles one kind of line.
class Parser {
 public:
  explicit Parser(const std::string& file) : _file(file) {}

  void line(const std::string& raw) {
    // Counted before blank and comment lines are dropped, so that error messages give the real
    // line in the file.
    ++_lineNo;
    const std::string text = trim(raw);
    // '#' starts a comment only as the first non-blank character. In "type: instance # x" it would
    // reach types() as a word and be rejected.
    if (text.empty() || text[0] == '#') return;
    if (text[0] == '[') {
      header(text);
    } else {
      entry(text);
    }
  }

  // Closes the last stanza, which no header follows, and moves the collected lists out, so the
  // parser is not to be used afterwards.
  Registration finish() {
    closeStanza();
    Registration out;
    out.classes = std::move(_classes);
    out.schemaFiles = std::move(_schemaFiles);
    return out;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { fail(_lineNo, what); }
  // Taking the line explicitly lets closeStanza() point at the stanza's header; by then _lineNo is
  // already at the next header or the end of the file.
  [[noreturn]] void fail(int line, const std::string& what) const {
    throw RegistrationError(_file, line, what);
  }

  void header(const std::string& text) {
    if (text.back() != ']') fail("stanza header must be [ClassName]");
    // line() has seen the leading '[' and the check above the trailing ']', so the text has at
    // least two characters and the subtraction cannot wrap. "[ CIM_Disk ]" gives "CIM_Disk".
    const std::string name = trim(text.substr(1, text.size() - 2));
    if (!isCimName(name)) fail("invalid class name '" + name + "' in stanza header");
    // The previous stanza must be checked and stored before _current is overwritten below.
    closeStanza();
    _open = true;
    _current = RegisteredClass();
    _current.className = name;
    _current.file = _file;
    _current.line = _lineNo;
    _seen.clear();
  }

  void entry(const std::string& text) {
    // The split is at the first colon; any further colon stays in the value.
    const auto colon = text.find(':');
    if (colon == std::string::npos) fail("expected 'key: value', got '" + text + "'");
    const std::string key = lower(trim(text.substr(0, colon)));
    const std::string value = trim(text.substr(colon + 1));
    // Handled ahead of the _open check because schema lines belong before the first stanza.
    // schema() makes its own checks for position and empty value.
    if (key == "schema") {
      schema(value);
      return;
    }
    if (!_open) fail("'" + key + ":' before the first [ClassName] stanza");
    if (value.empty()) fail("empty value for '" + key + ":'");
    // Namespace lines may be repeated within a stanza and add up. Other keys may appear once,
    // compared in lower case, so "Type:" after "type:" is a duplicate.
    if (key != "namespace") {
      if (std::find(_seen.begin(), _seen.end(), key) != _seen.end()) {
        fail("duplicate '" + key + ":' in stanza [" + _current.className + "]");
      }
      _seen.push_back(key);
    }
    if (key == "provider") {
      if (!isCimName(value)) fail("invalid provider name '" + value + "'");
      _current.provider = value;
    } else if (key == "location") {
      if (!isLibraryName(value)) fail("invalid library name '" + value + "'");
      _current.location = value;
    } else if (key == "type") {
      types(value);
    } else if (key == "namespace") {
      namespaces(value);
    } else if (key == "autostart") {
      autostart(value);
    } else {
      fail("unknown key '" + key + ":' (expected provider, location, type, namespace, autostart)");
    }
  }

  // Class definition files, before the first stanza.
  void schema(const std::string& value) {
    if (_open || !_classes.empty()) fail("'schema:' after the first [ClassName] stanza");
    if (value.empty()) fail("empty value for 'schema:'");
    // Relative schema files are taken from the registration file's directory, not the working
    // directory. With "/etc/cimom/reg", "../mof/a.mof" becomes "/etc/mof/a.mof". The path is
    // normalized as text only, and one containing blanks would be split by words().
    const std::filesystem::path dir = std::filesystem::path(_file).parent_path();
    for (const auto& file : words(value)) {
      const std::filesystem::path p(file);
      _schemaFiles.push_back(p.is_absolute() ? file : (dir / p).lexically_normal().string());
    }
  }

  void types(const std::string& value) {
    for (const auto& w : words(value)) {
      MIType t;
      if (!parseMIType(w, t)) {
        fail("unknown type '" + w + "' (expected instance, association, method, indication)");
      }
      // A type named twice is quietly kept once, whereas a repeated namespace is an error.
      if (!_current.serves(t)) _current.types.push_back(t);
    }
  }

  void namespaces(const std::string& value) {
    for (const auto& ns : words(value)) {
      if (!isNamespaceName(ns)) fail("invalid namespace '" + ns + "'");
      // Looks at earlier words and earlier lines of this stanza alike, and ignores case:
      // "root/cimv2" followed by "ROOT/cimv2" is refused.
      if (_current.inNamespace(ns)) fail("namespace '" + ns + "' listed twice");
      _current.namespaces.push_back(ns);
    }
  }

  void autostart(const std::string& value) {
    const std::string v = lower(value);
    if (v != "true" && v != "false") fail("autostart must be true or false, not '" + value + "'");
    _current.autostart = v == "true";
  }

  // Does nothing when no stanza is open, as at the first header or at the end of a file without
  // stanzas. The stanza reaches _classes only after passing all the checks.
  void closeStanza() {
    if (!_open) return;
    _open = false;
    const auto& c = _current;
    // Names just the first missing key in this order: a stanza lacking both location and type is
    // reported for location.
    const char* missing = c.provider.empty()     ? "provider"
                          : c.location.empty()   ? "location"
                          : c.types.empty()      ? "type"
                          : c.namespaces.empty() ? "namespace"
                                                 : nullptr;
    if (missing) fail(c.line, "stanza [" + c.className + "] has no '" + missing + ":' line");
    if (c.autostart && !c.serves(MIType::Instance)) {
      fail(c.line, "autostart class [" + c.className + "] must have type instance");
    }
    // A class may have several stanzas as long as their namespaces do not overlap. One for
    // "root/a" and another for "root/b" are fine; a shared namespace fails, and the message gives
    // the header lines of both.
    for (const auto& other : _classes) {
      if (!sameCimName(other.className, c.className)) continue;
      for (const auto& ns : c.namespaces) {
        if (other.inNamespace(ns)) {
          fail(c.line, "class " + c.className + " in namespace " + ns +
                           " already registered at line " + std::to_string(other.line));
        }
      }
    }
    _classes.push_back(_current);
  }

  std::string _file;
  int _lineNo = 0;
  bool _open = false;
  RegisteredClass _current;
  // Lower-cased keys met in the current stanza, other than namespace and schema; header() empties
  // it.
  std::vector<std::string> _seen;
  std::vector<RegisteredClass> _classes;
  std::vector<std::string> _schemaFiles;
};

}  // namespace

// Besides appearing in messages, these are the words parseMIType() matches against lower-cased
// input, so they must stay in lower case.
const char* miTypeName(MIType type) {
  switch (type) {
    case MIType::Instance:
      return "instance";
    case MIType::Association:
      return "association";
    case MIType::Method:
      return "method";
    case MIType::Indication:
      return "indication";
  }
  return "?";
}

bool RegisteredClass::serves(MIType type) const {
  return std::find(types.begin(), types.end(), type) != types.end();
}

bool RegisteredClass::inNamespace(const std::string& ns) const {
  return std::any_of(namespaces.begin(), namespaces.end(),
                     [&](const std::string& n) { return sameCimName(n, ns); });
}

RegistrationError::RegistrationError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + what),
      _file(file),
      _line(line) {}

// fileName does more than label errors: it is stored in each class and is the base for relative
// schema paths.
Registration parseRegistration(std::istream& in, const std::string& fileName) {
  Parser parser(fileName);
  std::string line;
  while (std::getline(in, line)) parser.line(line);
  return parser.finish();
}

Registration loadRegistration(const std::string& path,
                              const std::vector<std::string>& schemaFiles) {
  std::ifstream in(path);
  if (!in) throw RegistrationError(path, 0, "cannot open registration file");
  Registration registration = parseRegistration(in, path);
  // A list from the caller replaces the file's own list rather than adding to it, and its paths
  // are used as given. With no files on either side, readSchema() is not called.
  if (!schemaFiles.empty()) registration.schemaFiles = schemaFiles;
  if (!registration.schemaFiles.empty()) registration.schema = readSchema(registration.schemaFiles);
  return registration;
}

namespace {

// CIM names compare without regard to the case of their ASCII letters, in any locale.
char foldedLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// The sizes must be compared first, because this form of std::equal() takes b's length on trust
// and would read past a shorter b. "Root" and "rOOT" are the same name.
bool sameCimName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return x == y || foldedLetter(x) == foldedLetter(y);
         });
}

// Two names fold to the same string exactly when sameCimName() holds for them, so the result can
// serve as a lookup key.
std::string foldedCimName(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) c = foldedLetter(c);
  return folded;
}

}  // namespace cimom
