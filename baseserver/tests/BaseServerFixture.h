// BaseServerFixture: the provider libraries loaded through the test object manager, on a
// hardware description written by the test, for the base-server library's tests.
//
// Each test names its hardware as JSON text (see the hardware samples' README); the fixture
// writes it to a file of its own, points ZEL_HARDWARE_DESCRIPTION at it and loads the
// project's registration with its class definitions, so every answer is checked against them.
// The object manager answers the hypervisor's software identity from the description, as
// cimhost does. Log lines go to a file of the test's own; the host name is "testhost"; the
// heartbeat switch is on and the test-indication switch off unless a test sets them.
#pragma once

#include "cimom/Broker.h"
#include "cimom/Handles.h"
#include "cimom/HypervisorIdentity.h"
#include "cimom/ObjectManager.h"
#include "cimom/Registration.h"
#include "cimom/Text.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace baseservertest {

typedef std::vector<std::string> Lines;

const char* const kComputerSystem =
    "root/nvt:ZEL_ComputerSystem.CreationClassName=\"ZEL_ComputerSystem\",Name=\"testhost\"";
const char* const kOperatingSystem =
    "root/nvt:ZEL_OperatingSystem.CreationClassName=\"ZEL_OperatingSystem\","
    "CSCreationClassName=\"ZEL_ComputerSystem\",CSName=\"testhost\",Name=\"HVX\"";
const char* const kChassis =
    "root/nvt:ZEL_ComputerSystemChassis.CreationClassName=\"ZEL_ComputerSystemChassis\",Tag=\"1\"";
const char* const kSoftwareIdentity =
    "root/nvt:ZEL_ZELSoftwareIdentity.InstanceID=\"NVT:ZEL_ZELSoftwareIdentity-1\"";
const char* const kFirmware1 =
    "root/nvt:ZEL_SystemFirmware.InstanceID=\"NVT:ZEL_SystemFirmware:1\"";
const char* const kFirmware2 =
    "root/nvt:ZEL_SystemFirmware.InstanceID=\"NVT:ZEL_SystemFirmware:2\"";
const char* const kAutoStart = "root/nvt:ZEL_AutoStartBaseServer.ProviderName=\"ZELBaseServer\"";

// "TYPE NAME = VALUE" for every property of `instance`, in its order.
inline Lines typedLines(const CMPIInstance* instance) {
  cimom::CallScope scope;
  Lines lines;
  const CMPICount count = instance->ft->getPropertyCount(instance, nullptr);
  for (CMPICount i = 0; i < count; ++i) {
    CMPIString* name = nullptr;
    const CMPIData data = instance->ft->getPropertyAt(instance, i, &name, nullptr);
    lines.push_back(cimom::typeName(data.type) + " " + cimom::cmpiText(name) + " = " +
                    cimom::formatValue(data));
  }
  return lines;
}

// The line of property `name` in `lines`, or "" when it is not there.
inline std::string lineOf(const Lines& lines, const std::string& name) {
  for (const std::string& line : lines) {
    const std::string::size_type blank = line.find(' ');
    if (line.compare(blank + 1, name.size() + 3, name + " = ") == 0) return line;
  }
  return std::string();
}

// The names of the properties in `lines`, in order.
inline Lines namesOf(const Lines& lines) {
  Lines names;
  for (const std::string& line : lines) {
    const std::string::size_type blank = line.find(' ');
    names.push_back(line.substr(blank + 1, line.find(" = ") - blank - 1));
  }
  return names;
}

class BaseServerFixture : public testing::Test {
 protected:
  BaseServerFixture()
      : _dir(testing::TempDir() + "baseserver-" + std::to_string(getpid()) + "-" +
             std::to_string(++serial())) {
    mkdir(_dir.c_str(), 0700);
    setenv("ZEL_LOG_FILE", logPath().c_str(), 1);
    setenv("ZEL_STATE_DIR", _dir.c_str(), 1);
    setenv("ZEL_HOSTNAME", "testhost", 1);
    setenv("ZEL_HARDWARE_DESCRIPTION", descriptionPath().c_str(), 1);
    setenv("ZEL_HEARTBEAT_INDICATIONS", "1", 1);
    setenv("ZEL_TEST_INDICATIONS", "0", 1);
  }
  ~BaseServerFixture() override {
    om.reset();
    for (const char* name : {"ZEL_HARDWARE_DESCRIPTION", "ZEL_HOSTNAME", "ZEL_STATE_DIR",
                             "ZEL_LOG_FILE", "ZEL_HEARTBEAT_INDICATIONS", "ZEL_TEST_INDICATIONS"}) {
      unsetenv(name);
    }
    std::remove(logPath().c_str());
    std::remove(descriptionPath().c_str());
    rmdir(_dir.c_str());
  }

