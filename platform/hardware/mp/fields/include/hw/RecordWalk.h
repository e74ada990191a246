// RecordWalk: the records of one walk of a simulated data source (first record, next record...).
//
// The data source reads its whole list from the description when a walk starts and hands out
// the prepared records one by one, so a description edited during a walk affects the next walk
// only. Plain data; the owning data source guards it with its lock.
#pragma once

#include "hw/DescribedFields.h"
#include "hw/SectionReader.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <vector>

namespace hw {

class RecordWalk {
 public:
  // Defaults that depend on a record's 0-based position (an object keyed by JSON field).
  using PositionDefaults = nlohmann::json (*)(std::size_t position);

  // One record per element of `sources`, loaded by `table`; unknown fields are reported.
  static std::vector<DescribedFields> loadRecords(const std::vector<SectionReader>& sources,
                                                  const FieldTable& table,
                                                  PositionDefaults defaults = nullptr);

  // Starts a new walk over `records`.
  void start(std::vector<DescribedFields> records);
  // The next record of the walk and its 0-based position, or null when the walk is over (or
  // never started).
  const DescribedFields* next(std::size_t& position);

 private:
  std::vector<DescribedFields> _records;
  std::size_t _next = 0;
};

}  // namespace hw
