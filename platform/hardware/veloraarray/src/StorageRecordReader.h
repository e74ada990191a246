// StorageRecordReader: builds the storage records from their objects in the hardware
// description, with the defaults of a healthy element for every field left out.
//
// Each function reads one object (named after its parent reader in messages), adds what is
// wrong to the parent's problems, and appends the object's normalised form (see FieldReader)
// to `form`, from which the controller tells whether an edit changed the record.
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
  // The controller's "data", the object in `parent`'s field "data"; `controllerNumber` is
  // its 1-based number.
  static VeloraArrayControllerData controllerData(const nlohmann::json& object,
                                                  const FieldReader& parent, int controllerNumber,
                                                  std::string& form);
  // The disk, logical drive or enclosure at `position` of `parent`'s list `list`. A disk also
  // appends its identity (key, id, serial number, model, enclosure box number and bay) to
  // `identities`.
  static VeloraArrayPhysicalDisk physicalDisk(const nlohmann::json& object,
                                              const FieldReader& parent, const char* list,
                                              std::size_t position, std::string& form,
                                              std::string& identities);
  static VeloraArrayLogicalDisk logicalDisk(const nlohmann::json& object, const FieldReader& parent,
                                            const char* list, std::size_t position,
                                            std::string& form);
  static VeloraArrayEnclosure enclosure(const nlohmann::json& object, const FieldReader& parent,
                                        const char* list, std::size_t position, std::string& form);
};
