// FieldReader: reads the fields of one object of the hardware description with their types
// checked, and builds the object's normalised form.
//
// Each read names a field and its default: an absent field gives the default, a field of
// the wrong type or out of range gives the default and an error in the shared ReadProblems
// (the rest of the object is still read). A fault that makes the whole section unusable is a
// refusal, which the section's reader records itself.
// Every value read, given or defaulted, goes into the normalised form (canonical JSON), so
// two descriptions that differ only in formatting, in the spelling of a number ("0x10" or
// 16) or in a field written out with its default value have equal normalised forms.
// Fields that no read asked for are reported as warnings by finish().
// The reader keeps the field names it was asked for as given (no copy): every name passed to
// it must outlive it (they are string literals). The object read belongs to the description
// document, which the caller keeps alive while the reader is used.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ReadProblems {
  std::vector<std::string> refusals;  // the section cannot be used at all
  std::vector<std::string> errors;    // a field was bad; its default is used
  std::vector<std::string> warnings;  // a field was not understood and is ignored
};

class FieldReader {
 public:
  // `where` names the object in messages, for example "storage.controllers[0].data".
  FieldReader(const nlohmann::json& object, std::string where, ReadProblems& problems);

  bool has(const char* name) const;
  std::string text(const char* name, const std::string& fallback);
  bool flag(const char* name, bool fallback);
  std::int32_t int32(const char* name, std::int32_t fallback);
  std::int64_t int64(const char* name, std::int64_t fallback);
  std::uint16_t uint16(const char* name, std::uint16_t fallback);
  std::uint32_t uint32(const char* name, std::uint32_t fallback);
  std::uint64_t uint64(const char* name, std::uint64_t fallback);
  std::vector<std::string> texts(const char* name);
  std::vector<int> int32s(const char* name);
  // A text or an integer given as an identity; empty when absent.
  std::string key(const char* name);

  // A field that the caller reads itself: null when absent.
  const nlohmann::json* raw(const char* name);
  // The normalised form of a field the caller read itself.
  void keep(const char* name, nlohmann::json normal);

  // The message location of a field, and an error about it.
  std::string where(const char* name) const;
  void error(const char* name, const std::string& message);

  // Reports the unknown fields and hands over the normalised form of the object; the reader
  // is done with after it.
  nlohmann::json finish();

 private:
  void asked(const char* name);
  bool readSigned(const char* name, std::int64_t low, std::int64_t high, std::int64_t& out);
  bool readUnsigned(const char* name, std::uint64_t high, std::uint64_t& out);

  const nlohmann::json& _object;
  std::string _where;
  ReadProblems& _problems;
  std::vector<std::string_view> _asked;  // in the order asked, possibly repeated
  nlohmann::json _normal = nlohmann::json::object();
};
