// Ownership: what a provider makes during a request belongs to the request's
// CallScope; clones belong to the caller; release ends an object early; scopes
// nest; memory-table marks and blocks follow the same rules; all of it holds
// with many threads at once.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "BrokerTestSupport.h"

namespace cimom::testing {
namespace {

using CallScopeTest = BrokerTest;

TEST_F(CallScopeTest, ReleasesEverythingMadeDuringIt) {
  // Counts are compared with this starting value instead of zero, so objects that already exist do
  // not disturb the test.
  const size_t before = Broker::liveObjects();
  {
    CallScope scope;
    EXPECT_EQ(scope.size(), 0u);
    CMPIObjectPath* op = newPath("root/nvt", "ZEL_Disk");
    CMPIInstance* inst = mb->eft->newInstance(mb, op, nullptr);
    EXPECT_EQ(scope.size(), 2u);
    // Two objects so far. The class name, the path copy, the memory block, the date-time and the
    // array add five, which gives the 7 expected below.
    op->ft->getClassName(op, nullptr);  // the strings that getters return, too
    inst->ft->getObjectPath(inst, nullptr);
    mb->mft->cmpiMalloc(mb, 16);
    mb->eft->newDateTime(mb, nullptr);
    mb->eft->newArray(mb, 2, CMPI_string, nullptr);
    EXPECT_EQ(scope.size(), 7u);
    EXPECT_EQ(Broker::liveObjects(), before + 7);
  }
  EXPECT_EQ(Broker::liveObjects(), before);
}

TEST_F(CallScopeTest, ClonesOutliveTheScopeUntilReleased) {
  const size_t before = Broker::liveObjects();
  CMPIObjectPath* kept = nullptr;
  {
    CallScope scope;
    CMPIObjectPath* op = newPath("root/nvt", "ZEL_Disk");
    const CMPIValue* key = chars("k");
    // The key gives the clone content to prove itself with: once the scope has ended, op is gone
    // and kept must still answer "k".
    op->ft->addKey(op, "Name", key, CMPI_chars);
    kept = op->ft->clone(op, nullptr);
    EXPECT_EQ(scope.size(), 1u);  // the clone is not the scope's
  }
  // The test asks for more than before, not for an exact number, so it does not fix how many
  // objects a clone with a key counts as. After the release the count must match exactly.
  ASSERT_GT(Broker::liveObjects(), before);
  EXPECT_EQ(text(kept->ft->getKey(kept, "Name", nullptr).value.string), "k");
  EXPECT_EQ(kept->ft->release(kept).rc, CMPI_RC_OK);
  EXPECT_EQ(Broker::liveObjects(), before);
}

TEST_F(CallScopeTest, WithoutAScopeTheCallerOwns) {
  const size_t before = Broker::liveObjects();
  CMPIString* s = newString("mine");
  EXPECT_EQ(Broker::liveObjects(), before + 1);
  s->ft->release(s);
  EXPECT_EQ(Broker::liveObjects(), before);
}

TEST_F(CallScopeTest, ReleaseInsideTheScopeEndsTheObjectOnce) {
  const size_t before = Broker::liveObjects();
  {
    CallScope scope;
    CMPIString* a = newString("a");
    CMPIInstance* b = newInstance("root/nvt", "X");
    newString("c");
    EXPECT_EQ(scope.size(), 4u);  // a, b's path, b, c
    // One object is released through its own function table and the other through the broker's
    // memory table. Both ways must take the object off the scope: 4 - 2 leaves b's path and "c".
    EXPECT_EQ(a->ft->release(a).rc, CMPI_RC_OK);
    mb->mft->freeInstance(mb, b);
    EXPECT_EQ(scope.size(), 2u);
  }  // the scope releases only what is left: no double release
  EXPECT_EQ(Broker::liveObjects(), before);
}

TEST_F(CallScopeTest, InnerScopesEndWithTheirObjects) {
  const size_t before = Broker::liveObjects();
  // This scope stays open to the end of the test, so the last count is before + 1 and not before.
  CallScope outer;
  CMPIString* a = newString("outer");
  {
    CallScope inner;
    newString("inner 1");
    newString("inner 2");
    // New objects go to the innermost open scope, so outer still counts just its own string.
    EXPECT_EQ(inner.size(), 2u);
    EXPECT_EQ(outer.size(), 1u);
  }
  EXPECT_EQ(outer.size(), 1u);
  EXPECT_EQ(Broker::liveObjects(), before + 1);
  EXPECT_EQ(text(a), "outer");
}

TEST_F(CallScopeTest, MarkReleasesWhatWasMadeSinceAndNothingElse) {
  CallScope scope;
  newString("before");
  // Taken after the first string is made, so that returning to this value also proves that the
  // string survived the release of the mark.
  const size_t before = Broker::liveObjects();
  CMPIStatus rc;
  CMPIGcStat* gc = mb->mft->mark(mb, &rc);
  ASSERT_EQ(rc.rc, CMPI_RC_OK);
  newString("after 1");
  mb->mft->cmpiStrDup(mb, "after 2");
  // Both new objects are alive but are not counted in the enclosing scope: they belong to the
  // mark.
  EXPECT_EQ(scope.size(), 1u);
  EXPECT_EQ(Broker::liveObjects(), before + 2);
  EXPECT_EQ(mb->mft->release(mb, gc).rc, CMPI_RC_OK);
  EXPECT_EQ(Broker::liveObjects(), before);
  EXPECT_EQ(mb->mft->release(mb, gc).rc, CMPI_RC_ERR_INVALID_PARAMETER);  // already ended

  gc = mb->mft->mark(mb, nullptr);
  {
    CallScope inner;  // opened after the mark: the mark cannot end under it
    EXPECT_EQ(mb->mft->release(mb, gc).rc, CMPI_RC_ERR_FAILED);
  }
  // The refused release left the mark in force, so the same handle works once the inner scope has
  // ended.
  EXPECT_EQ(mb->mft->release(mb, gc).rc, CMPI_RC_OK);
}

TEST_F(CallScopeTest, MemoryBlocksBelongToTheScopeUntilFreed) {
  const size_t before = Broker::liveObjects();
  {
    CallScope scope;
    auto* bytes = static_cast<char*>(mb->mft->cmpiMalloc(mb, 6));
    // Five letters and the terminator fill the six bytes, so the text can be compared after the
    // block has grown.
    std::memcpy(bytes, "hello", 6);
    // The block may move when it grows, so the old pointer must be replaced. The scope must go on
    // counting one block, not two.
    bytes = static_cast<char*>(mb->mft->cmpiRealloc(mb, bytes, 4096));
    EXPECT_STREQ(bytes, "hello");
    EXPECT_EQ(scope.size(), 1u);
    auto* zeros = static_cast<unsigned char*>(mb->mft->cmpiCalloc(mb, 8, 8));
    EXPECT_EQ(std::count(zeros, zeros + 64, 0), 64);
    mb->mft->cmpiFree(mb, bytes);
    // The scope held two blocks before the free; the zeroed one is left for it to release.
    EXPECT_EQ(scope.size(), 1u);
    EXPECT_STREQ(mb->mft->cmpiStrDup(mb, "dup"), "dup");
  }
  void* mine = mb->mft->cmpiMalloc(mb, 1);  // no scope: the caller's
  EXPECT_EQ(Broker::liveObjects(), before + 1);
  mb->mft->cmpiFree(mb, mine);
  EXPECT_EQ(Broker::liveObjects(), before);
}

#if defined(__SANITIZE_ADDRESS__)
// A handle kept past its request must be caught: the object is really freed.
TEST(CallScopeDeathTest, AHandleKeptPastItsRequestIsAUseAfterFree) {
  // In this style the child process runs the test binary again from its start instead of going on
  // from a bare fork, which matters when other threads may exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        Broker broker;
        const CMPIBroker* mb = broker.cmpi();
        CMPIObjectPath* kept = nullptr;
        {
          CallScope request;
          kept = mb->eft->newObjectPath(mb, "root/nvt", "ZEL_Disk", nullptr);
        }
        kept->ft->getKeyCount(kept, nullptr);
      },
      "heap-use-after-free");
}
#endif

