// The road benchmark: the three provider libraries loaded through the test
// object manager on generated servers of 1 to 512 controllers (16 disks, two
// logical drives and two enclosures each) and on one server of 8 controllers
// with 2,048 disks, against the floor: the same object manager serving answers
// of the same size and shape from a trivial provider (FloorProvider.c): as many
// instances, as many of them associations, as many properties and references,
// and an association walk over as many elements with as many answers.
//
// Each size runs in a child process of its own, so that its peak resident size
// is its own. Run by scripts/bench, never by the tests:
//   zel_roadbench                  1, 4 and 16 controllers
//   zel_roadbench --large          also 64 to 512 controllers and the 2,048-disk server
//   zel_roadbench --only N         N controllers only, in this process (for a profiler)
//   zel_roadbench --only 8 --disks 256   the 2,048-disk server only, in this process
#include "RoadHardware.h"

#include "cimom/Handles.h"
#include "cimom/ObjectManager.h"
#include "cimom/Registration.h"
#include "cimom/Scheduler.h"
#include "cimom/Text.h"

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kDisksPerController = 16;
constexpr int kWideControllers = 8;
constexpr int kWideDisks = 2048;
// Longer than the hardware layer's settle window for a just-written description.
constexpr std::chrono::milliseconds kSettle(2100);
const char* const kFloorClass = "ZEL_BenchFloor";
const char* const kFloorLinkClass = "ZEL_BenchFloorLink";
const char* const kFloorNamespace = "root/zelbenchfloor";
const char* const kNamespace = "root/nvt";
const char* const kComputerSystem = "ZEL_ComputerSystem";
const char* const kIndicationClasses[] = {"ZEL_VeloraArrayIndication", "ZEL_BaseServerIndication",
                                          "ZEL_MPIndication"};

struct Size {
  int controllers;
  int disksPerController;
};

// What one size measured, in seconds and kilobytes; handed from the child as raw bytes.
struct Row {
  int controllers = 0;
  int disks = 0;
  double load = 0;
  double enumerate = 0;
  double associations = 0;
  double quietRound = 0;
  double changedRound = 0;
  double changedRoundSubscribed = 0;
  double floor = 0;      // the floor's enumeration of its two classes
  double floorWalk = 0;  // the floor's association walk
  long instances = 0;
  long properties = 0;
  long keys = 0;                   // keys of the instances' paths
  long associationInstances = 0;   // instances with a reference property
  long references = 0;             // reference properties
  long referenceKeys = 0;          // keys of the paths they hold
  long associationProperties = 0;  // properties of the instances with a reference property
  long walkAssociators = 0;        // associator names the walk was answered
  long walkReferences = 0;         // reference names the walk was answered
  long walked = 0;
  long indications = 0;
  long loadRssKb = 0;  // peak resident size up to the end of the load
  long maxRssKb = 0;   // over the whole size's run
  bool ok = false;
};

