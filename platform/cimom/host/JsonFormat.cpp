// JSON forms of CMPI objects (see JsonFormat.h).
#include "JsonFormat.h"

#include "cimom/Broker.h"
#include "cimom/Text.h"

#include <cmath>
#include <cstdio>

namespace cimom {

namespace {

// Builds ordered JSON trees from CMPI data and turns them into text. pathJson and instanceJson
// fill in the names and call valueJson for each key and property; valueJson splits arrays and
// leaves single values to elementJson. elementJson goes back to pathJson or instanceJson for
// references and embedded instances, so the nesting of the output follows the data. Strings stay
// as raw bytes in the tree; only dumpJson passes them through validUtf8, so a tree printed any
// other way may still hold bytes that the JSON library refuses.
const unsigned char kContinuationMask = 0xC0;
const unsigned char kContinuationBits = 0x80;
const std::size_t kEscapeBytes = 5;  // "\xHH" and its terminating NUL

bool isContinuation(unsigned char byte) {
  // The top two bits of a continuation byte are 10: 0xA9 & 0xC0 is 0x80, while the lead byte 0xC3
  // gives 0xC0.
  return (byte & kContinuationMask) == kContinuationBits;
}

// The length of the well-formed UTF-8 sequence starting at `at`, or 0 when there is none
// (a stray continuation byte, an overlong form, a surrogate, a code point past U+10FFFF, a
// sequence cut short).
std::size_t sequenceLength(const std::string& text, std::size_t at) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byteAt(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range allowed for the second byte
  unsigned char high = 0xBF;
  // 0xC0 and 0xC1 are left out because they could only spell code points below 0x80, which fit in
  // one byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After 0xE0 a second byte below 0xA0 would be an overlong form of a code point below 0x800.
    // After 0xED one above 0x9F would land in the surrogates, from U+D800.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // F0 90 starts at U+10000, the first code point that needs four bytes, and F4 8F ends at
    // U+10FFFF.
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which take the bytes up to at + length - 1.
  if (at + length > text.size()) return 0;
  const unsigned char second = byteAt(at + 1);
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!isContinuation(byteAt(at + i))) return 0;
  }
  return length;
}

// Returns a rebuilt copy with the order of elements and members kept. Numbers, booleans and null
// are copied as they are.
Json withValidStrings(const Json& j) {
  if (j.is_string()) return validUtf8(j.get_ref<const std::string&>());
  if (j.is_array()) {
    Json list = Json::array();
    for (const Json& element : j) list.push_back(withValidStrings(element));
    return list;
  }
  if (j.is_object()) {
    Json object = Json::object();
    for (auto it = j.begin(); it != j.end(); ++it) {
      object[validUtf8(it.key())] = withValidStrings(it.value());
    }
    return object;
  }
  return j;
}

Json elementJson(const CMPIData& d) {
  // Tested before the switch because the value union holds nothing to read when the state says
  // NULL.
  if ((d.state & CMPI_nullValue) || d.type == CMPI_null) return nullptr;
  switch (d.type) {
    case CMPI_boolean:
      return d.value.boolean != 0;
    case CMPI_char16:
      return static_cast<unsigned>(d.value.char16);
    case CMPI_uint8:
      return static_cast<unsigned>(d.value.uint8);
    case CMPI_uint16:
      return static_cast<unsigned>(d.value.uint16);
    case CMPI_uint32:
      return static_cast<unsigned long>(d.value.uint32);
    case CMPI_uint64:
      return static_cast<unsigned long long>(d.value.uint64);
    case CMPI_sint8:
      return static_cast<int>(d.value.sint8);
    case CMPI_sint16:
      return static_cast<int>(d.value.sint16);
    case CMPI_sint32:
      return static_cast<long>(d.value.sint32);
    case CMPI_sint64:
      return static_cast<long long>(d.value.sint64);
    case CMPI_real32:
      // JSON has no spelling for NaN or infinity, so both become null.
      return std::isfinite(d.value.real32) ? Json(static_cast<double>(d.value.real32)) : Json();
    case CMPI_real64:
      return std::isfinite(d.value.real64) ? Json(d.value.real64) : Json();
    case CMPI_string:
      return d.value.string ? Json(cmpiText(d.value.string)) : Json();
    case CMPI_chars:
      return d.value.chars ? Json(d.value.chars) : Json();
    case CMPI_dateTime:
      return d.value.dateTime
                 ? Json(cmpiText(d.value.dateTime->ft->getStringFormat(d.value.dateTime, nullptr)))
                 : Json();
    case CMPI_ref:
      return d.value.ref ? pathJson(d.value.ref) : Json();
    case CMPI_instance:
      return d.value.inst ? instanceJson(d.value.inst) : Json();
    // A type without a case of its own is written as the text from formatValue.
    default:
      return formatValue(d);
  }
}

