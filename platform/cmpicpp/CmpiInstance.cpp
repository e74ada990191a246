// CmpiInstance: a shared handle of one CMPIInstance.
#include "CmpiCpp/CmpiInstance.h"

#include "CmpiCpp/CmpiCall.h"

#include <memory>

namespace CmpiCpp {

// A null pointer gives a null handle, not an error; the exception comes when the handle is first
// used, from object().
CmpiInstance CmpiInstance::borrow(const CMPIInstance* instance) {
  if (instance == nullptr) return CmpiInstance();
  // Never written: a change first replaces it by an owned clone.
  return CmpiInstance(std::make_shared<Shared>(const_cast<CMPIInstance*>(instance), false));
}

// The handle takes over the instance, marked by true, so the caller must not release it
// afterwards.
CmpiInstance CmpiInstance::adopt(CMPIInstance* instance) {
  if (instance == nullptr) return CmpiInstance();
  return CmpiInstance(std::make_shared<Shared>(instance, true));
}

const CMPIInstance* CmpiInstance::object() const {
  if (isNull()) throw CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, "null instance handle");
  return _shared->object;
}

void CmpiInstance::set(const CmpiName& name, const detail::TypedValue& value) const {
  // Called for its check alone: it throws on a null handle before _shared is dereferenced below.
  object();
  if (name.empty()) throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "property without a name");
  // A borrowed instance is replaced by an owned clone at this point, so the change does not reach
  // the caller's object. The replacement happens inside the shared state, which is why this method
  // can be const.
  CMPIInstance* instance = _shared->writable();
  detail::check(detail::call(instance, &CMPIInstanceFT::setProperty, "CMPIInstanceFT.setProperty",
                             name.c_str(), value.argument(), value.type));
}

// An absent property throws, whereas a property that exists with a null value is returned, and its
// isNull() is true.
CmpiData CmpiInstance::getProperty(const CmpiName& name) const {
  CMPIStatus rc = detail::okStatus();
  const CMPIData data = detail::call(object(), &CMPIInstanceFT::getProperty,
                                     "CMPIInstanceFT.getProperty", name.c_str(), &rc);
  detail::check(rc);
  // A call may succeed and still flag the property as missing in the data's state, so the status
  // alone is not enough.
  if (data.state & CMPI_notFound) {
    throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY, "no property " + name.str());
  }
  return CmpiData(data);
}

unsigned CmpiInstance::getPropertyCount() const {
  CMPIStatus rc = detail::okStatus();
  const CMPICount count = detail::call(object(), &CMPIInstanceFT::getPropertyCount,
                                       "CMPIInstanceFT.getPropertyCount", &rc);
  detail::check(rc);
  return count;
}

// Indexes run from 0 to getPropertyCount() - 1. The call returns the value and writes the name
// through the pointer, so the name may be read only once the status has been checked.
std::pair<CmpiName, CmpiData> CmpiInstance::getPropertyAt(unsigned index) const {
  CMPIStatus rc = detail::okStatus();
  CMPIString* name = nullptr;
  const CMPIData data = detail::call(object(), &CMPIInstanceFT::getPropertyAt,
                                     "CMPIInstanceFT.getPropertyAt", index, &name, &rc);
  detail::check(rc);
  return {CmpiName(detail::text(name)), CmpiData(data)};
}

namespace {
// The instance's own path: not to be released (it may be internal to the instance).
const CMPIObjectPath* instancePath(const CMPIInstance* instance) {
  CMPIStatus rc = detail::okStatus();
  const CMPIObjectPath* path =
      detail::call(instance, &CMPIInstanceFT::getObjectPath, "CMPIInstanceFT.getObjectPath", &rc);
  detail::check(rc);
  // Both callers use the path at once, so a null that came with a good status is turned into an
  // exception here.
  if (path == nullptr) throw CmpiStatus(CMPI_RC_ERR_FAILED, "instance without a path");
  return path;
}
}  // namespace

CmpiName CmpiInstance::getClassName() const {
  // Borrowing is enough, since the path is needed just until the class name has been read.
  return CmpiObjectPath::borrow(instancePath(object())).getClassName();
}

CmpiObjectPath CmpiInstance::getPath() const {
  // The path may be part of the instance, so it is cloned; the returned handle owns its copy and
  // stays valid after the instance is gone.
  return CmpiObjectPath::adopt(detail::clone(instancePath(object())));
}

// The status is checked before the pointer, so the broker's own error is the one reported. The new
// instance then goes through takeOwnership() because the returned handle owns it.
CmpiInstance makeCmpiInstance(const CmpiBroker& broker, const CmpiObjectPath& path) {
  if (path.empty()) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "an instance needs a non-empty path");
  }
  CMPIStatus rc = detail::okStatus();
  CMPIInstance* made = broker.call(&CMPIBrokerEncFT::newInstance, "newInstance", path.get(), &rc);
  detail::check(rc);
  if (made == nullptr) throw CmpiStatus(CMPI_RC_ERR_FAILED, "newInstance returned no instance");
  return CmpiInstance::adopt(detail::takeOwnership(made));
}

}  // namespace CmpiCpp
