/*
 * Holds an instance's path, properties and optional filter behind its function table. Reads
 * resolve the handle, apply the filter and then look the property up; writes copy the value first
 * and store it only if the filter lets the name through. Setting a filter deletes nothing, so
 * hidden properties show again once it is lifted. Building the object path bypasses the filter, so
 * a hidden property can still supply a key.
 */
#include "Instance.h"

#include <utility>

#include "NamedEntries.h"
#include "String.h"

namespace cimom::detail {

// With a filter on and no names kept, every property is hidden.
bool InstanceData::visible(const char* name) const {
  if (!filtered) {
    return true;
  }
  for (const std::string& kept : shown) {
    if (sameName(kept.c_str(), name)) {
      return true;
    }
  }
  return false;
}

// The pointers lead into properties, so the result must be used before that container is changed.
std::vector<const NamedValues::Entry*> InstanceData::visibleProperties() const {
  std::vector<const NamedValues::Entry*> result;
  for (const NamedValues::Entry& entry : properties.entries()) {
    if (visible(entry.name.c_str())) {
      result.push_back(&entry);
    }
  }
  return result;
}

namespace {

CMPIData getProperty(const CMPIInstance* inst, const char* name, CMPIStatus* rc) {
  InstanceObj* obj = InstanceObj::of(inst);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return badData();
  }
  // A null name skips the filter, which needs a real string, and is left for lookupNamed to reject
  // as an invalid parameter. A hidden property gets the same answer as a missing one.
  if (name != nullptr && !obj->data.visible(name)) {
    setStatus(rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);
    return notFoundData();
  }
  return lookupNamed(obj->data.properties, name, CMPI_RC_ERR_NO_SUCH_PROPERTY, rc);
}

CMPIData getPropertyAt(const CMPIInstance* inst, CMPICount index, CMPIString** name,
                       CMPIStatus* rc) {
  InstanceObj* obj = InstanceObj::of(inst);
  if (obj == nullptr) {
    if (name != nullptr) {
      *name = nullptr;
    }
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return badData();
  }
  if (!obj->data.filtered) {
    return lookupNamedAt(obj->data.properties, index, name, rc);
  }
  // Indexes count visible properties only. With A, B and C stored and a filter keeping A and C,
  // index 1 is C and index 2 is past the end.
  const std::vector<const NamedValues::Entry*> shown = obj->data.visibleProperties();
  if (index >= shown.size()) {
    if (name != nullptr) {
      *name = nullptr;
    }
    setStatus(rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);
    return notFoundData();
  }
  if (name != nullptr) {
    *name = newString(shown[index]->name);
  }
  setStatus(rc, CMPI_RC_OK);
  return shown[index]->value.data();
}

CMPICount getPropertyCount(const CMPIInstance* inst, CMPIStatus* rc) {
  InstanceObj* obj = InstanceObj::of(inst);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return 0;
  }
  setStatus(rc, CMPI_RC_OK);
  // Counts through the same filter as getPropertyAt, so each index below this count is valid
  // there.
  return static_cast<CMPICount>(obj->data.visibleProperties().size());
}

// The origin is accepted and not kept (see NamedValues::Entry).
CMPIStatus setPropertyWithOrigin(const CMPIInstance* inst, const char* name, const CMPIValue* value,
                                 CMPIType type, const char* /*origin*/) {
  InstanceObj* obj = InstanceObj::of(inst);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  if (!validName(name)) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  Value copy;
  // The value is converted before the filter is consulted, so a bad value is reported even for a
  // hidden property, while a good one is dropped with CMPI_RC_OK.
  const CMPIrc rc = Value::from(value, type, &copy);
  if (rc != CMPI_RC_OK) {
    return makeStatus(rc);
  }
  if (obj->data.visible(name)) {  // a filtered-out property is dropped
    obj->data.properties.set(name, std::move(copy));
  }
  return makeStatus(CMPI_RC_OK);
}

CMPIStatus setProperty(const CMPIInstance* inst, const char* name, const CMPIValue* value,
                       CMPIType type) {
  return setPropertyWithOrigin(inst, name, value, type, nullptr);
}

// The instance's path with each key valued as the instance's property of that
// name, where there is one that can be a key.
CMPIObjectPath* getObjectPath(const CMPIInstance* inst, CMPIStatus* rc) {
  InstanceObj* obj = InstanceObj::of(inst);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return nullptr;
  }
  PathData path = obj->data.path;
  // The loop walks the stored path's keys while the changes go into the copy, so setting a key
  // does not disturb the iteration.
  for (const NamedValues::Entry& key : obj->data.path.keys.entries()) {
    const NamedValues::Entry* property = obj->data.properties.find(key.name.c_str());
    // A key without a usable property keeps the value it already had in the path.
    if (property == nullptr || property->value.isNull() || !isKeyType(property->value.type())) {
      continue;
    }
    Value value = property->value;
    // Only this copy is marked as a key value; the property itself keeps its state.
    value.setState(CMPI_keyValue);
    path.keys.set(key.name.c_str(), std::move(value));
  }
  setStatus(rc, CMPI_RC_OK);
  return newObjectPath(std::move(path));
}

CMPIStatus setPropertyFilter(CMPIInstance* inst, const char** propertyList, const char** keys) {
  InstanceObj* obj = InstanceObj::of(inst);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  // Each call replaces the former filter. A null propertyList lifts it and ignores keys; the list
  // {"A"} with keys {"K"} keeps A and K. Both lists end at a null pointer.
  obj->data.shown.clear();
  obj->data.filtered = propertyList != nullptr;
  if (propertyList != nullptr) {
    for (const char** name = propertyList; *name != nullptr; ++name) {
      obj->data.shown.emplace_back(*name);
    }
    for (const char** name = keys; name != nullptr && *name != nullptr; ++name) {
      obj->data.shown.emplace_back(*name);
    }
  }
  return makeStatus(CMPI_RC_OK);
}

CMPIStatus setObjectPath(CMPIInstance* inst, const CMPIObjectPath* op) {
  InstanceObj* obj = InstanceObj::of(inst);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  ObjectPathObj* path = ObjectPathObj::of(op);
  // A bad path is an invalid parameter, since the invalid-handle code stands for the instance
  // itself. Only the path is replaced; properties and filter stay.
  if (path == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  obj->data.path = path->data.read();
  return makeStatus(CMPI_RC_OK);
}

}  // namespace

// Positional, in the field order of CMPIInstanceFT.
const CMPIInstanceFT kInstanceFT = {
    kFtVersion,
    releaseEntry<InstanceObj, CMPIInstance>,
    cloneEntry<InstanceObj, CMPIInstance>,
    getProperty,
    getPropertyAt,
    getPropertyCount,
    setProperty,
    getObjectPath,
    setPropertyFilter,
    setObjectPath,
    setPropertyWithOrigin,
};

CMPIInstance* newInstance(PathData path) {
  InstanceData data;
  data.path = std::move(path);
  return adopt(new InstanceObj(std::move(data)));
}

}  // namespace cimom::detail