long peakRssKb() {
  struct rusage usage {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

double since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string scratchDir(const Size& size) {
  const char* tmp = getenv("TMPDIR");
  const std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/zel-roadbench-" +
                          std::to_string(getpid()) + "-" + std::to_string(size.controllers);
  mkdir(dir.c_str(), 0700);
  return dir;
}

cimom::PathPtr classPath(cimom::ObjectManager& om, const std::string& ns,
                         const std::string& className) {
  return cimom::PathPtr(cimom::parseObjectPath(om.broker(), ns + ":" + className, true));
}

// Counts an instance's path keys and reference properties (and their paths' keys).
void countShape(const CMPIInstance* instance, Row& row) {
  CMPIObjectPath* path = instance->ft->getObjectPath(instance, nullptr);
  row.keys += path->ft->getKeyCount(path, nullptr);
  const unsigned count = instance->ft->getPropertyCount(instance, nullptr);
  bool association = false;
  for (unsigned i = 0; i < count; ++i) {
    const CMPIData data = instance->ft->getPropertyAt(instance, i, nullptr, nullptr);
    if (data.type != CMPI_ref || (data.state & CMPI_nullValue)) continue;
    association = true;
    ++row.references;
    row.referenceKeys += data.value.ref->ft->getKeyCount(data.value.ref, nullptr);
  }
  if (association) {
    ++row.associationInstances;
    row.associationProperties += count;
  }
}

// Counts an instance and its properties.
void countSize(const CMPIInstance* instance, Row& row) {
  ++row.instances;
  row.properties += instance->ft->getPropertyCount(instance, nullptr);
}

// Enumerates every instance class in every namespace it is registered in, the floor's aside,
// and hands each instance to `count`: countSize in the timed pass, countShape in a second pass
// that is not timed.
__attribute__((noinline)) void enumerateAll(cimom::ObjectManager& om, Row& row,
                                            void (*count)(const CMPIInstance*, Row&)) {
  for (const cimom::RegisteredClass& registered : om.registration()) {
    if (registered.namespaces == std::vector<std::string>{kFloorNamespace}) continue;
    for (const std::string& ns : registered.namespaces) {
      cimom::CallScope scope;
      const cimom::Reply reply =
          om.enumerateInstances(classPath(om, ns, registered.className).get());
      for (const CMPIInstance* instance : reply.instances()) count(instance, row);
    }
  }
}

// Associator and reference names of every instance reached from the computer
// system, each instance asked once.
__attribute__((noinline)) void walkAssociations(cimom::ObjectManager& om, Row& row) {
  std::set<std::string> seen;
  std::deque<std::string> todo;
  {
    cimom::CallScope scope;
    const cimom::Reply systems =
        om.enumerateInstanceNames(classPath(om, kNamespace, kComputerSystem).get());
    for (const CMPIObjectPath* op : systems.paths()) todo.push_back(cimom::formatObjectPath(op));
  }
  seen.insert(todo.begin(), todo.end());
  while (!todo.empty()) {
    const std::string from = todo.front();
    todo.pop_front();
    cimom::CallScope scope;
    const cimom::PathPtr path(cimom::parseObjectPath(om.broker(), from, true));
    const cimom::Reply associated = om.associatorNames(path.get());
    const cimom::Reply references = om.referenceNames(path.get());
    ++row.walked;
    row.walkAssociators += static_cast<long>(associated.paths().size());
    row.walkReferences += static_cast<long>(references.paths().size());
    for (const CMPIObjectPath* op : associated.paths()) {
      std::string text = cimom::formatObjectPath(op);
      if (seen.insert(text).second) todo.push_back(std::move(text));
    }
  }
}

void subscribe(cimom::ObjectManager& om, long& count) {
  for (const char* className : kIndicationClasses) {
    om.enableIndications(classPath(om, kNamespace, className).get());
  }
  om.addIndicationListener([&count](const cimom::Indication&) { ++count; });
}

void setCount(const char* name, long value) {
  setenv(name, std::to_string(value < 0 ? 0 : value).c_str(), 1);
}

// The floor's answers take the shape of the road's: as many elements and associations, each
// with as many properties on average (the floor's element has three keys, its association two
// references), and the walk's answers over as many elements.
void setFloorShape(const Row& row) {
  const long elements = row.instances - row.associationInstances;
  const auto average = [](long total, long count) {
    return count > 0 ? (total + count / 2) / count : 0;
  };
  setCount("ZEL_BENCH_FLOOR_INSTANCES", elements);
  setCount("ZEL_BENCH_FLOOR_PROPERTIES",
           average(row.properties - row.associationProperties, elements) - 3);
  setCount("ZEL_BENCH_FLOOR_LINKS", row.associationInstances);
  setCount("ZEL_BENCH_FLOOR_LINK_PROPERTIES",
           average(row.associationProperties, row.associationInstances) - 2);
  setCount("ZEL_BENCH_FLOOR_WALKED", row.walked);
  setCount("ZEL_BENCH_FLOOR_ASSOCIATORS", row.walkAssociators);
  setCount("ZEL_BENCH_FLOOR_REFERENCES", row.walkReferences);
}

// Enumerates the floor's two classes; false when the answers are not as many as the road's.
__attribute__((noinline)) bool enumerateFloor(cimom::ObjectManager& om, const Row& row) {
  long answered = 0;
  for (const char* className : {kFloorClass, kFloorLinkClass}) {
    cimom::CallScope scope;
    answered += static_cast<long>(
        om.enumerateInstances(classPath(om, kFloorNamespace, className).get()).instances().size());
  }
  return answered == row.instances;
}

// The floor's walk does what walkAssociations does per element: parse the path, ask for its
// associator and reference names, and note each associator's text.
__attribute__((noinline)) bool walkFloor(cimom::ObjectManager& om, const Row& row) {
  std::set<std::string> seen;
  long answered = 0;
  for (long i = 0; i < row.walked; ++i) {
    cimom::CallScope scope;
    const std::string from = std::string(kFloorNamespace) + ":" + kFloorClass + ".K1=\"floor-" +
                             std::to_string(i) + "\",K2=\"" + kFloorClass + "\",K3=\"system-" +
                             std::to_string(i / 16) + "\"";
    const cimom::PathPtr path(cimom::parseObjectPath(om.broker(), from, true));
    const cimom::Reply associated = om.associatorNames(path.get());
    const cimom::Reply references = om.referenceNames(path.get());
    answered += static_cast<long>(associated.paths().size() + references.paths().size());
    for (const CMPIObjectPath* op : associated.paths()) seen.insert(cimom::formatObjectPath(op));
  }
  return answered == row.walkAssociators + row.walkReferences;
}

// One round of every library's "PerformWork", timed. The quiet round has a function of its
// own. Each measured step is a function kept out of line, so that a profiler can count it
// alone (for example callgrind's --toggle-collect='*timeQuietRound*', '*enumerateFloor*';
// '*timeRound*' counts the two changed rounds).
double timeRound(cimom::Scheduler& scheduler) {
  const auto start = std::chrono::steady_clock::now();
  scheduler.runRounds(1);
  return since(start);
}

__attribute__((noinline)) double timeQuietRound(cimom::Scheduler& scheduler) {
  const auto start = std::chrono::steady_clock::now();
  scheduler.runRounds(1);
  return since(start);
}

Row measure(const Size& size) {
  Row row;
  row.controllers = size.controllers;
  row.disks = size.controllers * size.disksPerController;
  const std::string dir = scratchDir(size);
  const std::string description = dir + "/server.json";
  setenv("ZEL_LOG_FILE", (dir + "/log").c_str(), 1);
  setenv("ZEL_STATE_DIR", dir.c_str(), 1);
  setenv("ZEL_HOSTNAME", "benchhost", 1);
  setenv("ZEL_HARDWARE_DESCRIPTION", description.c_str(), 1);
  const roadbench::RoadHardware hardware(ROAD_SAMPLE_SERVER);
  roadbench::RoadHardware::write(hardware.server(size.controllers, size.disksPerController, false),
                                 description);
  // The load and the quiet round measure a settled description (one older than the
  // hardware layer's settle window, which is not read again until it changes).
  std::this_thread::sleep_for(kSettle);

  auto start = std::chrono::steady_clock::now();
  std::vector<std::string> schema = {ROAD_SCHEMA_FILES};
  schema.push_back(ROAD_FLOOR_MOF);
  cimom::Registration registration = cimom::loadRegistration(ROAD_REGISTRATION, schema);
  cimom::RegisteredClass floor;
  floor.className = kFloorClass;
  floor.provider = "BenchFloor";
  floor.location = "zel_roadbench_floor";
  floor.types = {cimom::MIType::Instance};
  floor.namespaces = {kFloorNamespace};
  registration.classes.push_back(floor);
  floor.className = kFloorLinkClass;
  floor.types = {cimom::MIType::Instance, cimom::MIType::Association};
  registration.classes.push_back(floor);
  cimom::ObjectManager::Options options;
  options.registration = std::move(registration.classes);
  options.schema = registration.schema;
  options.libraryDirs = {ROAD_LIBRARY_DIR};
  cimom::ObjectManager om(std::move(options));
  cimom::Scheduler scheduler(om);
  scheduler.start();
  row.load = since(start);
  row.loadRssKb = peakRssKb();

  start = std::chrono::steady_clock::now();
  enumerateAll(om, row, countSize);
  row.enumerate = since(start);
  enumerateAll(om, row, countShape);

  start = std::chrono::steady_clock::now();
  walkAssociations(om, row);
  row.associations = since(start);

  scheduler.runRounds(1);  // the first round notes the state every later one compares with
  row.quietRound = timeQuietRound(scheduler);

  roadbench::RoadHardware::write(hardware.server(size.controllers, size.disksPerController, true),
                                 description);
  row.changedRound = timeRound(scheduler);
  om.clearIndications();

  subscribe(om, row.indications);
  roadbench::RoadHardware::write(hardware.server(size.controllers, size.disksPerController, false),
                                 description);
  row.changedRoundSubscribed = timeRound(scheduler);
  om.clearIndications();

  setFloorShape(row);
  start = std::chrono::steady_clock::now();
  const bool floorEnumerated = enumerateFloor(om, row);
  row.floor = since(start);
  start = std::chrono::steady_clock::now();
  const bool floorWalked = walkFloor(om, row);
  row.floorWalk = since(start);
  if (!floorEnumerated || !floorWalked) {
    throw std::runtime_error("the floor's answers are not as many as the road's");
  }

  row.maxRssKb = peakRssKb();
  om.unload();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);  // the description, the log and the stores
  row.ok = true;
  return row;
}

// Runs measure() in a child process; a row with ok false when it failed.
Row measureApart(const Size& size) {
  int fds[2];
  if (pipe(fds) != 0) return Row{};
  // The child must not inherit, and write out again, what this process has not written yet.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    Row row;
    try {
      row = measure(size);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%d controllers: %s\n", size.controllers, e.what());
    }
    const ssize_t written = write(fds[1], &row, sizeof row);
    _exit(written == static_cast<ssize_t>(sizeof row) ? 0 : 1);
  }
  close(fds[1]);
  Row row;
  const ssize_t got = read(fds[0], &row, sizeof row);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (got != static_cast<ssize_t>(sizeof row)) row = Row{};
  return row;
}

