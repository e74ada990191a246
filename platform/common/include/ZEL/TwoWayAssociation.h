// TwoWayAssociation: the shape every two-way storage association shares.
//
// An association joins two CIM objects under one association class. Each end
// is either an element instance of the same collection (not owned; its path
// is asked anew at each use) or a path the association owns (the host
// computer system, copied at construction and handed out unchanged). The
// object path and the instance carry the two ends as reference keys, key 1
// before key 2; a class says only its class name, which end fills key 1 and
// the two key names, and may add extra properties. Path and instance keys
// come from one key list of the two ends (keys()); the path built from it is
// kept (KeyedPath). While both ends hand back the very clones the kept path was
// built from, or paths equal to them (ReferenceStamp::ofValues), the kept path is
// handed out without a key list; the path is built again only when an end's path
// changed, and no copy of the key list is kept beside it. Construction
// logs "cxtor()", destruction "dxtor()"; a traced class also logs each request
// ("getPath()", "getInstance()", "getAssociatedPath()") at info level. Only the
// kept paths change after construction; no lock of its own: the owner's lock
// guards every call, the ends are only read.
#pragma once

#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "ZEL/CmpiManagedInstanceAssociation.h"
#include "ZEL/KeyList.h"
#include "ZEL/KeyedPath.h"
#include "ZEL/ReferenceStamp.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZEL {

// One end of an association: an element instance, or an owned path.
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

class TwoWayAssociation : public CmpiManagedInstanceAssociation {
 public:
  // What distinguishes one association class from another.
  struct Shape {
    const char* className;
    const char* key1;     // filled by the end given as `key1End`
    const char* key2;     // filled by the other end
    bool traced = false;  // logs its requests
  };

  ~TwoWayAssociation() override;

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;
  CmpiCpp::CmpiName getClassName() override;
  // The other end's path when `path` names one end (key 1 tried first), else
  // the empty path.
  CmpiCpp::CmpiObjectPath getAssociatedPath(const CmpiCpp::CmpiObjectPath& path) override;

 protected:
  // The ends are taken over; `key1End` fills key 1, `key2End` key 2.
  TwoWayAssociation(Logger& logger, const std::string& nameSpace, const Shape& shape,
                    AssociationEnd key1End, AssociationEnd key2End);

  // Properties a class adds after the two keys; none by default.
  virtual void addExtraProperties(CmpiCpp::CmpiInstance& instance);

 private:
  // Both ends' current paths, key 1 first.
  struct EndPaths {
    CmpiCpp::CmpiObjectPath key1;
    CmpiCpp::CmpiObjectPath key2;
  };
  EndPaths endPaths() const;
  // Key 1 and key 2 of `ends`.
  KeyList keys(const EndPaths& ends) const;
  // The stamp of `ends` for the kept path: it moves only when an end's path changed.
  std::uint64_t stampOf(const EndPaths& ends);
  void trace(const char* line) const;

  const Shape _shape;
  std::string _namespace;
  Logger _logger;
  AssociationEnd _key1End;
  AssociationEnd _key2End;
  ReferenceStamp _ends;
  KeyedPath _path;
};

}  // namespace ZEL
