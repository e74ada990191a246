/*
 * Turns the "evFilter" and "dataStore" sections of the hardware description into plain structs,
 * and passes writes on to the test hooks. Each public reader opens a SectionView with a check
 * function and then parses the view's section. Nothing is cached here: a call parses again and
 * returns a fresh struct.
 */
#include "MPStoreSimulation.h"

#include "MPMRATestHooks.h"
#include "hw/SectionView.h"

namespace {

int result(const hw::SectionReader& section, const char* field) {
  return static_cast<int>(section.integer(field, 0));
}

// The "bits" list, or `bits` unchanged when it is absent or not a list of true/false.
void readBits(const hw::SectionReader& section, std::vector<bool>& bits) {
  const nlohmann::json* listed = section.find("bits");
  if (listed == nullptr) return;
  // Collected apart from `bits`, so a list that turns out bad halfway changes nothing: [true, 1]
  // stops at index 1 and the one value already read is dropped.
  std::vector<bool> read;
  bool fits = listed->is_array();
  for (std::size_t i = 0; fits && i < listed->size(); ++i) {
    fits = (*listed)[i].is_boolean();
    if (fits) read.push_back((*listed)[i].get<bool>());
  }
  if (!fits) {
    section.problem("bits is not a list of true or false");
    return;
  }
  bits.swap(read);
}

// The "entries" object; an entry that is not true or false is left out.
void readEntries(const hw::SectionReader& section, std::map<std::string, bool>& entries) {
  const hw::SectionReader listed = section.object("entries");
  for (const auto& entry : listed.json().items()) {
    if (entry.value().is_boolean()) {
      entries[entry.key()] = entry.value().get<bool>();
    } else {
      listed.problem("\"" + entry.key() + "\" is not true or false");
    }
  }
}

EVFilterDescription readEVFilter(const hw::SectionReader& section) {
  section.reportUnknownFields({"initResult", "closeResult", "getResult", "setResult", "bits"});
  EVFilterDescription described;
  described.initResult = result(section, "initResult");
  described.closeResult = result(section, "closeResult");
  described.getResult = result(section, "getResult");
  described.setResult = result(section, "setResult");
  readBits(section, described.bits);
  return described;
}

DataStoreDescription readDataStore(const hw::SectionReader& section) {
  section.reportUnknownFields({"available", "entries"});
  DataStoreDescription described;
  // A section that does not mention availability describes a store that is available.
  described.available = section.flag("available", true);
  readEntries(section, described.entries);
  return described;
}

// Runs the real reader and drops its value, leaving just the problems it reports. Checking and
// reading therefore follow the same rules; a field added to the reader is checked as well.
void checkEVFilter(const hw::SectionReader& section) {
  readEVFilter(section);
}

void checkDataStore(const hw::SectionReader& section) {
  readDataStore(section);
}

}  // namespace

EVFilterDescription MPStoreSimulation::evFilter(Logger& logger) {
  hw::SectionView view(logger, "evFilter", &checkEVFilter);
  return readEVFilter(view.section());
}

DataStoreDescription MPStoreSimulation::dataStore(Logger& logger) {
  hw::SectionView view(logger, "dataStore", &checkDataStore);
  return readDataStore(view.section());
}

void MPStoreSimulation::noteEVFilterWrite(const std::vector<bool>& bits) {
  MPMRATestHooks::noteEVFilterWrite(bits);
}

void MPStoreSimulation::noteDataStoreWrite(const std::string& store, const std::string& key,
                                           bool value) {
  MPMRATestHooks::noteDataStoreWrite(store, key, value);
}
