// Reading and printing of paths, typed values and instances (see cimom/Text.h).
#include "cimom/Text.h"

#include "cimom/Broker.h"
#include "cimom/Handles.h"
#include "cimom/Registration.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace cimom {

namespace {

// The cast matters: std::isalnum has undefined behaviour for a negative char, which bytes above
// 0x7F are where char is signed.
bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// A digit may follow but not lead, so "a1" passes while "1a" and the empty string do not.
// PathParser::readName and parseTypedValue both rely on this check.
bool isName(const std::string& s) {
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s) {
    if (!isNameChar(c)) return false;
  }
  return true;
}

// Slashes and leading digits are allowed. What counts for readNamespace is that '.', '=' and '"'
// are refused, because that is how it tells a namespace from a colon inside a key value.
bool isNamespace(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!isNameChar(c) && c != '/') return false;
  }
  return true;
}

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Returns -1 for anything that is not a hex digit, since 0 is a valid result; callers test the
// sign before using the value.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A CIM string ends at its first NUL: a value holding one would be cut there and could match
// another instance's key.
const char kNulInString[] = "a string cannot hold a NUL character (\\x00)";

// `text` with each NUL written \\x00, so that a message quoting it is not cut there.
std::string withVisibleNuls(const std::string& text) {
  // A backslash already in the text is copied as it is, so the result is for display and cannot be
  // read back unambiguously.
  std::string out;
  for (const char c : text) {
    if (c == '\0') {
      out += "\\x00";
    } else {
      out += c;
    }
  }
  return out;
}

// Reads the MOF string literal starting at s[pos] == '"'; pos ends after it.
std::string readQuoted(const std::string& s, size_t& pos) {
  // Works as the inverse of quoteMof. The caller has already checked that s[pos] is a quote, and
  // pos is advanced in place, so after a throw it still shows how far reading got.
  std::string out;
  ++pos;
  while (pos < s.size() && s[pos] != '"') {
    char c = s[pos++];
    if (c == '\0') throw TextError(kNulInString);
    if (c != '\\') {
      out += c;
      continue;
    }
    // A lone backslash at the very end leaves the loop here and is reported below as an
    // unterminated string.
    if (pos >= s.size()) break;
    c = s[pos++];
    switch (c) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case '"':
      case '\'':
      case '\\':
        out += c;
        break;
      case 'x': {
        // At most two digits are taken, so "\x41B" reads as 'A' followed by 'B', and "\x4G" as the
        // byte 4 followed by 'G'. quoteMof depends on this limit when it writes exactly two
        // digits.
        int value = 0, digits = 0;
        while (digits < 2 && pos < s.size() && hexDigit(s[pos]) >= 0) {
          value = value * 16 + hexDigit(s[pos++]);
          ++digits;
        }
        if (digits == 0) throw TextError("\\x without hex digits");
        // Catches both \x0 and \x00, so the escape cannot bring in what the raw character check
        // above refuses.
        if (value == 0) throw TextError(kNulInString);
        out += static_cast<char>(value);
        break;
      }
      default:
        throw TextError(std::string("unknown escape \\") + c);
    }
  }
  // The loop ends either on the closing quote or at the end of the text; only the first leaves pos
  // inside s.
  if (pos >= s.size()) throw TextError("unterminated string");
  ++pos;
  return out;
}

// Unsigned decimal or 0x hex integer no greater than max.
bool parseUnsigned(const std::string& text, unsigned long long max, unsigned long long& out) {
  // out is written on success alone, so a caller can try another reading after a false. max must
  // be at least 15, the largest digit, or the subtraction in the overflow test would wrap.
  size_t i = 0;
  unsigned base = 10;
  // A bare "0x" is too short for this branch, is read as decimal and fails on the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    i = 2;
  }
  if (i >= text.size()) return false;
  unsigned long long value = 0;
  for (; i < text.size(); ++i) {
    const int d = base == 16
                      ? hexDigit(text[i])
                      : (std::isdigit(static_cast<unsigned char>(text[i])) ? text[i] - '0' : -1);
    if (d < 0) return false;
    // Tests before multiplying, so value never overflows. With max 255, "256" reaches value 25 and
    // digit 6: (255 - 6) / 10 is 24, and 25 > 24 refuses it. "255" gives (255 - 5) / 10 = 25 and
    // passes.
    if (value > (max - static_cast<unsigned>(d)) / base) return false;
    value = value * base + static_cast<unsigned>(d);
  }
  out = value;
  return true;
}

