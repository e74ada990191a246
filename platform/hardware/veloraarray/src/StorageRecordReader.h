// StorageRecordReader: builds the storage records from their objects in the hardware
// description, with the defaults of a healthy element for every field left out.
//
// Each function reads one object (reported under `where`), adds what is wrong to
// `problems`, and sets `normal` to the object's normalised form (see FieldReader), from
// which the controller tells whether an edit changed the record.
#pragma once

#include "FieldReader.h"
#include "VeloraArrayControllerData.h"
#include "VeloraArrayEnclosure.h"
#include "VeloraArrayLogicalDisk.h"
#include "VeloraArrayPhysicalDisk.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

class StorageRecordReader {
 public:
  // The controller's "data"; `controllerNumber` is its 1-based number.
  static VeloraArrayControllerData controllerData(const nlohmann::json& object,
                                                  const std::string& where, int controllerNumber,
                                                  ReadProblems& problems, nlohmann::json& normal);
  // The disk, logical drive or enclosure at `position` of its list.
  static VeloraArrayPhysicalDisk physicalDisk(const nlohmann::json& object,
                                              const std::string& where, std::size_t position,
                                              ReadProblems& problems, nlohmann::json& normal);
  static VeloraArrayLogicalDisk logicalDisk(const nlohmann::json& object, const std::string& where,
                                            std::size_t position, ReadProblems& problems,
                                            nlohmann::json& normal);
  static VeloraArrayEnclosure enclosure(const nlohmann::json& object, const std::string& where,
                                        std::size_t position, ReadProblems& problems,
                                        nlohmann::json& normal);
};
