// The hypervisor's software identity as own instances (see cimom/HypervisorIdentity.h).
#include "cimom/HypervisorIdentity.h"

#include "cimom/Broker.h"

#include <hw/HardwareDescription.h>

#include <map>
#include <string>
#include <vector>

namespace cimom {

const char* const HypervisorIdentity::kNamespace = "root/cimv2";
const char* const HypervisorIdentity::kClassName = "HVX_HypervisorSoftwareIdentity";

namespace {

using Json = nlohmann::json;

const char* const kSection = "hypervisor";

// The identity list of a description, or null when it has none (logged when
// the section is there but of the wrong shape).
const Json* identityList(const Json& description, const Logger& logger) {
  if (!description.is_object()) return nullptr;
  const auto section = description.find(kSection);
  if (section == description.end()) return nullptr;
  if (!section->is_object()) {
    logger.warn("hardware description: section \"hypervisor\" is not an object; no identities");
    return nullptr;
  }
  const auto list = section->find("softwareIdentities");
  if (list == section->end()) return nullptr;
  if (!list->is_array()) {
    logger.warn("hardware description: hypervisor.softwareIdentities is not a list; no identities");
    return nullptr;
  }
  return &*list;
}

// A text field of `entry` into `out`; false when present but not a text.
bool readText(const Json& entry, const char* field, std::string& out) {
  const auto it = entry.find(field);
  if (it == entry.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// The instance of one entry, made in the caller's CallScope; null (with the
// reason in `why`) when the entry has the wrong shape.
CMPIInstance* instanceOf(const CMPIBroker* mb, const Json& entry, std::size_t position,
                         std::string& id, std::string& why) {
  if (!entry.is_object()) {
    why = "is not an object";
    return nullptr;
  }
  id = "HVX:image:" + std::to_string(position);
  std::string name;
  std::string started;
  if (!readText(entry, "instanceId", id) || !readText(entry, "elementName", name) ||
      !readText(entry, "lastStartTime", started)) {
    why = "has a field that is not a text";
    return nullptr;
  }
  CMPIDateTime* startTime = nullptr;
  if (entry.contains("lastStartTime")) {
    startTime = mb->eft->newDateTimeFromChars(mb, started.c_str(), nullptr);
    if (!startTime) {
      why = "has a lastStartTime that is not a CIM datetime: \"" + started + "\"";
      return nullptr;
    }
  }
  CMPIObjectPath* op = mb->eft->newObjectPath(mb, HypervisorIdentity::kNamespace,
                                              HypervisorIdentity::kClassName, nullptr);
  // CMPI_chars values are the character pointers themselves.
  op->ft->addKey(op, "InstanceID", reinterpret_cast<const CMPIValue*>(id.c_str()), CMPI_chars);
  CMPIInstance* inst = mb->eft->newInstance(mb, op, nullptr);
  inst->ft->setProperty(inst, "InstanceID", reinterpret_cast<const CMPIValue*>(id.c_str()),
                        CMPI_chars);
  inst->ft->setProperty(inst, "ElementName", reinterpret_cast<const CMPIValue*>(name.c_str()),
                        CMPI_chars);
  CMPIValue v;
  if (startTime) {
    v.dateTime = startTime;
    inst->ft->setProperty(inst, "LastStartTime", &v, CMPI_dateTime);
  }
  return inst;
}

}  // namespace

HypervisorIdentity::HypervisorIdentity(const Logger& logger) : _logger(logger) {}

std::size_t HypervisorIdentity::publish(ObjectManager& om, const Json& description,
                                        const Logger& logger) {
  CallScope scope;  // releases the instances made here once they are cloned
  std::vector<const CMPIInstance*> instances;
  std::map<std::string, std::size_t> positions;  // of each InstanceID served
  if (const Json* list = identityList(description, logger)) {
    for (std::size_t i = 0; i < list->size(); ++i) {
      std::string id;
      std::string why;
      const CMPIInstance* inst = instanceOf(om.broker(), (*list)[i], i, id, why);
      if (!inst) {
        logger.warn("hypervisor.softwareIdentities[%zu] %s; left out", i, why.c_str());
        continue;
      }
      const auto first = positions.emplace(id, i);
      if (!first.second) {
        // Two instances with one object path: the list is refused as a whole.
        logger.warn(
            "hypervisor.softwareIdentities[%zu] and [%zu] have the same instanceId \"%s\"; "
            "identities not replaced",
            first.first->second, i, id.c_str());
        return 0;
      }
      instances.push_back(inst);
    }
  }
  om.replaceOwnInstances(kNamespace, kClassName, instances);
  return instances.size();
}

void HypervisorIdentity::follow(ObjectManager& om) {
  auto identity = std::make_shared<HypervisorIdentity>(Logger("cimhost"));
  om.setOwnInstanceRefresh([identity](ObjectManager& target) { identity->refresh(target); });
}

void HypervisorIdentity::refresh(ObjectManager& om) {
  std::lock_guard<std::mutex> lock(_mutex);
  const hw::DescriptionSnapshot now = hw::HardwareDescription::current(_logger);
  std::shared_ptr<const Json> section = now.section(kSection, _logger);
  if (_published && section == _section) return;
  Json description = Json::object();
  if (section) description[kSection] = *section;
  publish(om, description, _logger);
  _published = true;
  _section = std::move(section);
}

}  // namespace cimom