// Strips one sign and leaves the digits to parseUnsigned, so hex works here too: "-0x80" is -128.
// A second sign or a sign with no digits fails there.
bool parseSigned(const std::string& text, long long min, long long max, long long& out) {
  const bool negative = !text.empty() && text[0] == '-';
  const std::string digits =
      (negative || (!text.empty() && text[0] == '+')) ? text.substr(1) : text;
  unsigned long long magnitude = 0;
  // The magnitude of min does not fit in a long long, so it is built in two steps: for min -128,
  // -(-127) is 127, plus 1 gives 128.
  const unsigned long long limit = negative ? static_cast<unsigned long long>(-(min + 1)) + 1
                                            : static_cast<unsigned long long>(max);
  if (!parseUnsigned(digits, limit, magnitude)) return false;
  if (negative) {
    // Negates without passing through an unrepresentable value: magnitude 128 becomes -(127) - 1 =
    // -128. Zero is handled apart because magnitude - 1 would wrap.
    out = magnitude == 0 ? 0 : -static_cast<long long>(magnitude - 1) - 1;
  } else {
    out = static_cast<long long>(magnitude);
  }
  return true;
}

// Tries 1, 2, 3 and more significant digits until the text reads back as the same number. Nine
// digits are enough for a float and seventeen for a double, so maxDigits also selects the type to
// compare in.
std::string shortestReal(double value, int maxDigits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  char buf[64];
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    // A float must be compared as a float: 0.1f widened to double is about 0.10000000149, so "0.1"
    // matches it only after narrowing, and a double comparison would print needless digits.
    if (maxDigits <= 9 ? static_cast<float>(std::strtod(buf, nullptr)) == static_cast<float>(value)
                       : std::strtod(buf, nullptr) == value) {
      break;
    }
  }
  std::string s = buf;
  // Keeps a whole number recognisable as a real: 5 prints as "5.0", while "1e+20" already has an
  // exponent and is left alone.
  if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
  return s;
}

CMPIStatus okStatus() {
  return CMPIStatus{CMPI_RC_OK, nullptr};
}

// Recursive-descent reader of one path; objects it makes are released on error.
class PathParser {
 public:
  PathParser(const CMPIBroker* mb, const std::string& text) : _mb(mb), _s(text) {}

  // Reads from left to right: optional //host/, optional namespace and colon, class name, then an
  // optional '.' with keys. For "//h/root/cimv2:C.A=1" that gives host "h", namespace
  // "root/cimv2", class "C" and key A. Each step starts at _pos, so their order cannot change.
  CMPIObjectPath* parse(bool requireNamespace) {
    std::string host;
    if (_s.compare(0, 2, "//") == 0) {
      const size_t slash = _s.find('/', 2);
      if (slash == std::string::npos) fail("expected '/' after the host");
      host = _s.substr(2, slash - 2);
      _pos = slash + 1;
    }
    std::string ns = readNamespace();
    if (ns.empty() && requireNamespace) fail("expected NAMESPACE:CLASS");
    const std::string cls = readName("class name");
    CMPIStatus st = okStatus();
    // From here the path is held by a PathPtr, so a throw from fail() in readKeys releases the
    // half-built object; release() at the end hands it to the caller.
    PathPtr op(_mb->eft->newObjectPath(_mb, ns.empty() ? nullptr : ns.c_str(), cls.c_str(), &st));
    if (!op) fail("the broker could not make a path (status " + std::to_string(st.rc) + ")");
    if (!host.empty()) op->ft->setHostname(op.get(), host.c_str());
    if (_pos < _s.size()) {
      if (_s[_pos] != '.') fail("expected '.' before the keys");
      ++_pos;
      readKeys(op.get());
    }
    return op.release();
  }

 private:
  // The offset reported is _pos at the moment of the call, so a method that wants an error to
  // point at the start of a token must move _pos afterwards.
  [[noreturn]] void fail(const std::string& what) const {
    throw TextError("invalid object path '" + withVisibleNuls(_s) + "': " + what + " at offset " +
                    std::to_string(_pos));
  }

