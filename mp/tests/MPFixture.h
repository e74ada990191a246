// MPFixture: the management-processor library loaded through the test object manager, on a
// hardware description written by the test.
//
// Each test names its hardware as JSON text (see the hardware samples' README); the fixture
// writes it to a file of its own, points ZEL_HARDWARE_DESCRIPTION at it, keeps the stores in a
// state directory of its own and loads the project's registration, so the object manager
// checks every answer against the class definitions. reload() unloads the libraries (the next
// request loads them again, as after a restart); the host name starts as "testhost". Log lines
// go to a file of the test's own.
#pragma once

#include "cimom/Broker.h"
#include "cimom/Handles.h"
#include "cimom/ObjectManager.h"
#include "cimom/Registration.h"
#include "cimom/Text.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace mptest {

const char kCollectionPath[] = "root/nvt:ZEL_MPCollection.InstanceID=\"NVT:ZEL_MPCollection:1\"";
const char kViewPath[] =
    "root/nvt:ZEL_MPConsolidatedStatusView.InstanceID=\"NVT:ZEL_MPConsolidatedStatusView:1\"";
const char kAutoStartPath[] = "root/nvt:ZEL_AutoStartMP.ProviderName=\"ZELMPLite\"";

// The path text of processor `n`, as the library's keys name it (no host).
inline std::string processorPath(int n) {
  return "root/nvt:ZEL_ManagementProcessor.CreationClassName=\"ZEL_ManagementProcessor\","
         "Name=\"NVT:ZEL_ManagementProcessor:" +
         std::to_string(n) + "\"";
}
inline std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
// The path of processor `n`'s membership of the collection.
inline std::string memberPath(int n) {
  return "root/nvt:ZEL_MPMemberOfCollection.Collection=" + quoted(kCollectionPath) +
         ",Member=" + quoted(processorPath(n));
}

// "TYPE NAME = VALUE" for every property of `instance`, in its order.
inline std::vector<std::string> typedLines(const CMPIInstance* instance) {
  cimom::CallScope scope;
  std::vector<std::string> lines;
  const CMPICount count = instance->ft->getPropertyCount(instance, nullptr);
  for (CMPICount i = 0; i < count; ++i) {
    CMPIString* name = nullptr;
    const CMPIData data = instance->ft->getPropertyAt(instance, i, &name, nullptr);
    lines.push_back(cimom::typeName(data.type) + " " + cimom::cmpiText(name) + " = " +
                    cimom::formatValue(data));
  }
  return lines;
}

// A hardware description with these management processors (JSON objects).
inline std::string withProcessors(const std::vector<std::string>& processors,
                                  const std::string& otherSections = std::string()) {
  std::string text = "{\"managementProcessor\": {\"processors\": [";
  for (std::size_t i = 0; i < processors.size(); ++i) text += (i ? ", " : "") + processors[i];
  text += "]}";
  if (!otherSections.empty()) text += ", " + otherSections;
  return text + "}";
}

class MPFixture : public testing::Test {
 protected:
  MPFixture()
      : _dir(testing::TempDir() + "mp-" + std::to_string(getpid()) + "-" +
             std::to_string(++serial())) {
    mkdir(_dir.c_str(), 0700);
    setenv("ZEL_LOG_FILE", logPath().c_str(), 1);
    setenv("ZEL_STATE_DIR", stateDir().c_str(), 1);
    setenv("ZEL_HOSTNAME", "testhost", 1);
    setenv("ZEL_HARDWARE_DESCRIPTION", descriptionPath().c_str(), 1);
  }
  ~MPFixture() override {
    om.reset();
    _pathBroker.reset();
    unsetenv("ZEL_HARDWARE_DESCRIPTION");
    unsetenv("ZEL_HOSTNAME");
    unsetenv("ZEL_STATE_DIR");
    unsetenv("ZEL_LOG_FILE");
    unsetenv("ZEL_HEARTBEAT_INDICATIONS");
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
    std::filesystem::remove(logPath(), ignored);
  }

  // Writes the description (write, then rename) and, the first time, makes the object
  // manager; `nullEntries` are broker entries it leaves out.
  void load(const std::string& json, const std::vector<std::string>& nullEntries = {}) {
    const std::string temporary = descriptionPath() + ".new";
    {
      std::ofstream out(temporary);
      out << json;
    }
    std::rename(temporary.c_str(), descriptionPath().c_str());
    if (!om) {
      cimom::Registration registration = cimom::loadRegistration(PROVIDER_REGISTRATION, {});
      cimom::ObjectManager::Options options;
      options.registration = std::move(registration.classes);
      options.schema = registration.schema;
      options.libraryDirs = {PROVIDER_LIBRARY_DIR};
      options.broker.nullEntries = nullEntries;
      om.reset(new cimom::ObjectManager(std::move(options)));
      // The test makes its own paths with a complete broker.
      if (!nullEntries.empty()) _pathBroker.reset(new cimom::Broker());
    }
  }
  // As after a restart of the object manager: the next request loads the library again.
  void reload() { om->unload(); }

