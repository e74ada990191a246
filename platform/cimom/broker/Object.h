// Object: one encapsulated CMPI object of this broker, its C face (hdl, ft)
// together with the plain data behind it.
//
// `cmpi` is what callers hold; its hdl points back to the Object and its ft is
// the type's function table. Clones copy `data` into a new Object that nobody
// but the caller owns. The generic release and clone entries of every table
// live here too.
#pragma once

#include <utility>

#include "Arena.h"
#include "Common.h"

namespace cimom::detail {

template <class C, class FT, const FT* Table, class Data>
class Object final : public Tracked {
 public:
  explicit Object(Data d) : data(std::move(d)) {
    cmpi.hdl = this;
    cmpi.ft = const_cast<FT*>(Table);  // the tables are never written through
  }

  // The Object behind a handle of this broker; null for a null or foreign one.
  static Object* of(const C* handle) {
    if (handle == nullptr || handle->hdl == nullptr || handle->ft != Table) {
      return nullptr;
    }
    return static_cast<Object*>(handle->hdl);
  }

  C cmpi;
  Data data;
};

// The release entry: disposes of the object (and deregisters it from its scope).
template <class Obj, class C>
CMPIStatus releaseEntry(C* handle) {
  Obj* obj = Obj::of(handle);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  releaseTracked(obj);
  return makeStatus(CMPI_RC_OK);
}

// The clone entry: a deep copy owned by the caller, never registered in a scope.
template <class Obj, class C>
C* cloneEntry(const C* handle, CMPIStatus* rc) {
  Obj* obj = Obj::of(handle);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return nullptr;
  }
  auto* copy = new Obj(obj->data);
  setStatus(rc, CMPI_RC_OK);
  return &copy->cmpi;
}

}  // namespace cimom::detail