  // Takes the text before the first colon if it has the form of a namespace. In C.K="a:b" that
  // text is C.K="a, which does not, so the result is empty and _pos stays put for the class name
  // to be read from the same place.
  std::string readNamespace() {
    const size_t colon = _s.find(':', _pos);
    if (colon == std::string::npos) return std::string();
    const std::string ns = _s.substr(_pos, colon - _pos);
    if (!isNamespace(ns)) return std::string();
    _pos = colon + 1;
    return ns;
  }

  // Takes the longest run of name characters, then checks it as a whole; an empty run or a leading
  // digit fails. This also rejects a path ending in '.' or ',', where a key name must follow.
  std::string readName(const char* what) {
    const size_t start = _pos;
    while (_pos < _s.size() && isNameChar(_s[_pos])) ++_pos;
    const std::string name = _s.substr(start, _pos - start);
    if (!isName(name)) fail(std::string("expected a ") + what);
    return name;
  }

  // Needs at least one key, and after each value accepts either the end of the text or a comma
  // that another key must follow.
  void readKeys(CMPIObjectPath* op) {
    for (;;) {
      const std::string name = readName("key name");
      if (_pos >= _s.size() || _s[_pos] != '=') fail("expected '=' after key " + name);
      ++_pos;
      readKeyValue(op, name);
      if (_pos >= _s.size()) return;
      if (_s[_pos] != ',') fail("expected ',' between keys");
      ++_pos;
    }
  }

  // The spelling decides the CMPI type: a quoted value becomes a reference or a string, true and
  // false in any case a boolean, 5 a uint64, -5 or +5 a sint64. Unsigned is tried before signed so
  // that values above the sint64 maximum are still accepted.
  void readKeyValue(CMPIObjectPath* op, const std::string& name) {
    CMPIValue v;
    if (_pos < _s.size() && _s[_pos] == '"') {
      std::string text;
      try {
        text = readQuoted(_s, _pos);
      } catch (const TextError& e) {
        // The error from readQuoted names neither the path nor a position; fail() adds both, using
        // the _pos that readQuoted advanced.
        fail(e.what());
      }
      // The escapes are already undone here, so the value "C.A=\"x\"" is tried as the path
      // C.A="x". The PathPtr keeps a reference alive until add() has returned.
      PathPtr ref(tryReference(text));
      if (ref) {
        v.ref = ref.get();
        add(op, name, v, CMPI_ref);
      } else {
        add(op, name, *reinterpret_cast<const CMPIValue*>(text.c_str()), CMPI_chars);
      }
      return;
    }
    // With no further comma, find returns npos and min turns that into the end of the text.
    const size_t end = std::min(_s.find(',', _pos), _s.size());
    const std::string token = _s.substr(_pos, end - _pos);
    unsigned long long u = 0;
    long long i = 0;
    if (lower(token) == "true" || lower(token) == "false") {
      v.boolean = lower(token) == "true";
      add(op, name, v, CMPI_boolean);
    } else if (parseUnsigned(token, std::numeric_limits<unsigned long long>::max(), u)) {
      v.uint64 = u;
      add(op, name, v, CMPI_uint64);
    } else if (parseSigned(token, std::numeric_limits<long long>::min(),
                           std::numeric_limits<long long>::max(), i)) {
      v.sint64 = i;
      add(op, name, v, CMPI_sint64);
    } else {
      fail("key " + name + " needs a quoted string, true, false or an integer");
    }
    // Moved after add(), so that a bad or refused value is reported at its first character.
    _pos = end;
  }

  // A path with keys written inside a quoted value, or null for a plain string.
  CMPIObjectPath* tryReference(const std::string& text) const {
    // A path with keys must contain '=', so most plain strings are settled without a parse.
    if (text.find('=') == std::string::npos) return nullptr;
    try {
      PathParser nested(_mb, text);
      PathPtr ref(nested.parse(false));
      // An '=' can stand in the host part: "//a=b/C" parses but has no keys, and so remains a
      // string.
      if (ref->ft->getKeyCount(ref.get(), nullptr) == 0) return nullptr;
      return ref.release();
    } catch (const TextError&) {
      // Failing to parse is the normal outcome for a string such as "a=b", where '=' follows the
      // class name instead of '.', so the error is dropped.
      return nullptr;
    }
  }

  // A CMPI_chars value is the character pointer itself, as CMPI passes it.
  void add(CMPIObjectPath* op, const std::string& name, const CMPIValue& v, CMPIType type) {
    // The CMPIrc is checked for each key, because a key silently left out would make the path name
    // something else.
    CMPIStatus st = op->ft->addKey(op, name.c_str(), &v, type);
    if (st.rc != CMPI_RC_OK) fail("the broker refused key " + name);
  }

