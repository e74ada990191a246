// FieldReader: reads the fields of one object of the hardware description with their types
// checked, and appends the object's normalised form to a byte string.
//
// Each read names a field and its default: an absent field gives the default, a field of
// the wrong type or out of range gives the default and an error in the shared ReadProblems
// (the rest of the object is still read). A fault that makes the whole section unusable is a
// refusal, which the section's reader records itself.
// Every value read, given or defaulted, is appended to the normalised form in read order: a
// number as its eight bytes, a text or a list with its length first, so that the form of a
// record is self-delimiting and two reads of equal values by the same code give equal
// forms. Two descriptions that differ only in formatting, in the spelling of a number
// ("0x10" or 16) or in a field written out with its default value thus have equal forms,
// and any change of a value read gives a different one. The order of reads is fixed by the
// code, which names each field; the form holds no names.
// Fields that no read found are reported as warnings by finish().
// A reader of a member object (a child) names itself after its parent in messages and
// keeps a pointer to it: the parent must outlive the child (children live in the parent's
// scope). The object read belongs to the description document and the form to the caller,
// which keep them alive while the reader is used. Not thread-safe; one reader per thread.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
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
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

  // A reader of `object`, named `where` in messages, for example "storage.controllers[0]";
  // its normalised form is appended to `form`, or kept nowhere when it is null.
  FieldReader(const nlohmann::json& object, std::string where, ReadProblems& problems,
              std::string* form = nullptr);
  // A reader of the object in `parent`'s field `name` (its element at `index` when that is
  // not kNoIndex): it shares the parent's problems and appends to the parent's form.
  FieldReader(const nlohmann::json& object, const FieldReader& parent, const char* name,
              std::size_t index = kNoIndex);
  // The same, appending to `form` in place of the parent's form.
  FieldReader(const nlohmann::json& object, const FieldReader& parent, const char* name,
              std::size_t index, std::string& form);

  FieldReader(const FieldReader&) = delete;
  FieldReader& operator=(const FieldReader&) = delete;

  bool has(const char* name) const;
  std::string text(const char* name, const std::string& fallback);
  bool flag(const char* name, bool fallback);
  std::int32_t int32(const char* name, std::int32_t fallback);
  std::int64_t int64(const char* name, std::int64_t fallback);
  std::uint16_t uint16(const char* name, std::uint16_t fallback);
  std::uint32_t uint32(const char* name, std::uint32_t fallback);
  std::uint64_t uint64(const char* name, std::uint64_t fallback);
  // As uint64(), for the field `field` that the caller found with raw(name) (null: absent).
  std::uint64_t uint64(const char* name, const nlohmann::json* field, std::uint64_t fallback);
  // A list of texts: `absent` when the field is absent, empty when it is bad.
  std::vector<std::string> texts(const char* name, const std::vector<std::string>& absent = {});
  // As texts(), without adding anything to the form: the caller keeps what it makes of them.
  std::vector<std::string> readTexts(const char* name);
  std::vector<int> int32s(const char* name);
  // A text or an integer given as an identity; empty when absent.
  std::string key(const char* name);

  // A field that the caller reads with a reader of its own (an object of fields): the
  // empty object when absent.
  const nlohmann::json& nested(const char* name);

  // A field that the caller reads itself: null when absent.
  const nlohmann::json* raw(const char* name);
  // The normalised form of what the caller read itself: a number (a signed one cast to its
  // unsigned bits), a text, or the length of a list before its elements.
  void keepNumber(std::uint64_t value) { appendNumber(_form, value); }
  void keepText(std::string_view value) { appendText(_form, value); }

  // The same appends to a form kept apart (for example the identities of the disks).
  static void appendNumber(std::string* form, std::uint64_t value);
  static void appendText(std::string* form, std::string_view value);

  // The message location of a field, and an error about it.
  std::string where(const char* name) const;
  void error(const char* name, const std::string& message);

  // Reports the fields that no read found; the reader is done with after it.
  void finish();

 private:
  std::string location() const;
  bool readSigned(const char* name, std::int64_t low, std::int64_t high, std::int64_t& out);
  bool readUnsigned(const char* name, const nlohmann::json* field, std::uint64_t high,
                    std::uint64_t& out);
  bool readTextList(const char* name, std::vector<std::string>& values);
  void reportUnknown();

  const nlohmann::json& _object;
  const FieldReader* _parent = nullptr;  // null for a reader named by _where
  const char* _name = nullptr;           // the parent's field holding the object
  std::size_t _index = kNoIndex;
  std::string _where;
  ReadProblems& _problems;
  std::string* _form;
  std::vector<const nlohmann::json*> _found;  // the fields found, possibly repeated
};
