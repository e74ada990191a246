// Several CIMOM threads at once on the management-processor library: modifications of two
// memberships, get requests of the collection and periodic runs overlap, and the provider's
// lock keeps the filter, the stores and the status consistent.
#include "MPFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace mptest {
namespace {

class MPConcurrencyTest : public MPFixture {};

TEST_F(MPConcurrencyTest, ConcurrentRequestsKeepOneConsistentFilter) {
  load(withProcessors({"{}", R"({"nicStatus": 6})", R"({"nicStatus": 5})"}));
  ASSERT_TRUE(enumerate("ZEL_MPCollection").ok());
  subscribe();
  const int kRounds = 20;
  std::vector<std::thread> threads;
  // Each toggler ends on its own value: processor 2 excluded, processor 3 included.
  for (int n : {2, 3}) {
    threads.emplace_back([this, n] {
      for (int i = 0; i < kRounds; ++i) {
        const bool last = i == kRounds - 1;
        const bool value = last ? n == 3 : i % 2 == 0;
        EXPECT_TRUE(modify(memberPath(n), value ? "boolean:true" : "boolean:false").ok());
      }
    });
  }
  threads.emplace_back([this] {
    for (int i = 0; i < kRounds / 2; ++i) EXPECT_TRUE(performWork().ok());
  });
  threads.emplace_back([this] {
    for (int i = 0; i < kRounds; ++i) {
      const std::string status = valueOf(got(kCollectionPath), "GroupOperationalStatus");
      EXPECT_THAT(status, testing::AnyOf("{2}", "{3}", "{6}"));
    }
  });
  for (std::thread& thread : threads) thread.join();

  EXPECT_EQ(valueOf(got(memberPath(2)), "Included"), "false");
  EXPECT_EQ(valueOf(got(memberPath(3)), "Included"), "true");
  EXPECT_EQ(valueOf(got(kCollectionPath), "GroupOperationalStatus"), "{3}");
  const nlohmann::json store = nlohmann::json::parse(readFile(storeFile()));
  EXPECT_EQ(store[processorPath(2)], false);
  EXPECT_EQ(store[processorPath(3)], true);
  EXPECT_EQ(nlohmann::json::parse(readFile(filterFile()))["mpEVFilter"],
            nlohmann::json({true, false, true, true, true, true, true, true}));
}

}  // namespace
}  // namespace mptest
