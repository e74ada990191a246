// CMPIObjectPath of the broker: namespace, host, class name and keys in the
// order they were added. Key values carry the state CMPI_keyValue.
//
// A path and its clones share one body of data until one of them is changed
// (copy on write), so a clone, and a reference key holding one, costs a handle
// rather than a copy of every key. A path changed while shared takes its own copy
// first and keeps the body it leaves alive for as long as it lives itself, so that
// what was read through it stays valid, as with a path never shared. The count of
// sharers is atomic: clones of one path may live on different threads.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Object.h"
#include "Value.h"

namespace cimom::detail {

struct PathData {
  std::string nameSpace;
  std::string host;
  std::string className;
  NamedValues keys;
};

// The data of one path handle: a body shared with the handle's clones.
class SharedPath {
 public:
  explicit SharedPath(PathData data);
  // Shares the body of `other` (not the bodies `other` keeps alive).
  SharedPath(const SharedPath& other);
  SharedPath(SharedPath&& other) noexcept;
  SharedPath& operator=(const SharedPath&) = delete;
  ~SharedPath();

  const PathData& read() const { return _body->data; }
  // The data to change: this handle's own body, copied first when another shares it.
  PathData& write();

 private:
  struct Body {
    explicit Body(PathData d) : data(std::move(d)) {}
    std::atomic<unsigned long> sharers{1};
    PathData data;
  };
  static void leave(Body* body);

  Body* _body;
  // The bodies this handle read before it took its own copy; null while there are none, which
  // keeps the many handles that are never changed small.
  std::unique_ptr<std::vector<Body*>> _left;
};

extern const CMPIObjectPathFT kObjectPathFT;
using ObjectPathObj = Object<CMPIObjectPath, CMPIObjectPathFT, &kObjectPathFT, SharedPath>;

// A path owned by the caller (as a clone is).
CMPIObjectPath* makeObjectPath(PathData data);
// A path registered in the calling thread's innermost scope.
CMPIObjectPath* newObjectPath(PathData data);
// Adds or replaces a key. A key must have a value (CMPI_RC_ERR_INVALID_PARAMETER)
// of a scalar type a key may have (CMPI_RC_ERR_INVALID_DATA_TYPE otherwise).
CMPIrc addPathKey(PathData& path, const char* name, const CMPIValue* value, CMPIType type);

}  // namespace cimom::detail