// Up-calls that answer with nothing but count the indications delivered, so that the concurrent
// test can tell whether one was lost.
class CountingUpcalls : public Upcalls {
 public:
  CMPIStatus deliverIndication(const CMPIContext*, const char*, const CMPIInstance*) override {
    // Must be atomic: the request threads share this one object.
    delivered.fetch_add(1);
    CMPIStatus status{CMPI_RC_OK, nullptr};
    return status;
  }
  CMPIEnumeration* enumerateInstances(const CMPIContext*, const CMPIObjectPath*, const char**,
                                      CMPIStatus*) override {
    return nullptr;
  }
  CMPIData invokeMethod(const CMPIContext*, const CMPIObjectPath*, const char*, const CMPIArgs*,
                        CMPIArgs*, CMPIStatus*) override {
    CMPIData d;
    // Cleared so that the caller does not read indeterminate fields.
    std::memset(&d, 0, sizeof d);
    return d;
  }
  CMPIInstance* getInstance(const CMPIContext*, const CMPIObjectPath*, const char**,
                            CMPIStatus*) override {
    return nullptr;
  }
  std::atomic<int> delivered{0};
};

// Many requests at once, each in its own scope on its own thread, through one
// shared broker.
TEST_F(CallScopeTest, ConcurrentRequestsKeepTheirOwnObjects) {
  CountingUpcalls upcalls;
  broker.setUpcalls(&upcalls);
  const size_t before = Broker::liveObjects();
  constexpr int kThreads = 8;
  constexpr int kRequests = 200;
  std::atomic<int> failures{0};
  // Sized before the threads start: each thread writes its own element, so no lock is needed and
  // the vector never reallocates under them.
  std::vector<CMPIObjectPath*> kept(kThreads, nullptr);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The index is captured by value because the loop changes it. The rest is captured by
    // reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      // Made before this thread opens a scope, so the thread owns it and must release it itself at
      // the end.
      CMPIContext* ctx = broker.newContext();
      for (int r = 0; r < kRequests; ++r) {
        CallScope request;
        CMPIObjectPath* op = mb->eft->newObjectPath(mb, "root/nvt", "ZEL_Disk", nullptr);
        // The number is unique over all threads: thread 3 in request 5 uses 3 * 200 + 5 = 605. An
        // object mixed up with another thread's would show a wrong key.
        const CMPIValue key = uint32Value(static_cast<CMPIUint32>(t * kRequests + r));
        op->ft->addKey(op, "Id", &key, CMPI_uint32);
        CMPIInstance* inst = mb->eft->newInstance(mb, op, nullptr);
        inst->ft->setProperty(inst, "Id", &key, CMPI_uint32);
        {
          CallScope nested;
          CMPIObjectPath* path = inst->ft->getObjectPath(inst, nullptr);
          if (path->ft->getKey(path, "Id", nullptr).value.uint32 != key.uint32 ||
              nested.size() != 1) {
            // Mismatches are counted here and checked once by the main thread after the join.
            failures.fetch_add(1);
          }
          mb->bft->deliverIndication(mb, ctx, "root/nvt", inst);
        }
        CMPIGcStat* gc = mb->mft->mark(mb, nullptr);
        mb->eft->newString(mb, "scratch", nullptr);
        mb->mft->release(mb, gc);
        // The nested scope and the mark have both ended, so the path and the instance must be what
        // is left.
        if (request.size() != 2) {
          failures.fetch_add(1);
        }
        // One clone per thread survives, which explains before + kThreads below. Thread 0 keeps
        // key 199 and thread 7 keeps key 1599.
        if (r == kRequests - 1) {
          kept[t] = op->ft->clone(op, nullptr);
        }
      }
      ctx->ft->release(ctx);
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(failures.load(), 0);
  EXPECT_EQ(upcalls.delivered.load(), kThreads * kRequests);
  EXPECT_EQ(Broker::liveObjects(), before + kThreads);
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(kept[t]->ft->getKey(kept[t], "Id", nullptr).value.uint32,
              static_cast<CMPIUint32>(t * kRequests + kRequests - 1));
    kept[t]->ft->release(kept[t]);
  }
  EXPECT_EQ(Broker::liveObjects(), before);
  // The up-calls object is local to this test, so the broker must let go of its address before the
  // function returns.
  broker.setUpcalls(nullptr);
}

}  // namespace
}  // namespace cimom::testing
