/*
 * Tracks the broker's objects and disposes of them when the arena that holds them ends. Each
 * thread keeps a stack of open arenas; adoptTracked links a new object into the top one, and
 * releaseTracked unlinks it before disposing of it. Marks are heap arenas owned by the stack,
 * while a scope's arena lives inside its CallScope, so the code that unwinds the stack deletes
 * marks only. The links of an arena are guarded by its mutex, and the stack needs none because it
 * is thread-local.
 */
#include "Arena.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "cimom/Broker.h"

namespace cimom::detail {

namespace {

// A plain tally that orders no other memory access, so relaxed operations are enough.
std::atomic<size_t> liveObjects{0};

// The calling thread's open arenas, innermost last. Marks never released are
// ended when the thread ends; scope arenas belong to their CallScope.
class ThreadArenas {
 public:
  ThreadArenas() = default;
  ThreadArenas(const ThreadArenas&) = delete;
  ThreadArenas& operator=(const ThreadArenas&) = delete;
  ~ThreadArenas() {
    // Stops at the first scope arena, which is a member of a CallScope and must not be deleted
    // from here.
    while (!_stack.empty() && _stack.back()->kind() == Arena::Kind::Mark) {
      Arena* mark = _stack.back();
      _stack.pop_back();
      delete mark;
    }
  }
  std::vector<Arena*>& stack() { return _stack; }

 private:
  std::vector<Arena*> _stack;
};

ThreadArenas& threadArenas() {
  thread_local ThreadArenas arenas;
  return arenas;
}

}  // namespace

Tracked::Tracked() {
  liveObjects.fetch_add(1, std::memory_order_relaxed);
}

Tracked::~Tracked() {
  liveObjects.fetch_sub(1, std::memory_order_relaxed);
}

Arena::~Arena() {
  // takeNewest gives up the lock before dispose() runs. A destructor may therefore release or add
  // objects in this arena without deadlocking on the non-recursive mutex, and the loop picks up
  // whatever was added.
  while (Tracked* obj = takeNewest()) {
    obj->dispose();
  }
}

Tracked* Arena::takeNewest() {
  std::lock_guard<std::mutex> lock(_mutex);
  Tracked* obj = _newest;
  if (obj != nullptr) {
    _newest = obj->_prev;
    if (_newest != nullptr) {
      _newest->_next = nullptr;
    }
    obj->_prev = nullptr;
    // Clearing the arena keeps a later releaseTracked from unlinking the object a second time.
    obj->_arena = nullptr;
    --_count;
  }
  return obj;
}

void Arena::add(Tracked* obj) {
  std::lock_guard<std::mutex> lock(_mutex);
  obj->_arena = this;
  obj->_prev = _newest;
  obj->_next = nullptr;
  if (_newest != nullptr) {
    _newest->_next = obj;
  }
  _newest = obj;
  ++_count;
}

void Arena::remove(Tracked* obj) {
  std::lock_guard<std::mutex> lock(_mutex);
  if (obj->_prev != nullptr) {
    obj->_prev->_next = obj->_next;
  }
  if (obj->_next != nullptr) {
    obj->_next->_prev = obj->_prev;
  } else {
    // No newer neighbour means that the object was the newest, so the head moves back to its
    // predecessor.
    _newest = obj->_prev;
  }
  obj->_prev = nullptr;
  obj->_next = nullptr;
  obj->_arena = nullptr;
  --_count;
}

size_t Arena::size() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _count;
}

void adoptTracked(Tracked* obj) {
  std::vector<Arena*>& stack = threadArenas().stack();
  if (!stack.empty()) {
    stack.back()->add(obj);
  }
}

void releaseTracked(Tracked* obj) {
  if (Arena* arena = obj->arena()) {
    // Unlinked first, or the arena would dispose of the object again when it ends.
    arena->remove(obj);
  }
  obj->dispose();
}

Arena* pushMark() {
  auto* mark = new Arena(Arena::Kind::Mark);
  threadArenas().stack().push_back(mark);
  return mark;
}

CMPIrc popMark(Arena* mark) {
  std::vector<Arena*>& stack = threadArenas().stack();
  auto found = std::find(stack.begin(), stack.end(), mark);
  if (mark == nullptr || found == stack.end() || mark->kind() != Arena::Kind::Mark) {
    return CMPI_RC_ERR_INVALID_PARAMETER;
  }
  bool scopeAbove = std::any_of(
      found, stack.end(), [](const Arena* arena) { return arena->kind() == Arena::Kind::Scope; });
  // Nothing has been popped yet, so a refused call leaves the stack as it was. Going on would
  // delete an arena that a CallScope owns.
  if (scopeAbove) {
    return CMPI_RC_ERR_FAILED;
  }
  while (!stack.empty()) {
    Arena* top = stack.back();
    stack.pop_back();
    delete top;
    if (top == mark) {
      break;
    }
  }
  return CMPI_RC_OK;
}

size_t liveCount() {
  return liveObjects.load(std::memory_order_relaxed);
}

}  // namespace cimom::detail

namespace cimom {

struct CallScope::Impl {
  detail::Arena arena{detail::Arena::Kind::Scope};
};

CallScope::CallScope() : _impl(std::make_unique<Impl>()) {
  detail::threadArenas().stack().push_back(&_impl->arena);
}

// Ends this scope and the marks opened within it that were never released.
// The arena leaves the thread's stack before anything is disposed of, so that
// nothing made while disposing registers in it.
CallScope::~CallScope() {
  std::vector<detail::Arena*>& stack = detail::threadArenas().stack();
  auto found = std::find(stack.begin(), stack.end(), &_impl->arena);
  // The arena is missing from the stack when the scope ends on another thread than it began on;
  // then only its own objects are disposed of.
  if (found != stack.end()) {
    std::vector<detail::Arena*> marks;
    for (auto it = found + 1; it != stack.end(); ++it) {
      // Scopes opened later and still open stay on the stack, since their own CallScope ends them.
      if ((*it)->kind() == detail::Arena::Kind::Mark) {
        marks.push_back(*it);
      }
    }
    stack.erase(std::remove_if(found, stack.end(),
                               [&](detail::Arena* arena) {
                                 return arena == &_impl->arena ||
                                        std::find(marks.begin(), marks.end(), arena) != marks.end();
                               }),
                stack.end());
    // Innermost mark first, and this scope's own arena last.
    for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
      delete *it;
    }
  }
  _impl.reset();
}

size_t CallScope::size() const {
  return _impl->arena.size();
}

}  // namespace cimom
