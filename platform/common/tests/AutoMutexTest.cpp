/*
 * Checks that AutoMutex holds a pthread mutex from its construction to the end of its scope, and
 * gives it back also when an exception unwinds that scope.
 */
#include "ZEL/AutoMutex.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cerrno>
#include <stdexcept>

namespace {

class AutoMutexTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pthread_mutex_init(&mutex, nullptr), 0); }
  void TearDown() override { pthread_mutex_destroy(&mutex); }

  // Whether the mutex is free now (taking and giving it back when it is).
  bool isFree() {
    if (pthread_mutex_trylock(&mutex) != 0) return false;
    pthread_mutex_unlock(&mutex);
    return true;
  }

  pthread_mutex_t mutex;
};

TEST_F(AutoMutexTest, HoldsTheMutexForItsScope) {
  {
    ZEL::AutoMutex lock(&mutex);
    // A trylock reports EBUSY at once even to the thread that holds the mutex, where a plain lock
    // could hang the test.
    EXPECT_EQ(pthread_mutex_trylock(&mutex), EBUSY);
  }
  EXPECT_TRUE(isFree());
}

TEST_F(AutoMutexTest, ReleasesTheMutexWhenAnExceptionLeavesTheScope) {
  try {
    ZEL::AutoMutex lock(&mutex);
    throw std::runtime_error("failure under the lock");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(isFree());
}

}  // namespace
