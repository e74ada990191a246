// cimom::HypervisorIdentity: the hypervisor's software identity, which the
// object manager answers for itself as "HVX_HypervisorSoftwareIdentity"
// instances in "root/cimv2" (key InstanceID; ElementName; LastStartTime, a
// datetime), for the providers that ask for it.
//
// The instances come from the "hypervisor" section of a hardware description:
//
//   "hypervisor": {
//     "softwareIdentities": [
//       { "instanceId": "HVX:image:0", "elementName": "HVX Hypervisor 8.0.2",
//         "lastStartTime": "20250614062233.000000+000" },
//       { "instanceId": "HVX:image:1", "elementName": "Alt Boot Bank",
//         "lastStartTime": "20241203211507.000000+000" } ] }
//
// one instance per entry, in list order. instanceId defaults to
// "HVX:image:<position>", elementName to the empty text; an entry without
// lastStartTime has no LastStartTime. An entry that is not an object, has a
// field that is not a text, or a lastStartTime that is not a CIM datetime is
// left out and logged. Two entries with one instanceId (given or defaulted)
// refuse the list as a whole, logged naming both: the identities published
// before stay. No section, or no list, gives no instances: the object
// manager then knows the class no more than a host without a hypervisor would.
//
// follow() keeps an object manager's instances in step with the description in
// force (hw::HardwareDescription: the file named by ZEL_HARDWARE_DESCRIPTION,
// else the embedded sample): its refresh function publishes the identities
// again whenever the description changed. The refresh state belongs to that
// function (so to the object manager); the instances are the object manager's.
#pragma once

#include "Logger.h"
#include "cimom/ObjectManager.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

namespace cimom {

class HypervisorIdentity {
 public:
  static const char* const kNamespace;  // "root/cimv2"
  static const char* const kClassName;  // "HVX_HypervisorSoftwareIdentity"

  explicit HypervisorIdentity(const Logger& logger);

  // Replaces the object manager's identities with those of `description` (a
  // whole hardware description); returns how many it published (0, leaving
  // the earlier ones, when two entries share an instanceId).
  static std::size_t publish(ObjectManager& om, const nlohmann::json& description,
                             const Logger& logger);

  // Makes `om` refresh its identities from the description in force before it
  // answers them (see ObjectManager::setOwnInstanceRefresh).
  static void follow(ObjectManager& om);

  // Publishes the identities of the description in force when it changed
  // since this object last published (the first call always publishes).
  void refresh(ObjectManager& om);

 private:
  Logger _logger;
  std::mutex _mutex;
  bool _published = false;
  // The "hypervisor" section last published (null: none); the description loader gives the
  // same pointer for as long as the section's value stays.
  std::shared_ptr<const nlohmann::json> _section;
};

}  // namespace cimom
