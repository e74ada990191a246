// Test helpers: a test object manager for one test, and result objects that keep what a
// provider returns.
//
// CimomTest owns a cimom::Broker, installs it with ZELUtil::setBroker for the test, keeps a
// CallScope open for the test body (as the CIMOM does around one request) and gives a
// request context. Up-calls go to whatever Upcalls object the test installs.
#pragma once

#include "ZEL/ZELUtil.h"

#include "CmpiCpp/CmpiCpp.h"

#include <cimom/Broker.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zeltest {

class CimomTest : public ::testing::Test {
 protected:
  CimomTest() : _scope(std::make_unique<cimom::CallScope>()), _context(cimom.newContext()) {}
  explicit CimomTest(const cimom::Broker::Options& options)
      : cimom(options),
        _scope(std::make_unique<cimom::CallScope>()),
        _context(cimom.newContext()) {}

  ~CimomTest() override {
    _context->ft->release(_context);
    ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker());
  }

  void SetUp() override { ZEL::ZELUtil::setBroker(broker); }

  CmpiCpp::CmpiContext context() const { return CmpiCpp::CmpiContext(_context); }

  CmpiCpp::CmpiObjectPath path(const std::string& ns, const std::string& className) const {
    return CmpiCpp::makeCmpiObjectPath(broker, ns, className);
  }

  cimom::Broker cimom;
  CmpiCpp::CmpiBroker broker{cimom.cmpi()};

 private:
  std::unique_ptr<cimom::CallScope> _scope;
  CMPIContext* _context;
};

// Keeps the paths a names operation returns.
class PathCollector : public CmpiCpp::CmpiObjectPathResult {
 public:
  void returnObjectPath(const CmpiCpp::CmpiObjectPath& path) override { paths.push_back(path); }
  std::vector<CmpiCpp::CmpiObjectPath> paths;
};

// Keeps the instances an instance operation returns.
class InstanceCollector : public CmpiCpp::CmpiInstanceResult {
 public:
  void returnInstance(const CmpiCpp::CmpiInstance& instance) override {
    instances.push_back(instance);
  }
  std::vector<CmpiCpp::CmpiInstance> instances;
};

// Keeps the return values of a method.
class MethodResultCollector : public CmpiCpp::CmpiMethodResult {
 public:
  void returnData(int rc) override { values.push_back(rc); }
  std::vector<int> values;
};

// The property names of an instance, in order.
inline std::vector<std::string> propertyNames(const CmpiCpp::CmpiInstance& instance) {
  std::vector<std::string> names;
  for (unsigned i = 0; i < instance.getPropertyCount(); ++i) {
    names.push_back(instance.getPropertyAt(i).first.str());
  }
  return names;
}

}  // namespace zeltest
