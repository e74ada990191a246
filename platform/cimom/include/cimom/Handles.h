// Owning handles for CMPI encapsulated objects.
//
// A handle owns one CMPI object (a clone, or one made with no CallScope
// active) and releases it through the object's own function table. Objects
// that belong to a CallScope must never be put into a handle.
#pragma once

#include <cmpidt.h>
#include <cmpift.h>

#include <memory>

namespace cimom {

template <typename T>
struct CmpiReleaser {
  void operator()(T* object) const {
    if (object) object->ft->release(object);
  }
};

using PathPtr = std::unique_ptr<CMPIObjectPath, CmpiReleaser<CMPIObjectPath>>;
using InstancePtr = std::unique_ptr<CMPIInstance, CmpiReleaser<CMPIInstance>>;
using ArgsPtr = std::unique_ptr<CMPIArgs, CmpiReleaser<CMPIArgs>>;
using ContextPtr = std::unique_ptr<CMPIContext, CmpiReleaser<CMPIContext>>;
using ResultPtr = std::unique_ptr<CMPIResult, CmpiReleaser<CMPIResult>>;

// Owned clones of borrowed objects (null stays null).
inline PathPtr clonePath(const CMPIObjectPath* op) {
  return PathPtr(op ? op->ft->clone(op, nullptr) : nullptr);
}
inline InstancePtr cloneInstance(const CMPIInstance* inst) {
  return InstancePtr(inst ? inst->ft->clone(inst, nullptr) : nullptr);
}
inline ArgsPtr cloneArgs(const CMPIArgs* args) {
  return ArgsPtr(args ? args->ft->clone(args, nullptr) : nullptr);
}

}  // namespace cimom
