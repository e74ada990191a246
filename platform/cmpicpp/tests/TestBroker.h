// Test support: a test object manager broker and raw CMPI helpers for the tests.
//
// BrokerTest owns a cimom::Broker and opens a CallScope for the test body, as a
// CIMOM does for one request; whatever the test makes through the broker without
// cloning dies with that scope.
#pragma once

#include "CmpiCpp/CmpiCpp.h"

#include <cimom/Broker.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace cmpicpp_test {

class BrokerTest : public ::testing::Test {
 protected:
  BrokerTest() : _scope(std::make_unique<cimom::CallScope>()) {}
  explicit BrokerTest(const cimom::Broker::Options& options)
      : _cimom(options), _scope(std::make_unique<cimom::CallScope>()) {}

  // Ends the test's request scope (to show what survives it) and opens a new one.
  void endRequest() {
    _scope.reset();
    _scope = std::make_unique<cimom::CallScope>();
  }

  const CMPIBroker* raw() const { return _cimom.cmpi(); }

  // A path made the way the CIMOM hands one in: broker-made, owned by the scope.
  const CMPIObjectPath* rawPath(const char* ns, const char* cls) const {
    return raw()->eft->newObjectPath(raw(), ns, cls, nullptr);
  }

  cimom::Broker _cimom;
  CmpiCpp::CmpiBroker broker{_cimom.cmpi()};

 private:
  std::unique_ptr<cimom::CallScope> _scope;
};

// The text of a CMPIString, "" for null.
inline std::string textOf(const CMPIString* s) {
  if (s == nullptr) return "";
  const char* chars = s->ft->getCharPtr(s, nullptr);
  return chars != nullptr ? chars : "";
}

}  // namespace cmpicpp_test