  const CMPIBroker* _mb;
  // Held by reference: the text must outlive the parser, as it does in parseObjectPath and
  // tryReference.
  const std::string& _s;
  // Offset of the next unread character, shared by all the read methods and never greater than
  // _s.size().
  size_t _pos = 0;
};

// Declared ahead because formatPathIn and keyText call each other when a key is itself a
// reference.
std::string keyText(const CMPIData& d);

// Gives text like root/cimv2:C.A=1,B="x", with no colon when the namespace is empty. The host is
// not printed, so it is lost if the text is parsed again. Opens no CallScope of its own; the
// functions through which it is reached have one open.
std::string formatPathIn(const CMPIObjectPath* op) {
  std::string out;
  const std::string ns = cmpiText(op->ft->getNameSpace(op, nullptr));
  if (!ns.empty()) out += ns + ":";
  out += cmpiText(op->ft->getClassName(op, nullptr));
  const CMPICount n = op->ft->getKeyCount(op, nullptr);
  for (CMPICount i = 0; i < n; ++i) {
    CMPIString* name = nullptr;
    const CMPIData d = op->ft->getKeyAt(op, i, &name, nullptr);
    out += (i == 0 ? "." : ",") + cmpiText(name) + "=" + keyText(d);
  }
  return out;
}

// A reference is printed as a path and then quoted, so inner quotes are escaped: C.A="x" becomes
// "C.A=\"x\"", which readKeyValue turns back into a reference. A null reference falls through to
// formatValue and prints NULL.
std::string keyText(const CMPIData& d) {
  if (d.type == CMPI_ref && !(d.state & CMPI_nullValue) && d.value.ref) {
    return quoteMof(formatPathIn(d.value.ref));
  }
  return formatValue(d);
}

// The two layouts share this loop: formatInstance passes four spaces and a newline, while an
// embedded instance passes "" and " " to stay on one line.
std::string formatProperties(const CMPIInstance* inst, const char* indent, const char* sep) {
  std::string out;
  const CMPICount n = inst->ft->getPropertyCount(inst, nullptr);
  for (CMPICount i = 0; i < n; ++i) {
    CMPIString* name = nullptr;
    const CMPIData d = inst->ft->getPropertyAt(inst, i, &name, nullptr);
    out += indent + cmpiText(name) + " = " + formatValue(d) + ";" + sep;
  }
  return out;
}

std::string instanceClass(const CMPIInstance* inst) {
  const CMPIObjectPath* op = inst->ft->getObjectPath(inst, nullptr);
  return op ? cmpiText(op->ft->getClassName(op, nullptr)) : std::string();
}

// Handles a single value; formatValue takes arrays apart first. The null state is tested before
// the type, since the value union need not hold anything usable then. Pointer types are tested for
// null as well.
std::string formatElement(const CMPIData& d) {
  if ((d.state & CMPI_nullValue) || d.type == CMPI_null) return "NULL";
  switch (d.type) {
    case CMPI_boolean:
      return d.value.boolean ? "true" : "false";
    case CMPI_char16:
      // A char16 is printed as its code number, not as a character.
      return std::to_string(static_cast<unsigned>(d.value.char16));
    case CMPI_uint8:
      return std::to_string(static_cast<unsigned>(d.value.uint8));
    case CMPI_uint16:
      return std::to_string(static_cast<unsigned>(d.value.uint16));
    case CMPI_uint32:
      return std::to_string(static_cast<unsigned long>(d.value.uint32));
    case CMPI_uint64:
      return std::to_string(static_cast<unsigned long long>(d.value.uint64));
    case CMPI_sint8:
      return std::to_string(static_cast<int>(d.value.sint8));
    case CMPI_sint16:
      return std::to_string(static_cast<int>(d.value.sint16));
    case CMPI_sint32:
      return std::to_string(static_cast<long>(d.value.sint32));
    case CMPI_sint64:
      return std::to_string(static_cast<long long>(d.value.sint64));
    case CMPI_real32:
      return shortestReal(d.value.real32, 9);
    case CMPI_real64:
      return shortestReal(d.value.real64, 17);
    case CMPI_string:
      return d.value.string ? quoteMof(cmpiText(d.value.string)) : "NULL";
    case CMPI_chars:
      return d.value.chars ? quoteMof(d.value.chars) : "NULL";
    case CMPI_dateTime:
      return d.value.dateTime ? quoteMof(cmpiText(d.value.dateTime->ft->getStringFormat(
                                    d.value.dateTime, nullptr)))
                              : "NULL";
    case CMPI_ref:
      return d.value.ref ? quoteMof(formatPathIn(d.value.ref)) : "NULL";
    case CMPI_instance:
      // Recurses through formatProperties and formatValue, so instances nested in instances print
      // as well, for example instance of C { A = 1; }.
      return d.value.inst ? "instance of " + instanceClass(d.value.inst) + " { " +
                                formatProperties(d.value.inst, "", " ") + "}"
                          : "NULL";
    default:
      // Types with no text form here show their name in angle brackets, such as <args>.
      return "<" + typeName(d.type) + ">";
  }
}

}  // namespace

