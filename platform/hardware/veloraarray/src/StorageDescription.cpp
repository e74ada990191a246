#include "StorageDescription.h"

#include "StorageRecordReader.h"

#include <map>

namespace {

std::string indexed(const std::string& where, const char* list, std::size_t i) {
  return where + "." + list + "[" + std::to_string(i) + "]";
}

// Room for the normalised form of one element of a list (the disks have some forty fields).
const std::size_t kFormBytesPerElement = 768;

// The elements of `list`, each read by `readOne`, with their normalised forms appended to
// `form` in list order.
template <typename Record, typename ReadOne>
std::vector<Record> readList(FieldReader& reader, const char* list, std::string& form,
                             ReadOne readOne) {
  std::vector<Record> records;
  const nlohmann::json* field = reader.raw(list);
  if (field == nullptr) return records;
  if (!field->is_array()) {
    reader.error(list, "expected a list");
    return records;
  }
  records.reserve(field->size());
  form.reserve(field->size() * kFormBytesPerElement);
  for (std::size_t i = 0; i < field->size(); ++i) {
    records.push_back(readOne((*field)[i], reader, list, i, form));
  }
  return records;
}

void readBump(FieldReader& reader, ControllerDescription& controller) {
  FieldReader bump(reader.nested("bump"), reader, "bump");
  controller.bumpData = bump.int64("data", 0);
  controller.bumpDisks = bump.int64("disks", 0);
  controller.bumpSignificant = bump.int64("significant", 0);
  bump.finish();
}

ControllerDescription readController(const nlohmann::json& object, std::string where,
                                     std::size_t position,
                                     const std::map<std::string, int>& controllerNumbers,
                                     ReadProblems& problems) {
  FieldReader reader(object, std::move(where), problems);
  ControllerDescription controller;
  const std::string key = reader.key("key");
  controller.identity = key.empty() ? "position:" + std::to_string(position + 1) : "key:" + key;
  const auto known = controllerNumbers.find(controller.identity);
  controller.controllerNumber =
      known != controllerNumbers.end() ? known->second : static_cast<int>(position) + 1;
  controller.supportsCarrierAuthentication = reader.flag("supportsCarrierAuthentication", false);
  controller.identifyResult = reader.int32("identifyResult", 0);
  readBump(reader, controller);

  const nlohmann::json& data = reader.nested("data");
  controller.serialNumberGiven = data.is_object() && data.contains("serialNumber");
  controller.data = StorageRecordReader::controllerData(data, reader, controller.controllerNumber,
                                                        controller.dataForm);
  std::string& identities = controller.diskIdentitiesForm;
  controller.physicalDisks = readList<VeloraArrayPhysicalDisk>(
      reader, "physicalDisks", controller.physicalDisksForm,
      [&identities](const nlohmann::json& object, const FieldReader& parent, const char* list,
                    std::size_t i, std::string& form) {
        return StorageRecordReader::physicalDisk(object, parent, list, i, form, identities);
      });
  controller.logicalDisks = readList<VeloraArrayLogicalDisk>(
      reader, "logicalDisks", controller.logicalDisksForm, StorageRecordReader::logicalDisk);
  controller.enclosures = readList<VeloraArrayEnclosure>(
      reader, "enclosures", controller.enclosuresForm, StorageRecordReader::enclosure);
  reader.finish();
  return controller;
}

// Two controllers with one identity or one serial number would give two instances with one
// object path: such a section is refused, naming both controllers. Only serial numbers the
// description gives count, and an empty one is none (the system then names the controller by
// its location and walk number) (the defaults follow the controller numbers, which are unique among
// the controllers walked but may repeat for one added later, which is never served).
void refuseDuplicates(const std::vector<ControllerDescription>& controllers,
                      ReadProblems& problems) {
  std::map<std::string, std::size_t> identities;
  std::map<std::string, std::size_t> serialNumbers;
  for (std::size_t i = 0; i < controllers.size(); ++i) {
    const auto identity = identities.emplace(controllers[i].identity, i);
    if (!identity.second) {
      problems.refusals.push_back(indexed("storage", "controllers", identity.first->second) +
                                  " and " + indexed("storage", "controllers", i) +
                                  ": two controllers have the " + controllers[i].identity);
    }
    std::string serialNumber;
    if (!controllers[i].serialNumberGiven ||
        controllers[i].data.getControllerSerialNumber(serialNumber) != 0 || serialNumber.empty()) {
      continue;
    }
    const auto serial = serialNumbers.emplace(serialNumber, i);
    if (!serial.second) {
      problems.refusals.push_back(indexed("storage", "controllers", serial.first->second) +
                                  " and " + indexed("storage", "controllers", i) +
                                  ": two controllers have the serial number \"" + serialNumber +
                                  "\"");
    }
  }
}

}  // namespace

const char* const StorageDescription::kSection = "storage";

bool StorageDescription::read(const nlohmann::json* storage,
                              const std::map<std::string, int>& controllerNumbers,
                              std::vector<ControllerDescription>& controllers,
                              ReadProblems& problems) {
  std::vector<ControllerDescription> read;
  if (storage != nullptr) {
    FieldReader reader(*storage, "storage", problems);
    const nlohmann::json* list = reader.raw("controllers");
    if (list != nullptr && !list->is_array()) reader.error("controllers", "expected a list");
    for (std::size_t i = 0; list != nullptr && list->is_array() && i < list->size(); ++i) {
      read.push_back(readController((*list)[i], indexed("storage", "controllers", i), i,
                                    controllerNumbers, problems));
    }
    refuseDuplicates(read, problems);
    reader.finish();
  }
  if (!problems.refusals.empty()) return false;
  controllers = std::move(read);
  return true;
}
