// MPPathAssociation: the shape of the management-processor associations that hold both ends
// as object paths (all but the member-of-collection association).
//
// Keys: two reference keys, each one end's path; a class names its class, the two key names
// and which end fills the first key, so the path's keys and the instance's reference
// properties come from one list. Data: owned copies of the two paths given at construction,
// never refreshed; the ends' instances are never looked at. A class may add properties after
// the references. Logs "cxtor()", "dxtor()", "getPath()", "getInstance()". Thread safety:
// none of its own; every call is under the provider's lock.
#pragma once

#include "Logger.h"
#include "ZEL/CmpiManagedInstanceAssociation.h"
#include "ZEL/KeyList.h"

#include <string>

namespace ZEL {

class MPPathAssociation : public CmpiManagedInstanceAssociation {
 public:
  // What distinguishes one association class from another.
  struct Shape {
    const char* className;
    const char* firstKey;
    const char* secondKey;
    bool firstKeyIsEnd2;  // the first key names end 2 (and the second key end 1)
  };

  ~MPPathAssociation() override;

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;
  CmpiCpp::CmpiName getClassName() override;
  // End 2 for end 1, end 1 for end 2, else the empty path.
  CmpiCpp::CmpiObjectPath getAssociatedPath(const CmpiCpp::CmpiObjectPath& path) override;

 protected:
  MPPathAssociation(Logger& logger, const std::string& nameSpace, const Shape& shape,
                    const CmpiCpp::CmpiObjectPath& end1, const CmpiCpp::CmpiObjectPath& end2);

  // Properties after the two references; none by default.
  virtual void addExtraProperties(const CmpiCpp::CmpiInstance& instance);

 private:
  KeyList keys() const;

  const Shape _shape;
  std::string _namespace;
  Logger _logger;
  CmpiCpp::CmpiObjectPath _end1;
  CmpiCpp::CmpiObjectPath _end2;
};

}  // namespace ZEL
