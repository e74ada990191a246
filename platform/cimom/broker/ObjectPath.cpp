/*
 * Implements the function table through which callers read and change an object path, plus the
 * copy-on-write storage behind it. Each table entry first turns the handle into its Object with
 * `of`, then reaches the data through SharedPath: getters use `read()`, which leaves the body
 * shared, and setters use `write()`, which gives the handle a body of its own before the change.
 * Cloning therefore only raises a count, and bodies left behind by a write are dropped when the
 * handle is destroyed. The qualifier entries hold no data and only report why they cannot answer.
 */
#include "ObjectPath.h"

#include <memory>
#include <utility>

#include "NamedEntries.h"
#include "String.h"
#include "Text.h"

namespace cimom::detail {

namespace {

// Reads one of the path's texts into a new string.
CMPIString* getText(const CMPIObjectPath* op, std::string PathData::*field, CMPIStatus* rc) {
  ObjectPathObj* obj = ObjectPathObj::of(op);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return nullptr;
  }
  setStatus(rc, CMPI_RC_OK);
  // The pointer to member picks the text, and `read()` keeps a getter from splitting a body that
  // clones still share.
  return newString(obj->data.read().*field);
}

// Both checks come before `write()`, so a refused call neither copies a shared body nor changes
// the text. An empty text is accepted, and pathText then leaves out a host or namespace part.
CMPIStatus setText(CMPIObjectPath* op, std::string PathData::*field, const char* text) {
  ObjectPathObj* obj = ObjectPathObj::of(op);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  if (text == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  obj->data.write().*field = text;
  return makeStatus(CMPI_RC_OK);
}

CMPIStatus setNameSpace(CMPIObjectPath* op, const char* ns) {
  return setText(op, &PathData::nameSpace, ns);
}

CMPIString* getNameSpace(const CMPIObjectPath* op, CMPIStatus* rc) {
  return getText(op, &PathData::nameSpace, rc);
}

CMPIStatus setHostname(CMPIObjectPath* op, const char* hn) {
  return setText(op, &PathData::host, hn);
}

CMPIString* getHostname(const CMPIObjectPath* op, CMPIStatus* rc) {
  return getText(op, &PathData::host, rc);
}

CMPIStatus setClassName(CMPIObjectPath* op, const char* cn) {
  return setText(op, &PathData::className, cn);
}

CMPIString* getClassName(const CMPIObjectPath* op, CMPIStatus* rc) {
  return getText(op, &PathData::className, rc);
}

CMPIStatus addKey(CMPIObjectPath* op, const char* name, const CMPIValue* value, CMPIType type) {
  ObjectPathObj* obj = ObjectPathObj::of(op);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  // The key goes into this handle's own body, so clones made earlier keep their old set of keys.
  return makeStatus(addPathKey(obj->data.write(), name, value, type));
}

CMPIData getKey(const CMPIObjectPath* op, const char* name, CMPIStatus* rc) {
  ObjectPathObj* obj = ObjectPathObj::of(op);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return badData();
  }
  return lookupNamed(obj->data.read().keys, name, CMPI_RC_ERR_NOT_FOUND, rc);
}

CMPIData getKeyAt(const CMPIObjectPath* op, CMPICount index, CMPIString** name, CMPIStatus* rc) {
  ObjectPathObj* obj = ObjectPathObj::of(op);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return badData();
  }
  return lookupNamedAt(obj->data.read().keys, index, name, rc);
}

CMPICount getKeyCount(const CMPIObjectPath* op, CMPIStatus* rc) {
  ObjectPathObj* obj = ObjectPathObj::of(op);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return 0;
  }
  setStatus(rc, CMPI_RC_OK);
  return static_cast<CMPICount>(obj->data.read().keys.size());
}

// A bad target is reported as an invalid handle, a bad source as an invalid parameter. The source
// must be a path of this broker, since its PathData is read directly and not through its function
// table.
CMPIStatus setNameSpaceFromObjectPath(CMPIObjectPath* op, const CMPIObjectPath* src) {
  ObjectPathObj* obj = ObjectPathObj::of(op);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  ObjectPathObj* from = ObjectPathObj::of(src);
  if (from == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  obj->data.write().nameSpace = from->data.read().nameSpace;
  return makeStatus(CMPI_RC_OK);
}

CMPIStatus setHostAndNameSpaceFromObjectPath(CMPIObjectPath* op, const CMPIObjectPath* src) {
  ObjectPathObj* obj = ObjectPathObj::of(op);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  ObjectPathObj* from = ObjectPathObj::of(src);
  if (from == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  // One `write()` serves both assignments. The source may share the body with the target or be the
  // target itself: the body it reads stays alive either way.
  PathData& data = obj->data.write();
  data.nameSpace = from->data.read().nameSpace;
  data.host = from->data.read().host;
  return makeStatus(CMPI_RC_OK);
}

// There is no class repository, hence no qualifiers.
CMPIData noQualifier(const CMPIObjectPath* op, CMPIStatus* rc) {
  // The handle is checked even though no answer is possible, so a bad handle is told apart from an
  // unsupported call.
  setStatus(rc, ObjectPathObj::of(op) == nullptr ? CMPI_RC_ERR_INVALID_HANDLE
                                                 : CMPI_RC_ERR_NOT_SUPPORTED);
  return badData();
}

CMPIData getClassQualifier(const CMPIObjectPath* op, const char*, CMPIStatus* rc) {
  return noQualifier(op, rc);
}

CMPIData getPropertyQualifier(const CMPIObjectPath* op, const char*, const char*, CMPIStatus* rc) {
  return noQualifier(op, rc);
}

CMPIData getMethodQualifier(const CMPIObjectPath* op, const char*, const char*, CMPIStatus* rc) {
  return noQualifier(op, rc);
}

CMPIData getParameterQualifier(const CMPIObjectPath* op, const char*, const char*, const char*,
                               CMPIStatus* rc) {
  return noQualifier(op, rc);
}

CMPIString* toString(const CMPIObjectPath* op, CMPIStatus* rc) {
  ObjectPathObj* obj = ObjectPathObj::of(op);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return nullptr;
  }
  setStatus(rc, CMPI_RC_OK);
  return newString(pathText(obj->data.read()));
}

}  // namespace

