// BaseServerElement: what the five element classes of the base server share (computer system,
// operating system, chassis, provider software identity, system firmware): the namespace, a
// logger whose source has ":" and the class name appended, the class name, the "cxtor()" and
// "dxtor()" lines, and the rule that a property read from a record is added only when its
// getter delivered a value (addIfRead).
//
// Each class builds its keys in one KeyList list (keys()), from which both its path and
// its instance's key properties come. Owns nothing beyond its copies; no lock of its own.
#pragma once

#include "ZEL/KeyList.h"

#include "CmpiCpp/CmpiInstance.h"
#include "Logger.h"
#include "ZEL/CmpiManagedInstance.h"

#include <string>

namespace ZEL {

class BaseServerElement : public CmpiManagedInstance {
 public:
  ~BaseServerElement() override;

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiName getClassName() override;

  // Adds `name` = the value `getter` fills, when it returns 0; leaves it out otherwise.
  template <class Value, class Record>
  static void addIfRead(const CmpiCpp::CmpiInstance& instance, const char* name,
                        const Record& record, int (Record::*getter)(Value&) const) {
    Value value{};
    if ((record.*getter)(value) == 0) instance.addProperty(name, value);
  }

 protected:
  BaseServerElement(Logger& logger, const std::string& nameSpace, const char* className);

  // The class's keys, in key order, built anew for each request.
  virtual KeyList keys() = 0;
  // A new instance on the class's own path.
  CmpiCpp::CmpiInstance newInstance();

  const std::string& nameSpace() const { return _namespace; }
  const Logger& logger() const { return _logger; }

 private:
  std::string _namespace;
  Logger _logger;
  const char* _className;
};

}  // namespace ZEL