// With requireNamespace set, "C.A=1" is refused; without it the path is made with a null
// namespace. Throws TextError on any syntax error and does not return null.
CMPIObjectPath* parseObjectPath(const CMPIBroker* mb, const std::string& text,
                                bool requireNamespace) {
  PathParser parser(mb, text);
  return parser.parse(requireNamespace);
}

// The scope releases broker objects made while formatting; the result is a std::string and does
// not depend on them.
std::string formatObjectPath(const CMPIObjectPath* op) {
  if (!op) return "NULL";
  CallScope scope;
  return formatPathIn(op);
}

// Compares namespace, class and keys, with keys matched by name so that their order does not
// matter. The host is not compared. Two null pointers are equal, a null and a path are not.
bool samePath(const CMPIObjectPath* a, const CMPIObjectPath* b) {
  if (!a || !b) return a == b;
  CallScope scope;
  if (!sameCimName(cmpiText(a->ft->getNameSpace(a, nullptr)),
                   cmpiText(b->ft->getNameSpace(b, nullptr))) ||
      !sameCimName(cmpiText(a->ft->getClassName(a, nullptr)),
                   cmpiText(b->ft->getClassName(b, nullptr)))) {
    return false;
  }
  const CMPICount n = a->ft->getKeyCount(a, nullptr);
  // The loop below looks up a's keys in b, so an extra key in b would go unnoticed without this:
  // C.A=1 against C.A=1,B=2 stops here.
  if (n != b->ft->getKeyCount(b, nullptr)) return false;
  for (CMPICount i = 0; i < n; ++i) {
    CMPIString* name = nullptr;
    const CMPIData ka = a->ft->getKeyAt(a, i, &name, nullptr);
    bool found = false;
    for (CMPICount j = 0; j < n && !found; ++j) {
      CMPIString* otherName = nullptr;
      const CMPIData kb = b->ft->getKeyAt(b, j, &otherName, nullptr);
      if (!sameCimName(cmpiText(name), cmpiText(otherName))) continue;
      if (ka.type == CMPI_ref && kb.type == CMPI_ref) {
        // Recursing instead of comparing text keeps key order irrelevant inside nested references
        // too.
        found = samePath(ka.value.ref, kb.value.ref);
      } else {
        // Printed text is compared because the integer types may differ: a uint64 5 from a parsed
        // path equals a sint32 5 from elsewhere. The string "5" prints with its quotes and so
        // stays different from the number.
        found = keyText(ka) == keyText(kb);
      }
      // The first key in b with the same name decides; the check after the loop covers a name that
      // b does not have.
      if (!found) return false;
    }
    if (!found) return false;
  }
  return true;
}

