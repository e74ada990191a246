// ModelSnapshot: everything an object manager's provider libraries answer, as text lines.
//
// take() enumerates the names and the instances (with all their properties) of every
// registered class that an instance provider serves, in each of its namespaces, and asks
// for the reference names of every instance of a class that is not an association,
// through each association that can name it in turn (AssociationIndex): the associations
// of the instance, each naming both its ends. Each answer becomes one line that names
// the class it is about (for a reference, the association):
//
//   name CLASS PATH              instance CLASS PATH
//   property CLASS PATH TYPE NAME = VALUE
//   reference CLASS PATH -> PATH
//   failed REQUEST: STATUS
//
// The lines are sorted, so that two snapshots of one model are equal whatever order the
// libraries answer in. The values of the properties in historyDependent() are written
// as "(varies)": their presence and type count, their value does not.
//
// compare() holds a model that went through changes against a fresh one on the same
// hardware: whatever the fresh one has must be there, and nothing more, except what
// keptByDesign() names: the target side of a disk's paths, which a library keeps after
// the path is gone, as long as the disk itself is still there.
//
// A snapshot is a plain value owned by its holder; take() sends its requests from the
// calling thread.
#pragma once

#include "cimom/ObjectManager.h"
#include "cimom/Schema.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace soak {

class ModelSnapshot {
 public:
  // A property whose value depends on what happened before, not on the hardware in
  // force: two processes on the same description may differ in it.
  struct HistoryDependent {
    const char* className;
    const char* property;
    const char* reason;
  };
  static const std::vector<HistoryDependent>& historyDependent();

  // A class whose instances outlive the hardware they stand for.
  struct KeptByDesign {
    const char* className;
    const char* reason;
  };
  static const std::vector<KeptByDesign>& keptByDesign();

  struct Comparison {
    std::vector<std::string> lost;   // in the fresh model only
    std::vector<std::string> stale;  // in this one only, and not kept by design
    std::size_t kept = 0;            // lines in this one only that design keeps
  };

  static ModelSnapshot take(cimom::ObjectManager& om, const cimom::Schema& schema);
  // Reads what write() wrote; throws std::runtime_error when the file cannot be read.
  static ModelSnapshot read(const std::string& file);
  // Throws std::runtime_error when the file cannot be written.
  void write(const std::string& file) const;

  const std::vector<std::string>& lines() const { return _lines; }
  // The "failed ..." lines.
  std::vector<std::string> failures() const;
  // This model against `fresh` (lines compared with their repetitions).
  Comparison compare(const ModelSnapshot& fresh) const;

 private:
  std::vector<std::string> _lines;  // sorted
};

}  // namespace soak
