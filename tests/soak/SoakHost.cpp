/*
 * Builds an object manager from a registration and puts a scheduler on top of it, then drives both
 * for a soak run. Subscribing and running a round collect each failed reply as a line of text and
 * carry on, so an empty result means success.
 */
#include "SoakHost.h"

#include "cimom/Broker.h"
#include "cimom/HypervisorIdentity.h"
#include "cimom/Registration.h"
#include "cimom/Text.h"

#include <utility>

namespace soak {
namespace {

const char* const kFilterOwner = "soak";
const char* const kWorkSucceeded = "0";

cimom::ObjectManager::Options registeredLibraries(cimom::Registration registration) {
  cimom::ObjectManager::Options options;
  options.registration = std::move(registration.classes);
  options.schema = std::move(registration.schema);
  options.libraryDirs = {PROVIDER_LIBRARY_DIR};
  return options;
}

}  // namespace

SoakHost::SoakHost() : SoakHost(cimom::loadRegistration(PROVIDER_REGISTRATION)) {}

// The schema pointer is copied before the registration is moved from; this relies on _schema being
// declared ahead of _om, since members initialise in declaration order.
SoakHost::SoakHost(cimom::Registration registration)
    : _schema(registration.schema),
      _om(registeredLibraries(std::move(registration))),
      _scheduler(_om) {
  cimom::HypervisorIdentity::follow(_om);
}

std::vector<std::string> SoakHost::subscribeAll() {
  std::vector<std::string> failed;
  const CMPIBroker* mb = _om.broker();
  for (const cimom::RegisteredClass& reg : _om.registration()) {
    if (!reg.serves(cimom::MIType::Indication)) continue;
    for (const std::string& ns : reg.namespaces) {
      cimom::CallScope scope;
      const CMPIObjectPath* cls =
          mb->eft->newObjectPath(mb, ns.c_str(), reg.className.c_str(), nullptr);
      const std::string query = "SELECT * FROM " + reg.className;
      // A braced list is evaluated left to right, so the calls run in this order, and a later one
      // is still made when an earlier one fails.
      const std::pair<const char*, cimom::Reply> steps[] = {
          {"authorizeFilter", _om.authorizeFilter(cls, query, kFilterOwner)},
          {"activateFilter", _om.activateFilter(cls, query, true)},
          {"enableIndications", _om.enableIndications(cls)},
      };
      for (const auto& step : steps) {
        if (!step.second.ok()) {
          failed.push_back(std::string(step.first) + " " + ns + ":" + reg.className + ": " +
                           cimom::statusText(step.second.rc, step.second.message));
        }
      }
    }
  }
  return failed;
}

std::vector<std::string> SoakHost::runRound() {
  std::vector<std::string> failed;
  // Only the call that starts the scheduler reports its start errors; later rounds list just their
  // own runs.
  if (!_scheduler.started()) {
    _scheduler.start();
    failed = _scheduler.errors();
  }
  for (const cimom::WorkRun& run : _scheduler.runRounds(1)) {
    // A call can succeed and still fail the round: a return value of "1", or an empty one, is
    // reported.
    if (!run.ok() || run.returnValue != kWorkSucceeded) {
      failed.push_back("PerformWork on " + _scheduler.jobs()[run.job].pathText + ": " +
                       cimom::statusText(run.rc, run.message) + ", returned " +
                       (run.returnValue.empty() ? "nothing" : run.returnValue));
    }
  }
  _om.clearIndications();
  return failed;
}

}  // namespace soak