Json keysJson(const CMPIObjectPath* op) {
  Json keys = Json::object();
  const CMPICount n = op->ft->getKeyCount(op, nullptr);
  for (CMPICount i = 0; i < n; ++i) {
    CMPIString* name = nullptr;
    const CMPIData d = op->ft->getKeyAt(op, i, &name, nullptr);
    keys[cmpiText(name)] = valueJson(d);
  }
  return keys;
}

}  // namespace

Json pathJson(const CMPIObjectPath* op) {
  if (!op) return nullptr;
  CallScope scope;
  Json j = Json::object();
  j["namespace"] = cmpiText(op->ft->getNameSpace(op, nullptr));
  j["classname"] = cmpiText(op->ft->getClassName(op, nullptr));
  j["keys"] = keysJson(op);
  return j;
}

Json instanceJson(const CMPIInstance* inst) {
  if (!inst) return nullptr;
  CallScope scope;
  Json j = Json::object();
  const CMPIObjectPath* op = inst->ft->getObjectPath(inst, nullptr);
  // An instance without an object path still gets all its members: two empty strings and an empty
  // keys object.
  j["namespace"] = op ? cmpiText(op->ft->getNameSpace(op, nullptr)) : "";
  j["classname"] = op ? cmpiText(op->ft->getClassName(op, nullptr)) : "";
  j["keys"] = op ? keysJson(op) : Json::object();
  Json props = Json::object();
  const CMPICount n = inst->ft->getPropertyCount(inst, nullptr);
  for (CMPICount i = 0; i < n; ++i) {
    CMPIString* name = nullptr;
    const CMPIData d = inst->ft->getPropertyAt(inst, i, &name, nullptr);
    props[cmpiText(name)] = valueJson(d);
  }
  j["properties"] = props;
  return j;
}

Json valueJson(const CMPIData& d) {
  CallScope scope;
  Json j = Json::object();
  j["type"] = typeName(d.type);
  if (!(d.type & CMPI_ARRAY)) {
    j["value"] = elementJson(d);
    return j;
  }
  // A NULL array gives null, while an array of size 0 gets past this test and gives [].
  if ((d.state & CMPI_nullValue) || !d.value.array) {
    j["value"] = nullptr;
    return j;
  }
  Json values = Json::array();
  const CMPIArray* ar = d.value.array;
  const CMPICount n = ar->ft->getSize(ar, nullptr);
  for (CMPICount i = 0; i < n; ++i)
    values.push_back(elementJson(ar->ft->getElementAt(ar, i, nullptr)));
  j["value"] = values;
  return j;
}

std::string validUtf8(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t length = sequenceLength(text, at);
    if (length == 0) {
      char escape[kEscapeBytes];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[at]));
      result += escape;
      // Only one byte is skipped, so the bytes after a bad lead are judged again: C3 28 gives the
      // text \xC3 and then a plain "(".
      ++at;
    } else {
      result.append(text, at, length);
      at += length;
    }
  }
  return result;
}

std::string dumpJson(const Json& j, int indent) {
  return withValidStrings(j).dump(indent);
}

}  // namespace cimom