double us(double seconds) {
  return seconds * 1e6;
}

double ratio(double ours, double floor) {
  return floor > 0 ? ours / floor : 0.0;
}

void printRow(const Row& r) {
  const double requests = r.enumerate + r.associations;
  std::printf(
      "%5d %6d %6ld %5.1f %4.0f%% %8.1f %9.1f %8.1f %6.2f %9.1f %8.1f %6.2f %7.1f %9.1f %9.1f "
      "%7.1f %7.1f %7.1f %7.1f %6.1f %6.1f\n",
      r.controllers, r.disks, r.instances,
      r.instances > 0 ? static_cast<double>(r.properties) / r.instances : 0.0,
      r.instances > 0 ? 100.0 * r.associationInstances / r.instances : 0.0, r.load * 1e3,
      r.enumerate * 1e3, r.floor * 1e3, ratio(r.enumerate, r.floor), r.associations * 1e3,
      r.floorWalk * 1e3, ratio(r.associations, r.floorWalk), r.quietRound * 1e3,
      r.changedRound * 1e3, r.changedRoundSubscribed * 1e3, us(requests) / r.controllers,
      us(r.quietRound) / r.controllers, us(r.changedRound) / r.disks,
      us(r.changedRoundSubscribed) / r.disks, r.loadRssKb / 1024.0, r.maxRssKb / 1024.0);
}

