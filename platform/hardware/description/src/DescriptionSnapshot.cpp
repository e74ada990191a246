/*
 * Ties a reader to the one load it was given: lookups pass that load to the shared sections
 * object, which parses on demand. Later installs therefore do not change which texts a snapshot
 * sees.
 */
#include "DescriptionSections.h"
#include "hw/HardwareDescription.h"

#include <utility>

namespace hw {
namespace {

std::shared_ptr<const DescriptionLoad> emptyLoad() {
  static const std::shared_ptr<const DescriptionLoad> empty =
      std::make_shared<const DescriptionLoad>();
  return empty;
}

}  // namespace

DescriptionSnapshot::DescriptionSnapshot() : _load(emptyLoad()) {}

DescriptionSnapshot::DescriptionSnapshot(std::shared_ptr<DescriptionSections> sections,
                                         std::shared_ptr<const DescriptionLoad> load)
    : _sections(std::move(sections)), _load(std::move(load)) {}

std::shared_ptr<const nlohmann::json> DescriptionSnapshot::section(const std::string& name,
                                                                   const Logger& logger) const {
  // A default snapshot has no sections object but still a non-null load, so document() gives {}
  // and generation() gives 0.
  if (!_sections) return nullptr;
  return _sections->resolve(*_load, name, logger);
}

nlohmann::json DescriptionSnapshot::document(const Logger& logger) const {
  nlohmann::json document = nlohmann::json::object();
  for (const LoadedSection& loaded : _load->sections) {
    const std::shared_ptr<const nlohmann::json> value = section(loaded.name, logger);
    // Copies the value into the result, leaving out sections that read as absent.
    if (value) document[loaded.name] = *value;
  }
  return document;
}

std::uint64_t DescriptionSnapshot::generation() const {
  return _load->generation;
}

}  // namespace hw
