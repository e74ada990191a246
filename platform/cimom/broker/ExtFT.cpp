// The broker's operating-system table (CMPIBrokerExtFT) on POSIX threads.
// Threads are handed out as their pthread_t, mutexes and conditions as
// pointers to pthread objects made by newMutex/newCondition.
#include <pthread.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include "BrokerCore.h"

namespace cimom::detail {

namespace {

// handleOf copies all of a pthread_t into a pointer-sized handle; a wider pthread_t would write
// past its end.
static_assert(sizeof(pthread_t) <= sizeof(void*), "a thread handle must fit a pointer");

// Copying bytes works whether pthread_t is an integer or a pointer. The handle starts as null so
// that, where pthread_t is narrower, the remaining bytes are defined.
CMPI_THREAD_TYPE handleOf(pthread_t thread) {
  CMPI_THREAD_TYPE handle = nullptr;
  std::memcpy(&handle, &thread, sizeof thread);
  return handle;
}

// The inverse of handleOf: it takes back the same leading bytes, so a handle survives the round
// trip unchanged.
pthread_t threadOf(CMPI_THREAD_TYPE handle) {
  pthread_t thread;
  std::memset(&thread, 0, sizeof thread);
  std::memcpy(&thread, &handle, sizeof thread);
  return thread;
}

// "name" → "libname.so", allocated with malloc for the caller to free.
char* resolveFileName(const char* filename) {
  if (filename == nullptr) {
    return nullptr;
  }
  const std::string resolved = "lib" + std::string(filename) + ".so";
  // The extra byte holds the terminator: "cim" becomes "libcim.so", 9 characters in 10 bytes.
  char* result = static_cast<char*>(std::malloc(resolved.size() + 1));
  if (result != nullptr) {
    std::memcpy(result, resolved.c_str(), resolved.size() + 1);
  }
  return result;
}

CMPI_THREAD_TYPE newThread(CMPI_THREAD_RETURN(CMPI_THREAD_CDECL* start)(void*), void* parm,
                           int detached) {
  if (start == nullptr) {
    return nullptr;
  }
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) {
    return nullptr;
  }
  pthread_attr_setdetachstate(&attributes,
                              detached != 0 ? PTHREAD_CREATE_DETACHED : PTHREAD_CREATE_JOINABLE);
  pthread_t thread;
  const int rc = pthread_create(&thread, &attributes, start, parm);
  // The attributes matter only while the thread is being created, so they can go whether or not
  // pthread_create succeeded.
  pthread_attr_destroy(&attributes);
  return rc == 0 ? handleOf(thread) : nullptr;
}

int joinThread(CMPI_THREAD_TYPE thread, CMPI_THREAD_RETURN* retval) {
  // Null is what newThread returns on failure, so it is refused here instead of being turned into
  // a thread id. The thread must have been created joinable.
  if (thread == nullptr) {
    return EINVAL;
  }
  return pthread_join(threadOf(thread), retval);
}

int exitThread(CMPI_THREAD_RETURN return_code) {
  // pthread_exit does not return, so the int result is never produced.
  pthread_exit(return_code);
}

int cancelThread(CMPI_THREAD_TYPE thread) {
  if (thread == nullptr) {
    return EINVAL;
  }
  return pthread_cancel(threadOf(thread));
}

int threadSleep(CMPIUint32 msec) {
  timespec wait;
  wait.tv_sec = static_cast<time_t>(msec / 1000);
  // 1500 ms gives 1 s and 500000000 ns. The remainder is at most 999 ms, which keeps tv_nsec below
  // one second as nanosleep requires.
  wait.tv_nsec = static_cast<long>(msec % 1000) * 1000000L;
  // When a signal interrupts it, nanosleep writes the time left into wait, so the next round
  // sleeps only the rest.
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
  return 0;
}

// threadOnce: *once is 0 before, 1 while init runs, 2 after. One lock guards
// every once word; init runs outside it, so it may itself use threadOnce.
std::mutex onceMutex;
// Shared by all once words, so a waiter may be woken for another word and has to test its own
// again.
std::condition_variable onceDone;

int threadOnce(int* once, void (*init)(void)) {
  if (once == nullptr || init == nullptr) {
    return EINVAL;
  }
  std::unique_lock<std::mutex> lock(onceMutex);
  if (*once == 0) {
    *once = 1;
    // The word is already 1 here, so other callers wait instead of running init a second time.
    // init must not call threadOnce on this same word, since it would wait for itself.
    lock.unlock();
    init();
    lock.lock();
    *once = 2;
    onceDone.notify_all();
    return 0;
  }
  // Returns at once if the word is already 2; otherwise it sleeps until the thread running init
  // has finished.
  onceDone.wait(lock, [once] { return *once == 2; });
  return 0;
}

int createThreadKey(CMPI_THREAD_KEY_TYPE* key, void (*cleanup)(void*)) {
  return key != nullptr ? pthread_key_create(key, cleanup) : EINVAL;
}

int destroyThreadKey(CMPI_THREAD_KEY_TYPE key) {
  return pthread_key_delete(key);
}

void* getThreadSpecific(CMPI_THREAD_KEY_TYPE key) {
  return pthread_getspecific(key);
}

int setThreadSpecific(CMPI_THREAD_KEY_TYPE key, void* value) {
  return pthread_setspecific(key, value);
}

// The argument is ignored and default attributes are used, so callers must not count on locking
// the mutex twice from one thread.
CMPI_MUTEX_TYPE newMutex(int) {
  auto* mutex = new pthread_mutex_t;
  if (pthread_mutex_init(mutex, nullptr) != 0) {
    delete mutex;
    return nullptr;
  }
  return mutex;
}

void destroyMutex(CMPI_MUTEX_TYPE mutex) {
  if (mutex != nullptr) {
    auto* m = static_cast<pthread_mutex_t*>(mutex);
    // The pthread object has to be destroyed before its memory is freed, and no thread may still
    // hold or wait for it.
    pthread_mutex_destroy(m);
    delete m;
  }
}

void lockMutex(CMPI_MUTEX_TYPE mutex) {
  if (mutex != nullptr) {
    pthread_mutex_lock(static_cast<pthread_mutex_t*>(mutex));
  }
}

void unlockMutex(CMPI_MUTEX_TYPE mutex) {
  if (mutex != nullptr) {
    pthread_mutex_unlock(static_cast<pthread_mutex_t*>(mutex));
  }
}

CMPI_COND_TYPE newCondition(int) {
  auto* cond = new pthread_cond_t;
  // Default attributes make CLOCK_REALTIME the clock that timedCondWait's deadline is measured
  // against.
  if (pthread_cond_init(cond, nullptr) != 0) {
    delete cond;
    return nullptr;
  }
  return cond;
}

void destroyCondition(CMPI_COND_TYPE cond) {
  if (cond != nullptr) {
    auto* c = static_cast<pthread_cond_t*>(cond);
    pthread_cond_destroy(c);
    delete c;
  }
}

// The caller must hold the mutex, and should test its condition in a loop because a wait can end
// without a signal.
int condWait(CMPI_COND_TYPE cond, CMPI_MUTEX_TYPE mutex) {
  if (cond == nullptr || mutex == nullptr) {
    return EINVAL;
  }
  return pthread_cond_wait(static_cast<pthread_cond_t*>(cond),
                           static_cast<pthread_mutex_t*>(mutex));
}

// `wait` is the absolute CLOCK_REALTIME time to give up at, as for pthreads.
int timedCondWait(CMPI_COND_TYPE cond, CMPI_MUTEX_TYPE mutex, struct timespec* wait) {
  if (cond == nullptr || mutex == nullptr || wait == nullptr) {
    return EINVAL;
  }
  // A relative time such as 5 s would be read as a moment in 1970 and time out at once. The
  // pthread code, ETIMEDOUT included, is returned as is.
  return pthread_cond_timedwait(static_cast<pthread_cond_t*>(cond),
                                static_cast<pthread_mutex_t*>(mutex), wait);
}

int signalCondition(CMPI_COND_TYPE cond) {
  return cond != nullptr ? pthread_cond_signal(static_cast<pthread_cond_t*>(cond)) : EINVAL;
}

}  // namespace

// Returned by value, so a broker can hold its own table and have entries nulled without affecting
// another. The order must match the fields of CMPIBrokerExtFT.
CMPIBrokerExtFT extensionTable(CMPIVersion version) {
  return CMPIBrokerExtFT{
      version,           resolveFileName,   newThread,        joinThread,      exitThread,
      cancelThread,      threadSleep,       threadOnce,       createThreadKey, destroyThreadKey,
      getThreadSpecific, setThreadSpecific, newMutex,         destroyMutex,    lockMutex,
      unlockMutex,       newCondition,      destroyCondition, condWait,        timedCondWait,
      signalCondition,
  };
}

}  // namespace cimom::detail
