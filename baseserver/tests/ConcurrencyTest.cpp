// Requests from several threads at once through a real load: posts, decorated gets and
// enumerations, associator requests and periodic runs racing on one provider, from the very
// first request (which discovers) on.
#include "BaseServerFixture.h"
#include "Descriptions.h"

#include <atomic>
#include <thread>

namespace baseservertest {
namespace {

const int kThreads = 4;
const int kRounds = 25;

class BaseServerConcurrencyTest : public BaseServerFixture {};

TEST_F(BaseServerConcurrencyTest, ConcurrentPostsAndRequestsSeeOneConsistentTable) {
  load(server());
  enableIndications();
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      const std::string className = "Poster" + std::to_string(t);
      for (int round = 0; round < kRounds; ++round) {
        if (!post(className, round % 2 == 0 ? 2 : 3).ok()) ++failures;
        const cimom::Reply cs = om->getInstance(path(kComputerSystem).get());
        if (!cs.ok() || cs.instances().size() != 1) ++failures;
        cimom::AssocFilter filter;
        filter.assocClass = "ZEL_RunningOS";
        if (!om->associators(path(kOperatingSystem).get(), filter).ok()) ++failures;
        if (!enumerate("ZEL_SystemFirmware").ok()) ++failures;
        if (round % 5 == 0 && !invoke(kAutoStart, "PerformWork").ok()) ++failures;
      }
      if (!post(className, 2).ok()) ++failures;
    });
  }
  for (std::thread& each : threads) each.join();
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(logCount("ZELBaseServer: _cmpiManagedInstanceFactory\n"), 1u);
  EXPECT_EQ(lineOf(got(kComputerSystem), "OperationalStatus"),
            "uint16[] OperationalStatus = {2, 2, 2, 2, 2}");
  const Lines events = baseServerEvents();
  EXPECT_EQ(std::count(events.begin(), events.end(), "1"), 1);
}

}  // namespace
}  // namespace baseservertest