  cimom::PathPtr path(const std::string& text) {
    return cimom::PathPtr(
        cimom::parseObjectPath(_pathBroker ? _pathBroker->cmpi() : om->broker(), text, true));
  }
  cimom::Reply enumerate(const std::string& className) {
    return om->enumerateInstances(path("root/nvt:" + className).get());
  }
  cimom::Reply get(const std::string& pathText) { return om->getInstance(path(pathText).get()); }
  // The typed lines of the instance at `pathText`.
  std::vector<std::string> got(const std::string& pathText) {
    const cimom::Reply reply = get(pathText);
    EXPECT_TRUE(reply.ok()) << pathText << ": " << reply.message;
    if (reply.instances().size() != 1) return {};
    return typedLines(reply.instances()[0]);
  }
  // The typed lines of every instance of the class, in the order of their paths.
  std::vector<std::vector<std::string>> instancesOf(const std::string& className) {
    const cimom::Reply reply = enumerate(className);
    EXPECT_TRUE(reply.ok()) << reply.message;
    std::vector<std::pair<std::string, std::vector<std::string>>> found;
    for (const CMPIInstance* instance : reply.instances()) {
      cimom::CallScope scope;
      CMPIObjectPath* op = instance->ft->getObjectPath(instance, nullptr);
      found.emplace_back(cimom::formatObjectPath(op), typedLines(instance));
    }
    std::sort(found.begin(), found.end());
    std::vector<std::vector<std::string>> lines;
    for (auto& each : found) lines.push_back(std::move(each.second));
    return lines;
  }
  // The value text of property `name` in typed lines, or "<none>".
  static std::string valueOf(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& line : lines) {
      const std::string::size_type space = line.find(' ');
      if (line.compare(space + 1, name.size() + 3, name + " = ") == 0) {
        return line.substr(space + name.size() + 4);
      }
    }
    return "<none>";
  }

  // Sets "Included" (given as TYPE:VALUE, or null for a null boolean) with a property list.
  cimom::Reply modify(const std::string& target, const std::optional<std::string>& included,
                      const cimom::PropertyList& properties = std::vector<std::string>{"Included"},
                      const std::string& instanceClassPath = std::string()) {
    cimom::CallScope scope;
    const CMPIBroker* mb = om->broker();
    cimom::PathPtr targetPath = path(target);
    cimom::PathPtr instancePath =
        instanceClassPath.empty() ? path(target) : path(instanceClassPath);
    CMPIInstance* inst = mb->eft->newInstance(mb, instancePath.get(), nullptr);
    if (included) {
      const cimom::TypedValue value = cimom::parseTypedValue(mb, "Included=" + *included);
      inst->ft->setProperty(inst, "Included", &value.data.value, value.data.type);
    } else {
      inst->ft->setProperty(inst, "Included", nullptr, CMPI_boolean);
    }
    return om->modifyInstance(targetPath.get(), inst, properties);
  }

  cimom::MethodReply performWork() {
    return om->invokeMethod(path(kAutoStartPath).get(), "PerformWork");
  }
  void subscribe() {
    const cimom::PathPtr indicationClass = path("root/nvt:ZEL_MPIndication");
    ASSERT_TRUE(
        om->activateFilter(indicationClass.get(), "SELECT * FROM ZEL_MPIndication", true).ok());
    ASSERT_TRUE(om->enableIndications(indicationClass.get()).ok());
  }
  void unsubscribe() {
    ASSERT_TRUE(om->disableIndications(path("root/nvt:ZEL_MPIndication").get()).ok());
  }
  // The typed lines of the ZEL_MPIndication instances delivered from index `from` on.
  std::vector<std::vector<std::string>> mpIndications(std::size_t from = 0) {
    std::vector<std::vector<std::string>> found;
    for (const auto& indication : om->indications(from)) {
      std::vector<std::string> lines = typedLines(indication->instance.get());
      if (valueOf(lines, "ProviderName") == "\"ZELMPLite\"") found.push_back(std::move(lines));
    }
    return found;
  }
  // The EventID values of the MP indications delivered from index `from` on.
  std::vector<std::string> mpEvents(std::size_t from = 0) {
    std::vector<std::string> events;
    for (const auto& lines : mpIndications(from)) events.push_back(valueOf(lines, "EventID"));
    return events;
  }

  std::string logText() const { return readFile(logPath()); }
  std::string storeFile() const { return stateDir() + "/ZELMPLite.datastore.json"; }
  std::string filterFile() const { return stateDir() + "/ZELEVFilters.json"; }
  std::string stateDir() const { return _dir + "/state"; }
  static std::string readFile(const std::string& name) {
    std::ifstream in(name);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  static void writeFile(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(name).parent_path());
    std::ofstream out(name);
    out << text;
  }

  std::unique_ptr<cimom::ObjectManager> om;

 private:
  static int& serial() {
    static int n = 0;
    return n;
  }
  std::string logPath() const { return _dir + ".log"; }
  std::string descriptionPath() const { return _dir + "/hardware.json"; }

  std::string _dir;
  std::unique_ptr<cimom::Broker> _pathBroker;
};

}  // namespace mptest
