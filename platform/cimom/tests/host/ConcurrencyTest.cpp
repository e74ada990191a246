// Requests from several threads at once: first factory calls racing, enumerations
// against PerformWork, nested up-calls, and unload while requests are running.
#include "TestSupport.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace cimom::test {
namespace {

// Lets every thread start its first request at the same moment.
class StartLine {
 public:
  // The count has to match the number of threads that call arriveAndWait: with one missing it
  // never reaches zero and the others wait without end.
  explicit StartLine(int threads) : _waiting(threads) {}
  void arriveAndWait() {
    std::unique_lock<std::mutex> lock(_mutex);
    // The last thread to arrive takes the count to 0 and does not sleep itself, since its
    // predicate already holds. Decrement and check share the lock, so no wake-up is lost.
    if (--_waiting == 0) _cv.notify_all();
    _cv.wait(lock, [&] { return _waiting == 0; });
  }

 private:
  std::mutex _mutex;
  std::condition_variable _cv;
  int _waiting;
};

using Concurrency = TestHost;

TEST_F(Concurrency, ThreadsRaceFirstFactoryCallsAndWork) {
  constexpr int kRounds = 20;
  std::atomic<int> failures{0};
  std::atomic<int> workCalls{0};
  // Worker threads just add to a counter; the assertion on it runs after the join.
  auto check = [&](const Reply& reply) {
    if (!reply.ok()) ++failures;
  };
  using Job = std::function<void()>;
  const std::vector<Job> jobs = {
      [&] { check(om.enumerateInstances(p("root/test:TST_Widget").get())); },
      [&] { check(om.enumerateInstanceNames(p("root/test:TST_WidgetLink").get())); },
      [&] { check(om.associators(p(kAlpha).get())); },
      [&] { check(om.referenceNames(p(kBeta).get())); },
      [&] { check(om.enableIndications(p(kIndicationClass).get())); },
      [&] {
        const MethodReply reply = call(kWorker, "PerformWork");
        check(reply);
        ++workCalls;
      },
      [&] { check(call(kAlpha, "CallHelper", {"X=uint32:2"})); },
      [&] {
        check(
            call(kAlpha, "ListOwn", {"Namespace=string:root/test", "ClassName=string:TST_Helper"}));
      },
  };
  StartLine start(static_cast<int>(jobs.size()));
  std::vector<std::thread> threads;
  for (const Job& job : jobs) {
    threads.emplace_back([&, job] {
      start.arriveAndWait();
      for (int i = 0; i < kRounds; ++i) job();
    });
  }
  for (auto& t : threads) t.join();

  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(counter("FactoryCalls"), "uint32 4") << "each MI made once however the threads raced";
  EXPECT_EQ(counter("ProviderObjects"), "uint32 1");
  EXPECT_EQ(counter("HelperFactoryCalls"), "uint32 3");
  EXPECT_EQ(counter("WorkCalls"), "uint32 " + std::to_string(workCalls.load()));
  // An upper bound, not an equality, since a PerformWork call may run before another thread has
  // enabled indications.
  EXPECT_LE(om.indicationCount(), static_cast<size_t>(workCalls.load()));
}

TEST_F(Concurrency, UnloadWaitsForRequestsAndLaterOnesLoadAgain) {
  std::atomic<bool> done{false};
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // t is copied because the loop changes it while the thread runs. Threads 0 and 2 call the
    // helper, 1 and 3 enumerate.
    threads.emplace_back([&, t] {
      while (!done) {
        const bool ok = t % 2 ? om.enumerateInstances(p("root/test:TST_Widget").get()).ok()
                              : call(kAlpha, "CallHelper", {"X=uint32:1"}).ok();
        if (!ok) ++failures;
      }
    });
  }
  for (int i = 0; i < 20; ++i) {
    om.unload();
    std::this_thread::yield();
  }
  // Has to come before the joins, as the worker loops end on nothing else.
  done = true;
  for (auto& t : threads) t.join();
  EXPECT_EQ(failures.load(), 0);
  // A worker may or may not have sent a request after the last unload; the manager has to answer
  // in either state.
  EXPECT_TRUE(om.enumerateInstanceNames(p("root/test:TST_Widget").get()).ok());
}

}  // namespace
}  // namespace cimom::test