// Splits at the first '=' and at the first ':' after it, so the value may hold more of both:
// "P=ref:root/cimv2:C.A=1" gives name P, type ref and value root/cimv2:C.A=1. Types are matched in
// any case.
TypedValue parseTypedValue(const CMPIBroker* mb, const std::string& assignment) {
  const size_t eq = assignment.find('=');
  const size_t colon = eq == std::string::npos ? eq : assignment.find(':', eq);
  if (eq == std::string::npos || colon == std::string::npos) {
    throw TextError("expected NAME=TYPE:VALUE, got '" + assignment + "'");
  }
  TypedValue tv;
  tv.name = assignment.substr(0, eq);
  if (!isName(tv.name)) throw TextError("invalid name '" + tv.name + "' in '" + assignment + "'");
  const std::string type = lower(assignment.substr(eq + 1, colon - eq - 1));
  std::string text = assignment.substr(colon + 1);
  // Escapes are undone only between quotes; an unquoted a\n keeps its backslash. The size test
  // stops a single '"' from counting as both the opening and the closing quote.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    size_t pos = 0;
    text = readQuoted(text, pos);
  }
  // readQuoted has checked quoted text already; this covers the unquoted form, before c_str()
  // could cut it short.
  if (text.find('\0') != std::string::npos) throw TextError(kNulInString);
  // Returns the error instead of throwing it, so that each use reads as a throw. It captures text
  // by reference and therefore quotes the value after unescaping.
  auto bad = [&](const std::string& what) -> TextError {
    return TextError("invalid " + type + " value '" + text + "' for " + tv.name +
                     (what.empty() ? "" : ": " + what));
  };
  CMPIData& d = tv.data;
  d.state = CMPI_goodValue;
  // Clears the 64-bit member first, so the bytes that a narrower member does not write are zero.
  d.value.uint64 = 0;
  unsigned long long u = 0;
  long long s = 0;
  struct UnsignedType {
    const char* name;
    CMPIType type;
    unsigned long long max;
  };
  static const UnsignedType unsignedTypes[] = {{"uint8", CMPI_uint8, 0xFFull},
                                               {"uint16", CMPI_uint16, 0xFFFFull},
                                               {"uint32", CMPI_uint32, 0xFFFFFFFFull},
                                               {"uint64", CMPI_uint64, ~0ull}};
  for (const auto& t : unsignedTypes) {
    if (type != t.name) continue;
    // The limit comes from the table, so the narrowing casts below cannot lose bits: uint8 takes
    // 255 or 0xFF and refuses 256.
    if (!parseUnsigned(text, t.max, u)) throw bad("not an integer in range");
    d.type = t.type;
    if (t.type == CMPI_uint8) d.value.uint8 = static_cast<CMPIUint8>(u);
    if (t.type == CMPI_uint16) d.value.uint16 = static_cast<CMPIUint16>(u);
    if (t.type == CMPI_uint32) d.value.uint32 = static_cast<CMPIUint32>(u);
    if (t.type == CMPI_uint64) d.value.uint64 = u;
    return tv;
  }
  struct SignedType {
    const char* name;
    CMPIType type;
    long long min, max;
  };
  static const SignedType signedTypes[] = {
      {"sint8", CMPI_sint8, -128, 127},
      {"sint16", CMPI_sint16, -32768, 32767},
      {"sint32", CMPI_sint32, -2147483647ll - 1, 2147483647ll},
      {"sint64", CMPI_sint64, std::numeric_limits<long long>::min(),
       std::numeric_limits<long long>::max()}};
  for (const auto& t : signedTypes) {
    if (type != t.name) continue;
    // Hex is read as a number and not as a bit pattern, so sint8 refuses 0xFF (255 > 127) but
    // accepts -0x80.
    if (!parseSigned(text, t.min, t.max, s)) throw bad("not an integer in range");
    d.type = t.type;
    if (t.type == CMPI_sint8) d.value.sint8 = static_cast<CMPISint8>(s);
    if (t.type == CMPI_sint16) d.value.sint16 = static_cast<CMPISint16>(s);
    if (t.type == CMPI_sint32) d.value.sint32 = static_cast<CMPISint32>(s);
    if (t.type == CMPI_sint64) d.value.sint64 = s;
    return tv;
  }
  CMPIStatus st = okStatus();
  if (type == "string") {
    d.type = CMPI_string;
    d.value.string = mb->eft->newString(mb, text.c_str(), &st);
    if (!d.value.string) throw bad("the broker could not make a string");
  } else if (type == "boolean") {
    const std::string v = lower(text);
    if (v != "true" && v != "false") throw bad("expected true or false");
    d.type = CMPI_boolean;
    d.value.boolean = v == "true";
  } else if (type == "real32" || type == "real64") {
    char* end = nullptr;
    const double r = std::strtod(text.c_str(), &end);
    // On empty text strtod stops at the terminator and returns 0, which would pass the *end test,
    // hence the separate check. The real32 bound comes before the cast, as converting an
    // out-of-range double to float is undefined: 1e39 is refused.
    if (text.empty() || *end != '\0' || std::isnan(r) ||
        (type == "real32" && std::fabs(r) > std::numeric_limits<float>::max())) {
      throw bad("not a number in range");
    }
    d.type = type == "real32" ? CMPI_real32 : CMPI_real64;
    if (type == "real32")
      d.value.real32 = static_cast<CMPIReal32>(r);
    else
      d.value.real64 = r;
  } else if (type == "datetime") {
    d.type = CMPI_dateTime;
    d.value.dateTime = mb->eft->newDateTimeFromChars(mb, text.c_str(), &st);
    if (!d.value.dateTime)
      throw bad("expected yyyymmddhhmmss.mmmmmmsutc or ddddddddhhmmss.mmmmmm:000");
  } else if (type == "ref") {
    d.type = CMPI_ref;
    try {
      d.value.ref = parseObjectPath(mb, text, false);
    } catch (const TextError& e) {
      // Wraps the parser's message so that it also names the property being assigned.
      throw bad(e.what());
    }
  } else {
    throw TextError("unknown type '" + type + "' in '" + assignment +
                    "' (expected string, boolean, uint8..uint64, sint8..sint64, real32, real64, "
                    "datetime or ref)");
  }
  return tv;
}

