// MPRecordElement: what the three classes made from one management-processor record share
// (the processor, its controller and its firmware).
//
// Keys: the class writes them once, in keys(); the object path and the instance's key
// properties both come from that list. Data: an own copy of the discovery's record, refreshed
// in place through the data source by the classes that refresh, and the processor number as
// the discovery counted it ("1" for the first record), from which every identifier is made:
// "NVT:" + class name + ":" + number. Ownership: the record copy is owned; the data source is
// the provider's and is never freed here. The logger is a copy of the provider's with ":" and
// the class name appended; construction logs "cxtor()", destruction "dxtor()", getPath
// "getPath()" and getInstance "getInstance()". Thread safety: none of its own; every call
// comes under the provider's lock.
#pragma once

#include "Logger.h"
#include "MPMRA.h"
#include "MPMRADataObject.h"
#include "MPStatusRow.h"
#include "ZEL/CmpiManagedInstance.h"
#include "ZEL/KeyList.h"

#include <string>

namespace ZEL {

class MPRecordElement : public CmpiManagedInstance {
 public:
  ~MPRecordElement() override;

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;
  CmpiCpp::CmpiName getClassName() override;

 protected:
  MPRecordElement(Logger& logger, const std::string& nameSpace, const char* className,
                  const MPMRADataObject& record, const std::string& numberText, MPMRA* dataSource);

  // The class's keys, in key order.
  virtual KeyList keys() const = 0;
  // Every property of the instance, keys included, in the class's order.
  virtual void addProperties(const CmpiCpp::CmpiInstance& instance, const KeyList& keys) = 0;

  // "NVT:" + class name + ":" + number.
  std::string identifier() const;
  // The enabled state; disabled when it cannot be read.
  int enabledState() const;
  // The status for the current NIC condition, asked of the data source now (logged).
  MPStatusRow currentStatus();
  // The product name; empty when it cannot be read.
  std::string productName() const;
  // " (Active)" or " (Inactive)" after the product name.
  std::string caption(int enabledState) const;

  const std::string& numberText() const { return _numberText; }
  const Logger& logger() const { return _logger; }
  const std::string& nameSpace() const { return _namespace; }

  MPMRADataObject _record;
  MPMRA* const _dataSource;

 private:
  const char* const _className;
  std::string _namespace;
  Logger _logger;
  std::string _numberText;
};

}  // namespace ZEL
