// The periodic work on a virtual clock (see cimom/Scheduler.h).
#include "cimom/Scheduler.h"

#include "cimom/Broker.h"
#include "cimom/Text.h"

#include <algorithm>
#include <numeric>
#include <thread>

namespace cimom {

namespace {

// Reads one property of an auto-start instance, or says why it cannot.
bool readProperty(const CMPIInstance* inst, const char* name, CMPIType type, CMPIData& out,
                  std::string& error) {
  // Absence is tested first, then NULL, then type, because the type of a missing or NULL value
  // says nothing useful. `out` is filled on failure too, so callers may use it only after true.
  CMPIStatus st = {CMPI_RC_OK, nullptr};
  out = inst->ft->getProperty(inst, name, &st);
  if (st.rc != CMPI_RC_OK || (out.state & CMPI_notFound)) {
    error = std::string("has no ") + name;
  } else if (out.state & CMPI_nullValue) {
    error = std::string("has ") + name + " NULL";
  } else if (out.type != type && !(type == CMPI_string && out.type == CMPI_chars)) {
    error =
        std::string("has ") + name + " of type " + typeName(out.type) + ", not " + typeName(type);
  } else {
    return true;
  }
  return false;
}

// Covers the two forms that `readProperty` accepts for CMPI_string: a plain char pointer, where
// null becomes an empty text, and a CMPIString.
std::string stringOf(const CMPIData& d) {
  return d.type == CMPI_chars ? std::string(d.value.chars ? d.value.chars : "")
                              : cmpiText(d.value.string);
}

}  // namespace

// Starts from scratch: a second call drops the old jobs and errors and sets the clock back to 0.
// The running methods call it themselves when `_started` is still false, so a caller needs it
// first only to look at the jobs or errors beforehand.
void Scheduler::start() {
  _jobs.clear();
  _errors.clear();
  _now = 0;
  _started = true;
  for (const auto& reg : _om.registration()) {
    if (!reg.autostart) continue;
    for (const auto& ns : reg.namespaces) plan(reg, ns);
  }
}

// Turns each instance of one auto-start class into a job. Failures go into `_errors` and cost only
// the instance concerned, or the whole class in this namespace if the enumeration fails; nothing
// is thrown here for them.
void Scheduler::plan(const RegisteredClass& reg, const std::string& ns) {
  CallScope scope;
  const CMPIBroker* mb = _om.broker();
  const CMPIObjectPath* classPath =
      mb->eft->newObjectPath(mb, ns.c_str(), reg.className.c_str(), nullptr);
  const Reply reply = _om.enumerateInstances(classPath);
  const std::string where = ns + ":" + reg.className;
  if (!reply.ok()) {
    _errors.push_back("cannot enumerate auto-start class " + where + ": " +
                      statusText(reply.rc, reply.message));
    return;
  }
  for (const CMPIInstance* inst : reply.instances()) {
    CMPIData provider, methodNs, interval, stagger;
    std::string error;
    // The chain stops at the first bad property, so `error` describes exactly one, as in "has no
    // ProviderName".
    if (!readProperty(inst, "ProviderName", CMPI_string, provider, error) ||
        !readProperty(inst, "WorkerMethodNameSpace", CMPI_string, methodNs, error) ||
        !readProperty(inst, "WorkerPollInterval", CMPI_uint16, interval, error) ||
        !readProperty(inst, "WorkerPollIntervalStagger", CMPI_uint16, stagger, error)) {
      _errors.push_back("auto-start instance of " + where + " " + error);
      continue;
    }
    // `advanceTo` moves a job on by its interval until it lies past the target time. With 0 it
    // would stay due and that loop would not end.
    if (interval.value.uint16 == 0) {
      _errors.push_back("auto-start instance of " + where + " has WorkerPollInterval 0");
      continue;
    }
    WorkerJob job;
    job.className = reg.className;
    job.providerName = stringOf(provider);
    job.methodNamespace = stringOf(methodNs);
    job.interval = interval.value.uint16;
    job.stagger = stagger.value.uint16;
    // The clock stands at 0 after `start`, so the stagger is also the first due time: stagger 10
    // and interval 30 give runs at 10, 40, 70.
    job.nextDue = job.stagger;
    // The job outlives `reply`, which is local to this call, so it keeps a clone of the path.
    job.path = clonePath(inst->ft->getObjectPath(inst, nullptr));
    if (!job.path) {
      _errors.push_back("auto-start instance of " + where + " has no object path");
      continue;
    }
    // The worker method may live in another namespace than the enumerated instance. This must come
    // before `pathText` is formatted, so that the text shows the path that `run` really invokes.
    job.path->ft->setNameSpace(job.path.get(), job.methodNamespace.c_str());
    job.pathText = formatObjectPath(job.path.get());
    _jobs.push_back(std::move(job));
  }
}

// Invokes one job at the current virtual time. `index` must be a valid position in `_jobs`; it is
// also what the result carries to identify the job. A failed call is not special here, its code
// and message are just recorded.
WorkRun Scheduler::run(size_t index, unsigned round) {
  WorkRun out;
  out.time = _now;
  out.round = round;
  out.job = index;
  const MethodReply reply = _om.invokeMethod(_jobs[index].path.get(), "PerformWork");
  out.rc = reply.rc;
  out.message = reply.message;
  if (const CMPIData* value = reply.returnValue()) out.returnValue = formatValue(*value);
  return out;
}

std::vector<WorkRun> Scheduler::advance(std::uint64_t seconds, const RunCallback& onRun) {
  if (!_started) start();
  return advanceTo(_now + seconds, onRun);
}

// Runs what is due up to and including `time`, in order of due time. With job 0 at stagger 0 and
// job 1 at stagger 10, both with interval 30, `advanceTo(60)` runs 0 at 0, 1 at 10, 0 at 30, 1 at
// 40 and 0 at 60.
std::vector<WorkRun> Scheduler::advanceTo(std::uint64_t time, const RunCallback& onRun) {
  if (!_started) start();
  std::vector<WorkRun> runs;
  for (;;) {
    size_t next = _jobs.size();
    for (size_t i = 0; i < _jobs.size(); ++i) {
      // The strict comparison between due times lets the lower index win a tie, so jobs due
      // together run in planning order.
      if (_jobs[i].nextDue <= time &&
          (next == _jobs.size() || _jobs[i].nextDue < _jobs[next].nextDue)) {
        next = i;
      }
    }
    if (next == _jobs.size()) break;
    // The clock steps to the due time before the call, so `run` records that time and not the
    // target. The next due time is counted from the old one, so the period does not drift.
    _now = _jobs[next].nextDue;
    _jobs[next].nextDue += _jobs[next].interval;
    runs.push_back(run(next, 0));
    if (onRun) onRun(runs.back());
  }
  // The clock never goes back: a target before `_now` leaves it where it is, and one after the
  // last run moves it on through the idle time.
  _now = std::max(_now, time);
  return runs;
}

std::vector<WorkRun> Scheduler::runRounds(unsigned n, const RunCallback& onRun) {
  static const std::atomic<bool> never{false};
  return runRounds(n, never, onRun);
}

// Ignores due times: each round runs every job once, and neither `_now` nor `nextDue` moves.
// Rounds count from 1, while clock-driven runs carry round 0.
std::vector<WorkRun> Scheduler::runRounds(unsigned n, const std::atomic<bool>& stop,
                                          const RunCallback& onRun) {
  if (!_started) start();
  std::vector<size_t> order(_jobs.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Stable, so equal staggers keep planning order: staggers 20, 5, 5 give the order 1, 2, 0.
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return _jobs[a].stagger < _jobs[b].stagger; });
  std::vector<WorkRun> runs;
  // `stop` is read between rounds only; a round that has begun runs all its jobs.
  for (unsigned round = 1; round <= n && !stop; ++round) {
    for (size_t index : order) {
      runs.push_back(run(index, round));
      if (onRun) onRun(runs.back());
    }
  }
  return runs;
}