// An array prints as {1, NULL, 3}, an empty one as {} and a null one as NULL, so the last two can
// be told apart. The scope nests inside any scope already open and leaves that one's objects
// alone.
std::string formatValue(const CMPIData& d) {
  CallScope scope;
  if (!(d.type & CMPI_ARRAY)) return formatElement(d);
  if ((d.state & CMPI_nullValue) || !d.value.array) return "NULL";
  const CMPIArray* ar = d.value.array;
  const CMPICount n = ar->ft->getSize(ar, nullptr);
  std::string out = "{";
  for (CMPICount i = 0; i < n; ++i) {
    if (i) out += ", ";
    out += formatElement(ar->ft->getElementAt(ar, i, nullptr));
  }
  return out + "}";
}

// Splits off the array bit, names the base type and appends [] for an array. For the types that
// parseTypedValue accepts, the spelling here matches the one it reads, so change both together.
std::string typeName(CMPIType type) {
  const bool array = (type & CMPI_ARRAY) != 0;
  const CMPIType base = static_cast<CMPIType>(type & ~CMPI_ARRAY);
  std::string name;
  switch (base) {
    case CMPI_boolean:
      name = "boolean";
      break;
    case CMPI_char16:
      name = "char16";
      break;
    case CMPI_real32:
      name = "real32";
      break;
    case CMPI_real64:
      name = "real64";
      break;
    case CMPI_uint8:
      name = "uint8";
      break;
    case CMPI_uint16:
      name = "uint16";
      break;
    case CMPI_uint32:
      name = "uint32";
      break;
    case CMPI_uint64:
      name = "uint64";
      break;
    case CMPI_sint8:
      name = "sint8";
      break;
    case CMPI_sint16:
      name = "sint16";
      break;
    case CMPI_sint32:
      name = "sint32";
      break;
    case CMPI_sint64:
      name = "sint64";
      break;
    case CMPI_string:
    case CMPI_chars:
    case CMPI_charsptr:
      name = "string";
      break;
    case CMPI_dateTime:
      name = "datetime";
      break;
    case CMPI_ref:
      name = "ref";
      break;
    case CMPI_instance:
      name = "instance";
      break;
    case CMPI_args:
      name = "args";
      break;
    case CMPI_enumeration:
      name = "enumeration";
      break;
    case CMPI_filter:
      name = "filter";
      break;
    case CMPI_ptr:
      name = "ptr";
      break;
    case CMPI_null:
      name = "null";
      break;
    default:
      // An unlisted type still gets a distinct name from its number.
      name = "type" + std::to_string(static_cast<unsigned>(base));
      break;
  }
  return array ? name + "[]" : name;
}

// Puts each property on its own indented line between braces and ends with "};" and a newline. A
// null instance gives plain NULL.
std::string formatInstance(const CMPIInstance* inst) {
  if (!inst) return "NULL";
  CallScope scope;
  return "instance of " + instanceClass(inst) + "\n{\n" + formatProperties(inst, "    ", "\n") +
         "};\n";
}

