// BaseServerAssociation: the shape the six two-way associations of the base server share.
//
// An association joins two CIM objects under one association class. Each end is either a
// managed instance of the same collection (not owned; its path is asked anew at each use) or
// a path the association owns (copied once at construction, handed out unchanged). Path and
// instance carry the two ends as reference keys, key 1 before key 2, from one key list; a
// class says only its class name, which end fills which key, whether it traces its requests
// ("getPath()", "getInstance()", "getAssociatedPath()" at info level) and its extra
// properties. Construction logs "cxtor()", destruction "dxtor()"; nothing changes after
// construction. No lock of its own: the ends are only read.
#pragma once

#include "ZEL/KeyList.h"

#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "ZEL/CmpiManagedInstanceAssociation.h"

#include <memory>
#include <string>

namespace ZEL {

// One end of an association: a managed instance, or an owned path.
class AssociationEnd {
 public:
  explicit AssociationEnd(CmpiManagedInstance* instance) : _instance(instance) {}
  explicit AssociationEnd(const CmpiCpp::CmpiObjectPath& path)
      : _instance(nullptr), _path(new CmpiCpp::CmpiObjectPath(path)) {}

  // The end's current object path.
  CmpiCpp::CmpiObjectPath path() const { return _path ? *_path : _instance->getPath(); }

 private:
  CmpiManagedInstance* _instance;
  std::unique_ptr<CmpiCpp::CmpiObjectPath> _path;
};

class BaseServerAssociation : public CmpiManagedInstanceAssociation {
 public:
  // What distinguishes one association class from another.
  struct Shape {
    const char* className;
    const char* key1;  // filled by the end given as `key1End`
    const char* key2;  // filled by the other end
    bool traced;       // logs its requests
  };

  ~BaseServerAssociation() override;

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;
  CmpiCpp::CmpiName getClassName() override;
  // The other end's path when `path` names one end (key 1 tried first), else the empty path.
  CmpiCpp::CmpiObjectPath getAssociatedPath(const CmpiCpp::CmpiObjectPath& path) override;

 protected:
  BaseServerAssociation(Logger& logger, const std::string& nameSpace, const Shape& shape,
                        AssociationEnd key1End, AssociationEnd key2End);

  // Properties a class adds after the two references; none by default.
  virtual void addExtraProperties(const CmpiCpp::CmpiInstance& instance);

 private:
  KeyList keys() const;
  void trace(const char* line) const;

  const Shape _shape;
  std::string _namespace;
  Logger _logger;
  AssociationEnd _key1End;
  AssociationEnd _key2End;
};

}  // namespace ZEL
