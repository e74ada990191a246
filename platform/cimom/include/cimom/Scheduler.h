// cimom::Scheduler: the periodic work of the provider libraries, on a virtual clock.
//
// start() enumerates the instances of every class registered with
// "autostart: true" and plans one job per instance from its properties
// "ProviderName", "WorkerMethodNameSpace", "WorkerPollInterval" (uint16,
// seconds) and "WorkerPollIntervalStagger" (uint16, seconds). A job calls the
// method "PerformWork" on the instance's path, moved to WorkerMethodNameSpace,
// through the object manager (and so the provider's method MI): first at
// stagger seconds after start, then every interval seconds.
//
// The clock is virtual: advance() moves it and runs the jobs that fall due, in
// time order, ties in registration order; runRounds() runs every job at once,
// in order of stagger; runRealTime() advances it by the wall clock. The
// scheduler is driven from one thread at a time; the object manager it calls
// may be used by other threads meanwhile. It owns clones of the job paths.
#pragma once

#include "cimom/Handles.h"
#include "cimom/ObjectManager.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace cimom {

struct WorkerJob {
  std::string className;        // the auto-start class
  std::string providerName;     // "ProviderName"
  std::string methodNamespace;  // "WorkerMethodNameSpace"
  unsigned interval = 0;        // "WorkerPollInterval", seconds
  unsigned stagger = 0;         // "WorkerPollIntervalStagger", seconds
  PathPtr path;                 // the instance's path in methodNamespace
  std::string pathText;         // the same, as text
  std::uint64_t nextDue = 0;    // virtual seconds since start
};

// One PerformWork call and what came back.
struct WorkRun {
  std::uint64_t time = 0;  // virtual seconds since start
  unsigned round = 0;      // 1-based round of runRounds(); 0 when run by the clock
  size_t job = 0;          // index into jobs()
  CMPIrc rc = CMPI_RC_OK;
  std::string message;
  std::string returnValue;  // MOF text of the return value, empty when none
  bool ok() const { return rc == CMPI_RC_OK; }
};

class Scheduler {
 public:
  using RunCallback = std::function<void(const WorkRun&)>;

  explicit Scheduler(ObjectManager& om) : _om(om) {}

  // Plans the jobs anew and sets the clock to 0. Problems (an enumeration that
  // failed, a missing or mistyped property, an interval of 0) skip the
  // instance and are listed in errors().
  void start();
  bool started() const { return _started; }
  const std::vector<WorkerJob>& jobs() const { return _jobs; }
  const std::vector<std::string>& errors() const { return _errors; }
  std::uint64_t now() const { return _now; }

  // Moves the clock on and runs every job that falls due (start() first if
  // needed). Calls onRun after each run.
  std::vector<WorkRun> advance(std::uint64_t seconds, const RunCallback& onRun = {});
  std::vector<WorkRun> advanceTo(std::uint64_t time, const RunCallback& onRun = {});

  // Runs n rounds now, leaving the clock alone: each round runs every job once,
  // in order of stagger (ties in registration order).
  std::vector<WorkRun> runRounds(unsigned n, const RunCallback& onRun = {});
  // The same, but no further round starts once `stop` is true.
  std::vector<WorkRun> runRounds(unsigned n, const std::atomic<bool>& stop,
                                 const RunCallback& onRun);

  // Advances the clock by the wall clock until `limit` has passed (zero: no
  // limit) or `stop` becomes true; checks `stop` at least every 100 ms.
  void runRealTime(std::chrono::milliseconds limit, const std::atomic<bool>& stop,
                   const RunCallback& onRun);

 private:
  void plan(const RegisteredClass& reg, const std::string& ns);
  WorkRun run(size_t job, unsigned round);

  ObjectManager& _om;
  std::vector<WorkerJob> _jobs;
  std::vector<std::string> _errors;
  std::uint64_t _now = 0;
  bool _started = false;
};

}  // namespace cimom