// Maps elapsed real time onto the virtual clock in whole seconds. The results of `advanceTo` are
// dropped, so `onRun` is the only way to see the runs. A limit of 0 or less means running until
// `stop` is set.
void Scheduler::runRealTime(std::chrono::milliseconds limit, const std::atomic<bool>& stop,
                            const RunCallback& onRun) {
  using Clock = std::chrono::steady_clock;
  if (!_started) start();
  const auto begin = Clock::now();
  const std::uint64_t base = _now;
  while (!stop) {
    // Measured from `begin` each time rather than summed from the sleeps, so late wake-ups do not
    // add up. After a slow job the next `advanceTo` catches up on what fell due meanwhile.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin);
    // The last step uses the limit itself, not the elapsed time, so an overshoot cannot start
    // extra runs: a limit of 2500 ms ends at `base` + 2.
    if (limit.count() > 0 && elapsed >= limit) {
      advanceTo(base + static_cast<std::uint64_t>(limit.count() / 1000), onRun);
      return;
    }
    advanceTo(base + static_cast<std::uint64_t>(elapsed.count() / 1000), onRun);
    auto wait = std::chrono::milliseconds(100);
    // Shortens the last sleep: with a limit of 250 ms and 200 ms elapsed it waits 50 ms. The check
    // above has returned already if nothing is left, so the result is positive.
    if (limit.count() > 0) wait = std::min(wait, limit - elapsed);
    std::this_thread::sleep_for(wait);
  }
}

}  // namespace cimom
