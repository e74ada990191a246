// ProviderMutex: a pthread mutex with default attributes (not recursive) that
// is initialised with its owner and destroyed with it on every path, also when
// the owner's constructor throws. Lock it with ZEL::AutoMutex(get()).
#pragma once

#include <pthread.h>

namespace ZEL {

class ProviderMutex {
 public:
  ProviderMutex() { pthread_mutex_init(&_mutex, nullptr); }
  ~ProviderMutex() { pthread_mutex_destroy(&_mutex); }
  ProviderMutex(const ProviderMutex&) = delete;
  ProviderMutex& operator=(const ProviderMutex&) = delete;

  pthread_mutex_t* get() { return &_mutex; }

 private:
  pthread_mutex_t _mutex;
};

}  // namespace ZEL
