// CmpiManagedInstance: the base of every CIM class the providers serve.
//
// A managed instance computes its object path and its CIM instance from its own data on every
// call; nothing is cached. The provider creates it with new and hands it to a
// CmpiManagedInstanceCollection, which owns it from then on and deletes it.
//
// What the collection relies on (and indexes by):
// - getClassName() answers the same name for the whole life of the object;
// - the namespace and the class name of getPath() never change; its keys may change with the
//   object's data (a controller named by serial number, later by location);
// - getInstance() is built on the object's own getPath().
// A hidden instance (setVisible(false)) answers no request and is deleted by the collection's
// cleanup(). The class has RTTI: callers recognise classes with dynamic_cast.
#pragma once

#include "CmpiCpp/CmpiArgs.h"
#include "CmpiCpp/CmpiContext.h"
#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiMethodResult.h"
#include "CmpiCpp/CmpiName.h"
#include "CmpiCpp/CmpiObjectPath.h"

namespace ZEL {

class CmpiManagedInstance {
 public:
  CmpiManagedInstance() = default;
  CmpiManagedInstance(const CmpiManagedInstance&) = delete;
  CmpiManagedInstance& operator=(const CmpiManagedInstance&) = delete;

  virtual ~CmpiManagedInstance();

  // The object's path, built anew on each call.
  virtual CmpiCpp::CmpiObjectPath getPath() = 0;
  // The CIM instance, built on getPath(); may throw CmpiCpp::CmpiStatus.
  virtual CmpiCpp::CmpiInstance getInstance() = 0;
  // Throws CmpiCpp::CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND) unless a class overrides it.
  virtual void invokeMethod(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiName& method,
                            const CmpiCpp::CmpiArgs& in, CmpiCpp::CmpiMethodResult& result);
  // The CIM class name, a constant of the class.
  virtual CmpiCpp::CmpiName getClassName() = 0;

  // True from construction.
  bool visible() const { return _visible; }
  void setVisible(bool visible) { _visible = visible; }

 private:
  bool _visible = true;
};

}  // namespace ZEL