// A round's cost as a fixed part and a part per controller (or disk), from the line through
// the smallest and the largest size: what one more controller costs, apart from what every
// round costs once (three "PerformWork" calls, their log lines, the heartbeat alert).
void printMarginal(const Row& smallest, const Row& largest) {
  const double controllers = largest.controllers - smallest.controllers;
  const double disks = largest.disks - smallest.disks;
  if (controllers <= 0 || disks <= 0) return;
  const double quiet = (largest.quietRound - smallest.quietRound) / controllers;
  const double changed = (largest.changedRound - smallest.changedRound) / disks;
  std::printf("\nfrom %d to %d controllers, beyond each round's fixed part:\n",
              smallest.controllers, largest.controllers);
  std::printf("  quiet round    %7.1f us fixed, %6.1f us per controller\n",
              us(smallest.quietRound - quiet * smallest.controllers), us(quiet));
  std::printf("  changed round  %7.1f us fixed, %6.1f us per disk\n",
              us(smallest.changedRound - changed * smallest.disks), us(changed));
}

// Compares the per-controller cost of the largest size with a middle one.
void printGrowth(const std::vector<Row>& rows) {
  std::vector<Row> even;
  for (const Row& r : rows) {
    if (r.ok && r.disks == r.controllers * kDisksPerController) even.push_back(r);
  }
  if (even.size() < 3) return;
  const Row& middle = even[even.size() / 2];
  const Row& largest = even.back();
  auto perController = [](const Row& r, double seconds) { return seconds / r.controllers; };
  struct Cost {
    const char* name;
    double Row::*field;
  };
  const Cost costs[] = {{"load", &Row::load},
                        {"enumerate", &Row::enumerate},
                        {"association walk", &Row::associations},
                        {"quiet round", &Row::quietRound},
                        {"changed round", &Row::changedRound},
                        {"changed round, subscribed", &Row::changedRoundSubscribed}};
  constexpr double kLinearWithin = 1.5;  // a per-controller cost that grows more is not linear
  std::printf("\ngrowth from %d to %d controllers (per-controller cost, largest / middle):\n",
              middle.controllers, largest.controllers);
  for (const Cost& cost : costs) {
    const double a = perController(middle, middle.*cost.field);
    const double b = perController(largest, largest.*cost.field);
    const double ratio = a > 0 ? b / a : 0;
    std::printf("  %-27s %6.2f  %s\n", cost.name, ratio,
                ratio <= kLinearWithin ? "linear" : "NOT linear");
  }
  printMarginal(even.front(), largest);
}

}  // namespace