  // Writes the description and, the first time, loads the object manager.
  void load(const std::string& json) {
    const std::string temporary = descriptionPath() + ".new";
    {
      std::ofstream out(temporary);
      out << json;
    }
    std::rename(temporary.c_str(), descriptionPath().c_str());
    if (om) return;
    cimom::Registration registration = cimom::loadRegistration(PROVIDER_REGISTRATION);
    cimom::ObjectManager::Options options;
    options.registration = std::move(registration.classes);
    options.schema = registration.schema;
    options.libraryDirs = {PROVIDER_LIBRARY_DIR};
    options.miPattern = miPattern;
    om.reset(new cimom::ObjectManager(std::move(options)));
    cimom::HypervisorIdentity::follow(*om);
  }

  cimom::PathPtr path(const std::string& text) {
    return cimom::PathPtr(cimom::parseObjectPath(om->broker(), text, true));
  }
  cimom::Reply enumerate(const std::string& className) {
    return om->enumerateInstances(path("root/nvt:" + className).get());
  }

  // The typed lines of every instance of the class, in the order of their paths.
  std::vector<Lines> instancesOf(const std::string& className) {
    const cimom::Reply reply = enumerate(className);
    EXPECT_TRUE(reply.ok()) << className << ": " << reply.message;
    std::vector<std::pair<std::string, Lines>> found;
    for (const CMPIInstance* instance : reply.instances()) {
      cimom::CallScope scope;
      found.emplace_back(cimom::formatObjectPath(instance->ft->getObjectPath(instance, nullptr)),
                         typedLines(instance));
    }
    std::sort(found.begin(), found.end());
    std::vector<Lines> lines;
    for (auto& each : found) lines.push_back(std::move(each.second));
    return lines;
  }
  Lines onlyInstance(const std::string& className) {
    const std::vector<Lines> all = instancesOf(className);
    if (all.size() != 1) {
      ADD_FAILURE() << all.size() << " instances of " << className;
      return {};
    }
    return all[0];
  }
  // The typed lines of the instance a get request returns.
  Lines got(const std::string& pathText) {
    const cimom::Reply reply = om->getInstance(path(pathText).get());
    EXPECT_TRUE(reply.ok()) << pathText << ": " << reply.message;
    if (reply.instances().size() != 1) return {};
    return typedLines(reply.instances()[0]);
  }
  // The paths of an enumeration of names, sorted.
  Lines names(const std::string& className) {
    const cimom::Reply reply = om->enumerateInstanceNames(path("root/nvt:" + className).get());
    EXPECT_TRUE(reply.ok()) << className << ": " << reply.message;
    return sorted(paths(reply));
  }
  static Lines paths(const cimom::Reply& reply) {
    Lines texts;
    for (const CMPIObjectPath* op : reply.paths()) texts.push_back(cimom::formatObjectPath(op));
    return texts;
  }
  static Lines sorted(Lines lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
  }

  // Invokes `method` with arguments written NAME=TYPE:VALUE.
  cimom::MethodReply invoke(const std::string& pathText, const std::string& method,
                            const std::vector<std::string>& arguments = {}) {
    const CMPIBroker* mb = om->broker();
    cimom::ArgsPtr in(mb->eft->newArgs(mb, nullptr));
    for (const std::string& argument : arguments) {
      cimom::CallScope scope;
      const cimom::TypedValue value = cimom::parseTypedValue(mb, argument);
      in->ft->addArg(in.get(), value.name.c_str(), &value.data.value, value.data.type);
    }
    return om->invokeMethod(path(pathText).get(), method, in.get());
  }
  cimom::MethodReply post(const std::string& className, int status) {
    return invoke(kComputerSystem, "PostStatus",
                  {"ClassName=string:" + className, "Status=uint16:" + std::to_string(status)});
  }
  void performWork() {
    const cimom::MethodReply reply = invoke(kAutoStart, "PerformWork");
    ASSERT_TRUE(reply.ok()) << reply.message;
    ASSERT_NE(reply.returnValue(), nullptr);
    EXPECT_EQ(reply.returnValue()->value.uint32, 0u);
  }
  void enableIndications() {
    ASSERT_TRUE(om->enableIndications(path("root/nvt:ZEL_BaseServerIndication").get()).ok());
  }
  // The event ids of the base-server indications delivered since `from`, in order.
  Lines baseServerEvents(std::size_t from = 0) {
    Lines events;
    for (const auto& indication : om->indications(from)) {
      if (cimom::formatInstance(indication->instance.get())
              .rfind("instance of ZEL_BaseServerIndication\n", 0) != 0) {
        continue;
      }
      const Lines lines = typedLines(indication->instance.get());
      const std::string line = lineOf(lines, "EventID");
      events.push_back(line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1));
    }
    return events;
  }

  std::string logText() const {
    std::ifstream in(logPath());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }
  std::size_t logCount(const std::string& part) const {
    const std::string text = logText();
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }

  std::unique_ptr<cimom::ObjectManager> om;
  // How the object manager asks for MIs; set before the first load.
  cimom::MIPattern miPattern = cimom::MIPattern::Shared;

 private:
  static int& serial() {
    static int n = 0;
    return n;
  }
  std::string logPath() const { return _dir + ".log"; }
  std::string descriptionPath() const { return _dir + ".json"; }

  std::string _dir;
};

}  // namespace baseservertest
