// Path keys: 64-bit digests of object paths, for the collection's index.
//
// Paths that compare equal (CmpiObjectPath::operator==: host ignored, namespace, class and key
// names case-insensitive, keys as a set, string values exact, references recursively) always
// get equal keys. Unequal paths almost always get different keys; a collision only costs the
// collection a comparison, since every index hit is checked against the live path. Values the
// digest does not look into (real numbers, datetimes, arrays) contribute only their type.
//
// A summary is kept with the owned path it describes (a SummaryNote, see
// CmpiObjectPath::Note), so that the copies of one path are read through the broker at most
// once; a path built from data at hand (a key list) is noted from that data, without a read.
// A summary note also keeps the path's exact form (see ExactForm) where its values allow one,
// so that two noted paths compare without a read; the notes are immutable once made, and may
// be shared and read on any thread.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ZEL {
namespace detail {

using PathKey = std::uint64_t;

// A reference value of a path's keys: the referenced path's key and its scope.
struct ReferenceKey {
  PathKey path = 0;
  PathKey scope = 0;
};

// What the index keeps of one observed path.
struct PathSummary {
  std::string nameSpace;                 // lower case
  PathKey scope = 0;                     // namespace and class
  PathKey path = 0;                      // the whole path
  std::vector<ReferenceKey> references;  // distinct reference values of its keys, in key order
};

// A path's content in a canonical form, for an exact comparison without a read: the namespace
// and class in lower case, then each key in the order of its lower-case name, as that name, a
// tag and its value, each part closed by a NUL (no CMPI name or string holds one). A text value
// is tagged 's' (the value as it is) or 'n' (null). Only paths of text keys have a form (the
// element paths the associations' ends are): a path holding a value of another type, a
// reference among them, or two keys of one name has none (an empty `text`), which keeps the
// many association paths' notes small.
struct ExactForm {
  std::string text;

  bool known() const { return !text.empty(); }
};

// The note that keeps a summary with a path; its digest is the summary's path key. With an
// exact form it compares with another such note without a read.
class SummaryNote final : public CmpiCpp::CmpiObjectPath::Note {
 public:
  SummaryNote(PathSummary summary, ExactForm form);
  const PathSummary& summary() const { return _summary; }
  const ExactForm& form() const { return _form; }
  Match compare(const Note& other) const override;

 private:
  const PathSummary _summary;
  const ExactForm _form;
};

// Gathers the keys of an exact form in any order; the form orders them.
class FormBuilder {
 public:
  // The texts given must outlive the builder: it writes them out only once a key needs them,
  // so that a path whose first key is a reference (an association's) costs nothing here.
  FormBuilder(const std::string& nameSpace, const std::string& className);
  void addText(const std::string& name, const std::string& value);
  void addNull(const std::string& name);
  // A value of a type the form does not hold: the path gets no form.
  void addOther() { _known = false; }
  ExactForm finish();

 private:
  void add(const std::string& name, char tag, const std::string& value);
  // Writes the scope (namespace and class) at the start of _text, once.
  void startText();

  // Where one key's entry lies in _text: its name in lower case, NUL, the tag, the value, NUL.
  struct Entry {
    std::size_t at = 0;
    std::size_t size = 0;
  };
  const std::string& _nameSpace;
  const std::string& _className;
  std::string _text;  // the scope (namespace and class), then the entries in the order added
  std::size_t _scopeSize = 0;  // 0 until the scope is written
  std::vector<Entry> _entries;
  bool _known = true;
};

// Sums up a path from the parts it is built of, in the order they are added, as
// summarize(path) would read them back: the namespace and class as given, each key's name
// and its text or reference value.
class SummaryBuilder {
 public:
  // The texts given must outlive the builder (see FormBuilder).
  SummaryBuilder(const std::string& nameSpace, const std::string& className);
  void addText(const std::string& name, const std::string& value);
  // The referenced path's summary comes from its note (read and noted when it has none).
  void addReference(const std::string& name, const CmpiCpp::CmpiObjectPath& value);
  // The note of the path these parts build; null when a key name came twice (a path keeps
  // one value per name, so the parts do not tell what it holds).
  std::shared_ptr<const SummaryNote> finish();

 private:
  void addKey(const std::string& name, std::uint64_t valueKey);

  PathSummary _summary;
  std::uint64_t _keys = 0;
  std::vector<std::uint64_t> _names;  // the key names' keys, to see a name come twice
  bool _repeated = false;
  FormBuilder _form;
};

// The summary of `path`: the one noted with it, else read (and noted on an owned path).
std::shared_ptr<const PathSummary> summaryOf(const CmpiCpp::CmpiObjectPath& path);
// The note of `path`: the one kept with it, else read (and kept on an owned path).
std::shared_ptr<const SummaryNote> noteOf(const CmpiCpp::CmpiObjectPath& path);

// The key of `path` (a fixed value for the empty path).
PathKey pathKey(const CmpiCpp::CmpiObjectPath& path);
// The key of the namespace and class of `path`.
PathKey scopeKey(const CmpiCpp::CmpiObjectPath& path);
// The key of a namespace and a class given as texts.
PathKey scopeKey(const std::string& nameSpace, const std::string& className);
// Everything above for one path, reading it once.
PathSummary summarize(const CmpiCpp::CmpiObjectPath& path);

// ASCII lower case, as CIM names compare.
std::string lowerCase(const std::string& text);
// The same into `out`, whose room is reused.
void lowerCase(const std::string& text, std::string& out);

}  // namespace detail
}  // namespace ZEL