int main(int argc, char** argv) {
  bool large = false;
  int only = 0;   // one size of that many controllers, in this process (for a profiler)
  int disks = 0;  // with that many disks each (0: the default)
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--large") == 0) {
      large = true;
    } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
      only = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--disks") == 0 && i + 1 < argc) {
      disks = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--large] [--only CONTROLLERS [--disks PER_CONTROLLER]]\n",
                   argv[0]);
      return 2;
    }
  }
  std::vector<Size> sizes;
  if (only > 0) sizes.push_back(Size{only, disks > 0 ? disks : kDisksPerController});
  for (int n : {1, 4, 16}) {
    if (only == 0) sizes.push_back(Size{n, kDisksPerController});
  }
  if (large && only == 0) {
    for (int n : {64, 128, 256, 512}) sizes.push_back(Size{n, kDisksPerController});
    sizes.push_back(Size{kWideControllers, kWideDisks / kWideControllers});
  }
  std::printf(
      "road benchmark: times in ms, per-controller and per-disk costs in us, memory in MB\n");
  std::printf(
      "assoc%%: share of the instances that are associations; efloor, wfloor: the floor's "
      "enumeration and walk (a trivial provider's answers of the same size and shape);\n"
      "req/ctl: enumeration and association walk per controller; loadMB: peak resident size "
      "up to the end of the load, maxMB: over the whole run\n\n");
  std::printf(
      "%5s %6s %6s %5s %5s %8s %9s %8s %6s %9s %8s %6s %7s %9s %9s %7s %7s %7s %7s %6s %6s\n",
      "ctls", "disks", "inst", "props", "assoc", "load", "enumerate", "efloor", "x/flr", "walk",
      "wfloor", "x/flr", "quiet", "changed", "chg+sub", "req/ctl", "qt/ctl", "chg/dsk", "sub/dsk",
      "loadMB", "maxMB");
  std::vector<Row> rows;
  bool failed = false;
  for (const Size& size : sizes) {
    const Row row = only > 0 ? measure(size) : measureApart(size);
    if (!row.ok) {
      std::printf("%5d: failed\n", size.controllers);
      failed = true;
      continue;
    }
    printRow(row);
    std::fflush(stdout);
    rows.push_back(row);
  }
  printGrowth(rows);
  return failed ? 1 : 0;
}