// Entries are matched by position, so their order must follow CMPIObjectPathFT. The address of
// this table is also what `ObjectPathObj::of` compares to recognise a path of this broker.
const CMPIObjectPathFT kObjectPathFT = {
    kFtVersion,
    releaseEntry<ObjectPathObj, CMPIObjectPath>,
    cloneEntry<ObjectPathObj, CMPIObjectPath>,
    setNameSpace,
    getNameSpace,
    setHostname,
    getHostname,
    setClassName,
    getClassName,
    addKey,
    getKey,
    getKeyAt,
    getKeyCount,
    setNameSpaceFromObjectPath,
    setHostAndNameSpaceFromObjectPath,
    getClassQualifier,
    getPropertyQualifier,
    getMethodQualifier,
    getParameterQualifier,
    toString,
};

// A new Body starts with a count of one, which is the share of this handle.
SharedPath::SharedPath(PathData data) : _body(new Body(std::move(data))) {}

// Relaxed order is enough here: `other` holds a share during the copy, so the count cannot reach
// zero meanwhile. `_left` starts null because the kept bodies matter only to readers of `other`.
SharedPath::SharedPath(const SharedPath& other) : _body(other._body) {
  _body->sharers.fetch_add(1, std::memory_order_relaxed);
}

// Both shares move without touching a count. The source is left with a null `_body`, so it may
// only be destroyed: `read()` and `write()` would dereference null.
SharedPath::SharedPath(SharedPath&& other) noexcept
    : _body(other._body), _left(std::move(other._left)) {
  other._body = nullptr;
}

// The null test covers a handle that was moved from. Each body in `_left` still counts this handle
// as a sharer, so it has to be left just like the current one.
SharedPath::~SharedPath() {
  if (_body != nullptr) {
    leave(_body);
  }
  if (_left != nullptr) {
    for (Body* body : *_left) {
      leave(body);
    }
  }
}

// With a path A and one clone B the count is 2. A's first write copies the body, moves A to the
// copy with count 1 and keeps the old body in `_left`, still at 2. B's first write then copies
// too, and the old body goes when both handles are gone.
PathData& SharedPath::write() {
  // Acquire pairs with the release in leave(): once the other sharers are gone, their
  // reads of the body happened before this handle writes it.
  if (_body->sharers.load(std::memory_order_acquire) != 1) {
    // The unique_ptr owns the copy until the old body has its place in `_left`. If an allocation
    // throws before that, the copy is freed and the handle still uses its old body.
    auto own = std::make_unique<Body>(_body->data);
    if (_left == nullptr) {
      _left = std::make_unique<std::vector<Body*>>();
    }
    _left->reserve(_left->size() + 1);
    _left->push_back(_body);  // cannot throw after the reserve
    _body = own.release();
  }
  return _body->data;
}

// Whoever takes the count from 1 to 0 deletes the body. The acquire half makes the other sharers'
// earlier accesses happen before that delete.
void SharedPath::leave(Body* body) {
  if (body->sharers.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    delete body;
  }
}

CMPIObjectPath* makeObjectPath(PathData data) {
  return &(new ObjectPathObj(SharedPath(std::move(data))))->cmpi;
}

CMPIObjectPath* newObjectPath(PathData data) {
  return adopt(new ObjectPathObj(SharedPath(std::move(data))));
}

// The checks run before the path is touched, so a failed call leaves the keys as they were. The
// value is also copied before `set` replaces an entry, so it may come from the very key being
// replaced.
CMPIrc addPathKey(PathData& path, const char* name, const CMPIValue* value, CMPIType type) {
  if (!validName(name) || value == nullptr) {
    return CMPI_RC_ERR_INVALID_PARAMETER;
  }
  if (!isKeyType(normalizedType(type))) {
    return CMPI_RC_ERR_INVALID_DATA_TYPE;
  }
  Value key;
  const CMPIrc rc = Value::from(value, type, &key);
  if (rc != CMPI_RC_OK) {
    return rc;
  }
  // A non-null `value` can still give a null key, for example a CMPI_string whose object pointer
  // is null, which `Value::from` accepts.
  if (key.isNull()) {
    return CMPI_RC_ERR_INVALID_PARAMETER;
  }
  key.setState(CMPI_keyValue);
  path.keys.set(name, std::move(key));
  return CMPI_RC_OK;
}

}  // namespace cimom::detail
