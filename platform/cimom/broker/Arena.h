// Ownership of what the broker makes.
//
// Every object and memory block the broker makes derives from Tracked. Each
// thread has a stack of arenas: the arenas of its open CallScopes and of the
// marks taken through the memory table. A new object is registered in the
// innermost arena of its thread (adopt) and disposed of when that arena ends,
// unless it is released earlier (releaseTracked deregisters it first). Objects
// made while no arena is open, and all clones, are never registered: whoever
// holds them releases them.
#pragma once

#include <cmpidt.h>

#include <cstddef>
#include <mutex>

namespace cimom::detail {

class Arena;

class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();
  // Frees the object for real (delete), so that a handle kept past its release
  // is a use-after-free that AddressSanitizer reports.
  virtual void dispose() { delete this; }
  Arena* arena() const { return _arena; }

 private:
  friend class Arena;
  Arena* _arena = nullptr;
  Tracked* _prev = nullptr;
  Tracked* _next = nullptr;
};

class Arena {
 public:
  enum class Kind { Scope, Mark };
  explicit Arena(Kind kind) : _kind(kind) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  // Disposes of everything still registered, newest first.
  ~Arena();

  Kind kind() const { return _kind; }
  void add(Tracked* obj);
  void remove(Tracked* obj);
  size_t size() const;

 private:
  Tracked* takeNewest();

  const Kind _kind;
  mutable std::mutex _mutex;  // an object may be released on another thread
  Tracked* _newest = nullptr;
  size_t _count = 0;
};

// Registers `obj` in the innermost arena of the calling thread, if there is one.
void adoptTracked(Tracked* obj);

// Registers the object in the calling thread's innermost arena and returns its
// CMPI face: how every entry that creates an object hands it out.
template <class Obj>
auto* adopt(Obj* obj) {
  adoptTracked(obj);
  return &obj->cmpi;
}

// Deregisters `obj` from its arena (if any) and disposes of it.
void releaseTracked(Tracked* obj);

// The memory table's mark: opens an arena on the calling thread.
Arena* pushMark();
// Ends a mark and every mark opened after it on this thread. Fails with
// CMPI_RC_ERR_INVALID_PARAMETER for a mark this thread does not hold, and with
// CMPI_RC_ERR_FAILED when a CallScope was opened after the mark and is still open.
CMPIrc popMark(Arena* mark);

// Number of broker objects and memory blocks alive in the process.
size_t liveCount();

}  // namespace cimom::detail
