// How the collection's requests scale: a model of 1,000, 10,000 and 100,000 managed instances,
// and one get, one enumeration of a small class, one associators and one referenceNames
// request per iteration. The time per request should not grow with the model.
//
// The model repeats one unit of nine instances: a disk, its extent, its package, the port on
// the package and the volume on the extent (five classes), and the four two-way associations
// between them, so every element stands in one or two associations. Eight controllers form the
// small class; the last two benchmarks ask for what is not there. Every request runs in its own
// call scope, as a CIMOM runs a request.
#include "CollectionFixtures.h"

#include "ZEL/CmpiManagedInstanceCollection.h"

#include "Logger.h"

#include <cimom/Broker.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace {

using collection_fixtures::CountingInstanceResult;
using collection_fixtures::elementPath;
using collection_fixtures::PathCollector;
using collection_fixtures::TestAssociation;
using collection_fixtures::TestElement;

const char* const kNvt = "root/nvt";
constexpr int kInstancesPerUnit = 9;
constexpr int kControllers = 8;

class Model {
 public:
  explicit Model(int instances) : _collection(_logger) {
    _collection.setBroker(_broker);
    auto scope = std::make_unique<cimom::CallScope>();
    for (int i = 0; i < kControllers; ++i) add("Test_Controller", "c", i);
    const int units = (instances - kControllers) / kInstancesPerUnit;
    for (int unit = 0; unit < units; ++unit) {
      if (unit % 1000 == 999) {  // let go of what the last thousand insertions made
        scope.reset();
        scope = std::make_unique<cimom::CallScope>();
      }
      addUnit(unit);
    }
    scope.reset();
    const std::string middle = std::to_string(units / 2);
    disk = elementPath(_broker, kNvt, "Test_Disk", "d" + middle);
    controller = elementPath(_broker, kNvt, "Test_Controller", "c1");
    absentController = elementPath(_broker, kNvt, "Test_Controller", "c99");
    smallClass = CmpiCpp::makeCmpiObjectPath(_broker, kNvt, "Test_Controller");
  }

  ZEL::CmpiManagedInstanceCollection& collection() { return _collection; }
  unsigned size() const { return _collection.size(); }

  CmpiCpp::CmpiObjectPath disk;              // in two associations
  CmpiCpp::CmpiObjectPath controller;        // in none
  CmpiCpp::CmpiObjectPath absentController;  // held by no instance
  CmpiCpp::CmpiObjectPath smallClass;

 private:
  TestElement* add(const char* cls, const char* prefix, int number) {
    auto* element = new TestElement(_broker, kNvt, cls, prefix + std::to_string(number));
    _collection.createInstance(element);
    return element;
  }
  void link(const char* cls, const char* key1, TestElement* end1, const char* key2,
            TestElement* end2) {
    _collection.createInstance(new TestAssociation(_broker, kNvt, cls, {key1, end1}, {key2, end2}));
  }
  void addUnit(int unit) {
    TestElement* disk = add("Test_Disk", "d", unit);
    TestElement* extent = add("Test_Extent", "e", unit);
    link("Test_DiskExtent", "Antecedent", disk, "Dependent", extent);
    TestElement* package = add("Test_Package", "k", unit);
    link("Test_DiskPackage", "Dependent", disk, "Antecedent", package);
    TestElement* port = add("Test_Port", "p", unit);
    link("Test_PackagePort", "GroupComponent", package, "PartComponent", port);
    TestElement* volume = add("Test_Volume", "v", unit);
    link("Test_ExtentVolume", "Antecedent", extent, "Dependent", volume);
  }

  cimom::Broker _cimom;
  CmpiCpp::CmpiBroker _broker{_cimom.cmpi()};
  Logger _logger{"CollectionBench"};
  ZEL::CmpiManagedInstanceCollection _collection;
};

// One model per size, built on first use and shared by the benchmarks.
Model& model(const benchmark::State& state) {
  static std::map<std::int64_t, std::unique_ptr<Model>> models;
  std::unique_ptr<Model>& made = models[state.range(0)];
  if (!made) made = std::make_unique<Model>(static_cast<int>(state.range(0)));
  return *made;
}

void report(benchmark::State& state, const Model& held, std::size_t answers) {
  state.counters["instances"] = held.size();
  state.counters["answers"] = static_cast<double>(answers);
}

void GetInstance(benchmark::State& state) {
  Model& held = model(state);
  std::size_t answers = 0;
  for (auto _ : state) {
    cimom::CallScope scope;
    CountingInstanceResult result;
    held.collection().getInstance(result, CmpiCpp::CmpiContext(), held.disk, nullptr);
    answers = result.count;
  }
  report(state, held, answers);
}

void EnumInstancesOfSmallClass(benchmark::State& state) {
  Model& held = model(state);
  std::size_t answers = 0;
  for (auto _ : state) {
    cimom::CallScope scope;
    CountingInstanceResult result;
    held.collection().enumInstances(result, CmpiCpp::CmpiContext(), held.smallClass, nullptr);
    answers = result.count;
  }
  report(state, held, answers);
}

void Associators(benchmark::State& state) {
  Model& held = model(state);
  std::size_t answers = 0;
  for (auto _ : state) {
    cimom::CallScope scope;
    CountingInstanceResult result;
    held.collection().associators(result, CmpiCpp::CmpiContext(), held.disk, "", "", "", "",
                                  nullptr);
    answers = result.count;
  }
  report(state, held, answers);
}

void ReferenceNames(benchmark::State& state) {
  Model& held = model(state);
  std::size_t answers = 0;
  for (auto _ : state) {
    cimom::CallScope scope;
    PathCollector result;
    held.collection().referenceNames(result, CmpiCpp::CmpiContext(), held.disk, "", "");
    answers = result.paths.size();
  }
  report(state, held, answers);
}

// Misses: a path no instance has, and a path no association names. Each looks only at its own
// class, which is small here.
void GetAbsentPath(benchmark::State& state) {
  Model& held = model(state);
  std::size_t answers = 0;
  for (auto _ : state) {
    cimom::CallScope scope;
    CountingInstanceResult result;
    held.collection().getInstance(result, CmpiCpp::CmpiContext(), held.absentController, nullptr);
    answers = result.count;
  }
  report(state, held, answers);
}

void AssociatorsOfUnassociatedPath(benchmark::State& state) {
  Model& held = model(state);
  std::size_t answers = 0;
  for (auto _ : state) {
    cimom::CallScope scope;
    CountingInstanceResult result;
    held.collection().associators(result, CmpiCpp::CmpiContext(), held.controller, "", "", "", "",
                                  nullptr);
    answers = result.count;
  }
  report(state, held, answers);
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(GetInstance)->Apply(Sizes);
BENCHMARK(EnumInstancesOfSmallClass)->Apply(Sizes);
BENCHMARK(Associators)->Apply(Sizes);
BENCHMARK(ReferenceNames)->Apply(Sizes);
BENCHMARK(GetAbsentPath)->Apply(Sizes);
BENCHMARK(AssociatorsOfUnassociatedPath)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