std::string quoteMof(const std::string& text) {
  std::string out = "\"";
  // Iterating as unsigned char keeps bytes from 0x80 up out of the control range test below, so
  // UTF-8 text passes through unchanged.
  for (unsigned char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          // Always two digits, so a hex letter that follows is not swallowed on reading: byte 1
          // and then 'A' gives \x01A. The buffer needs five bytes with the terminator.
          std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(c));
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

// Copies the characters, so the result outlives the CMPIString. A null string and an empty one
// both give "", so callers that must print NULL test the pointer first, as formatElement does.
std::string cmpiText(const CMPIString* s) {
  if (!s || !s->ft) return std::string();
  const char* p = s->ft->getCharPtr(s, nullptr);
  return p ? p : "";
}

// Returns string literals, which need no freeing. With no default case, compilers that check enum
// switches can warn when a code is missing; a value outside the list reaches UNKNOWN.
const char* rcName(CMPIrc rc) {
  switch (rc) {
    case CMPI_RC_OK:
      return "CMPI_RC_OK";
    case CMPI_RC_ERR_FAILED:
      return "CMPI_RC_ERR_FAILED";
    case CMPI_RC_ERR_ACCESS_DENIED:
      return "CMPI_RC_ERR_ACCESS_DENIED";
    case CMPI_RC_ERR_INVALID_NAMESPACE:
      return "CMPI_RC_ERR_INVALID_NAMESPACE";
    case CMPI_RC_ERR_INVALID_PARAMETER:
      return "CMPI_RC_ERR_INVALID_PARAMETER";
    case CMPI_RC_ERR_INVALID_CLASS:
      return "CMPI_RC_ERR_INVALID_CLASS";
    case CMPI_RC_ERR_NOT_FOUND:
      return "CMPI_RC_ERR_NOT_FOUND";
    case CMPI_RC_ERR_NOT_SUPPORTED:
      return "CMPI_RC_ERR_NOT_SUPPORTED";
    case CMPI_RC_ERR_CLASS_HAS_CHILDREN:
      return "CMPI_RC_ERR_CLASS_HAS_CHILDREN";
    case CMPI_RC_ERR_CLASS_HAS_INSTANCES:
      return "CMPI_RC_ERR_CLASS_HAS_INSTANCES";
    case CMPI_RC_ERR_INVALID_SUPERCLASS:
      return "CMPI_RC_ERR_INVALID_SUPERCLASS";
    case CMPI_RC_ERR_ALREADY_EXISTS:
      return "CMPI_RC_ERR_ALREADY_EXISTS";
    case CMPI_RC_ERR_NO_SUCH_PROPERTY:
      return "CMPI_RC_ERR_NO_SUCH_PROPERTY";
    case CMPI_RC_ERR_TYPE_MISMATCH:
      return "CMPI_RC_ERR_TYPE_MISMATCH";
    case CMPI_RC_ERR_QUERY_LANGUAGE_NOT_SUPPORTED:
      return "CMPI_RC_ERR_QUERY_LANGUAGE_NOT_SUPPORTED";
    case CMPI_RC_ERR_INVALID_QUERY:
      return "CMPI_RC_ERR_INVALID_QUERY";
    case CMPI_RC_ERR_METHOD_NOT_AVAILABLE:
      return "CMPI_RC_ERR_METHOD_NOT_AVAILABLE";
    case CMPI_RC_ERR_METHOD_NOT_FOUND:
      return "CMPI_RC_ERR_METHOD_NOT_FOUND";
    case CMPI_RC_DO_NOT_UNLOAD:
      return "CMPI_RC_DO_NOT_UNLOAD";
    case CMPI_RC_NEVER_UNLOAD:
      return "CMPI_RC_NEVER_UNLOAD";
    case CMPI_RC_ERR_INVALID_HANDLE:
      return "CMPI_RC_ERR_INVALID_HANDLE";
    case CMPI_RC_ERR_INVALID_DATA_TYPE:
      return "CMPI_RC_ERR_INVALID_DATA_TYPE";
    case CMPI_RC_ERROR_SYSTEM:
      return "CMPI_RC_ERROR_SYSTEM";
    case CMPI_RC_ERROR:
      return "CMPI_RC_ERROR";
  }
  return "UNKNOWN";
}

// The number is printed beside the name so that an UNKNOWN code can still be identified. Without a
// message the text ends after the bracket: CMPI status 0 (CMPI_RC_OK).
std::string statusText(CMPIrc rc, const std::string& message) {
  std::string out = "CMPI status " + std::to_string(static_cast<int>(rc)) + " (" + rcName(rc) + ")";
  if (!message.empty()) out += ": " + message;
  return out;
}

}  // namespace cimom
