/*
 * Loads one record per section, in the same order, so an index serves as the record's position,
 * and then hands the records out one by one.
 */
#include "hw/RecordWalk.h"

#include <utility>

namespace hw {

std::vector<DescribedFields> RecordWalk::loadRecords(const std::vector<SectionReader>& sources,
                                                     const FieldTable& table,
                                                     PositionDefaults defaults) {
  std::vector<DescribedFields> records(sources.size());
  for (std::size_t i = 0; i < sources.size(); ++i) {
    DescribedFields::reportUnknownFields(sources[i], table);
    records[i].load(sources[i], table,
                    defaults != nullptr ? defaults(i) : nlohmann::json::object());
  }
  return records;
}

void RecordWalk::start(std::vector<DescribedFields> records) {
  _records = std::move(records);
  _next = 0;
}

const DescribedFields* RecordWalk::next(std::size_t& position) {
  if (_next >= _records.size()) return nullptr;
  position = _next;
  // The pointer leads into _records and is valid until the next start replaces them.
  return &_records[_next++];
}

}  // namespace hw
