// SoakHost: the three provider libraries in one object manager, as cimhost runs them.
//
// The object manager is made from the project's registration (PROVIDER_REGISTRATION)
// with its class definitions, so that every answer, method result and indication is
// checked against them, and loads the libraries from PROVIDER_LIBRARY_DIR. Its own
// hypervisor identity follows the hardware description in force. The libraries read
// their settings from the process environment (ZEL_HARDWARE_DESCRIPTION,
// ZEL_STATE_DIR, ZEL_LOG_FILE, ZEL_HOSTNAME), which the caller sets before making one.
//
// The host owns its object manager and scheduler. Requests may come from any thread;
// subscribeAll() and runRound() drive the scheduler and are called from one thread at
// a time.
#pragma once

#include "cimom/ObjectManager.h"
#include "cimom/Registration.h"
#include "cimom/Scheduler.h"
#include "cimom/Schema.h"

#include <memory>
#include <string>
#include <vector>

namespace soak {

class SoakHost {
 public:
  SoakHost();
  SoakHost(const SoakHost&) = delete;
  SoakHost& operator=(const SoakHost&) = delete;

  cimom::ObjectManager& om() { return _om; }
  // The class definitions the object manager checks against.
  const cimom::Schema& schema() const { return *_schema; }

  // Subscribes to every registered indication class in each of its namespaces as a
  // CIMOM does when a subscription is made (authorizeFilter, activateFilter as the
  // first activation, enableIndications); returns what failed.
  std::vector<std::string> subscribeAll();

  // One round of the periodic work: "PerformWork" on every auto-start instance, in
  // order of stagger. The indications it delivered are dropped from the log
  // afterwards, so that a long run holds none. Returns what failed: a call that did
  // not succeed or did not return 0.
  std::vector<std::string> runRound();

 private:
  explicit SoakHost(cimom::Registration registration);

  std::shared_ptr<const cimom::Schema> _schema;
  cimom::ObjectManager _om;
  cimom::Scheduler _scheduler;
};

}  // namespace soak
