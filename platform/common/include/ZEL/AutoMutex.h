// Scoped lock over a POSIX mutex: locks in the constructor, unlocks in the destructor.
//
// The mutex belongs to the caller and must outlive the AutoMutex. The mutexes of the providers
// have default attributes (not recursive), so a thread must not take the same one twice.
#pragma once

#include <pthread.h>

namespace ZEL {

class AutoMutex {
 public:
  explicit AutoMutex(pthread_mutex_t* mutex) : _mutex(mutex) { pthread_mutex_lock(_mutex); }
  ~AutoMutex() { pthread_mutex_unlock(_mutex); }

  AutoMutex(const AutoMutex&) = delete;
  AutoMutex& operator=(const AutoMutex&) = delete;

 private:
  pthread_mutex_t* _mutex;
};

}  // namespace ZEL
