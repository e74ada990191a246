// Helpers shared by the object manager's tests: an object manager on the test
// provider and its registration, owned paths, and typed reads of CMPI values.
#pragma once

#include "cimom/Broker.h"
#include "cimom/Handles.h"
#include "cimom/ObjectManager.h"
#include "cimom/Registration.h"
#include "cimom/Text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace cimom::test {

inline ObjectManager::Options testOptions(std::vector<RegisteredClass> registration) {
  ObjectManager::Options options;
  options.registration = std::move(registration);
  options.libraryDirs = {TEST_PROVIDER_DIR};
  return options;
}

// The test registration, with the class definitions it names.
inline ObjectManager::Options testOptions() {
  Registration registration = loadRegistration(TEST_REGISTRATION);
  ObjectManager::Options options = testOptions(std::move(registration.classes));
  options.schema = registration.schema;
  return options;
}

inline std::vector<RegisteredClass> registrationOf(const std::string& text) {
  std::istringstream in(text);
  return parseRegistration(in, "inline.reg").classes;
}

// A path owned by the test (made with no CallScope open).
inline PathPtr path(const ObjectManager& om, const std::string& text) {
  return PathPtr(parseObjectPath(om.broker(), text, true));
}

inline std::vector<std::string> pathTexts(const Reply& reply) {
  std::vector<std::string> out;
  for (const CMPIObjectPath* op : reply.paths()) out.push_back(formatObjectPath(op));
  return out;
}

inline std::vector<std::string> instancePaths(const Reply& reply) {
  std::vector<std::string> out;
  for (const CMPIInstance* inst : reply.instances()) {
    CallScope scope;
    out.push_back(formatObjectPath(inst->ft->getObjectPath(inst, nullptr)));
  }
  return out;
}

// MOF text of a property ("<missing>" when the instance has none).
inline std::string property(const CMPIInstance* inst, const char* name) {
  CMPIStatus st = {CMPI_RC_OK, nullptr};
  const CMPIData d = inst->ft->getProperty(inst, name, &st);
  if (st.rc != CMPI_RC_OK) return "<missing>";
  return formatValue(d);
}

// "TYPE VALUE" of an argument ("<missing>" when there is none).
inline std::string arg(const CMPIArgs* args, const char* name) {
  if (!args) return "<no args>";
  CMPIStatus st = {CMPI_RC_OK, nullptr};
  const CMPIData d = args->ft->getArg(args, name, &st);
  if (st.rc != CMPI_RC_OK) return "<missing>";
  return typeName(d.type) + " " + formatValue(d);
}

inline std::string returnValue(const MethodReply& reply) {
  const CMPIData* d = reply.returnValue();
  return d ? typeName(d->type) + " " + formatValue(*d) : "<none>";
}

// An object manager on the test provider, with short-hands for requests.
class TestHost : public ::testing::Test {
 protected:
  explicit TestHost(ObjectManager::Options options = testOptions()) : om(std::move(options)) {}

  PathPtr p(const std::string& text) const { return path(om, text); }

  MethodReply call(const std::string& target, const std::string& method,
                   const std::vector<std::string>& args = {}) {
    CallScope scope;
    const CMPIBroker* mb = om.broker();
    CMPIArgs* in = mb->eft->newArgs(mb, nullptr);
    for (const auto& assignment : args) {
      const TypedValue tv = parseTypedValue(mb, assignment);
      in->ft->addArg(in, tv.name.c_str(), &tv.data.value, tv.data.type);
    }
    return om.invokeMethod(parseObjectPath(mb, target), method, in);
  }

  // One value the test provider reports through TST_Widget.GetCounters.
  std::string counter(const char* name) {
    const MethodReply reply = call(kAlpha, "GetCounters");
    EXPECT_TRUE(reply.ok()) << reply.message;
    return arg(reply.out.get(), name);
  }

  static constexpr const char* kAlpha = "root/test:TST_Widget.Name=\"alpha\"";
  static constexpr const char* kBeta = "root/test:TST_Widget.Name=\"beta\"";
  static constexpr const char* kWorker = "root/test:TST_AutoStart.Name=\"worker\"";
  static constexpr const char* kIndicationClass = "root/nvt:TST_Indication";

  ObjectManager om;
};

}  // namespace cimom::test
