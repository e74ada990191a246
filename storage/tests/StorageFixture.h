// StorageFixture: the storage library loaded through the test object manager,
// on a hardware description written by the test.
//
// Each test names its hardware as JSON text (see the hardware samples' README);
// the fixture writes it to a file of its own, points ZEL_HARDWARE_DESCRIPTION
// at it, and loads the project's registration, so the library reads that file
// as it would on a host. The object manager checks every answer against the
// class definitions the registration names (loadUnchecked: against none,
// loadWithDefinitions: against other files). Log lines go to a file of the
// test's own; the host name is fixed to "testhost".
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
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace storagetest {

// A key of a path: its name and, for a reference, the path text it holds.
struct Key {
  std::string name;
  std::string value;
};

// The keys of `op` in their order.
inline std::vector<Key> keysOf(const CMPIObjectPath* op) {
  cimom::CallScope scope;
  std::vector<Key> keys;
  const unsigned count = op->ft->getKeyCount(op, nullptr);
  for (unsigned i = 0; i < count; ++i) {
    CMPIString* name = nullptr;
    const CMPIData data = op->ft->getKeyAt(op, i, &name, nullptr);
    const std::string value =
        data.type == CMPI_ref ? cimom::formatObjectPath(data.value.ref) : std::string();
    keys.push_back(Key{cimom::cmpiText(name), value});
  }
  return keys;
}

// The class name of a path written as text ("NS:CLASS.KEYS").
inline std::string classOf(const std::string& path) {
  const std::string::size_type colon = path.find(':');
  return path.substr(colon + 1, path.find('.') - colon - 1);
}

// "TYPE NAME = VALUE" for every property of `instance`, in its order, the
// value as MOF writes it.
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

class StorageFixture : public testing::Test {
 protected:
  StorageFixture()
      : _dir(testing::TempDir() + "storage-" + std::to_string(getpid()) + "-" +
             std::to_string(++serial())) {
    mkdir(_dir.c_str(), 0700);
    setenv("ZEL_LOG_FILE", logPath().c_str(), 1);
    setenv("ZEL_STATE_DIR", _dir.c_str(), 1);
    setenv("ZEL_HOSTNAME", "testhost", 1);
    setenv("ZEL_HARDWARE_DESCRIPTION", descriptionPath().c_str(), 1);
  }
  ~StorageFixture() override {
    om.reset();
    unsetenv("ZEL_HARDWARE_DESCRIPTION");
    unsetenv("ZEL_HOSTNAME");
    unsetenv("ZEL_STATE_DIR");
    unsetenv("ZEL_LOG_FILE");
    std::remove(logPath().c_str());
    std::remove(descriptionPath().c_str());
    rmdir(_dir.c_str());
  }

  // Writes the description (atomically: write, then rename) and, the first
  // time, loads the object manager.
  void load(const std::string& json) { load(json, Definitions{true, {}}); }
  // The first load without class definitions: for a request they would refuse
  // before the library sees it (a method they do not declare), so that the
  // library's own answer shows.
  void loadUnchecked(const std::string& json) { load(json, Definitions{false, {}}); }
  // The first load checked against these class definition files in place of
  // the registration's.
  void loadWithDefinitions(const std::string& json, const std::vector<std::string>& files) {
    load(json, Definitions{true, files});
  }

  cimom::PathPtr path(const std::string& text) {
    return cimom::PathPtr(cimom::parseObjectPath(om->broker(), text, true));
  }
  cimom::Reply enumerate(const std::string& className) {
    return om->enumerateInstances(path("root/nvt:" + className).get());
  }
  cimom::Reply enumerateNames(const std::string& className) {
    return om->enumerateInstanceNames(path("root/nvt:" + className).get());
  }
  cimom::Reply get(const std::string& pathText) { return om->getInstance(path(pathText).get()); }
  // The names of the instances associated with `from`, in the order they answer.
  std::vector<std::string> associators(const std::string& from,
                                       const cimom::AssocFilter& filter = {}) {
    const cimom::Reply reply = om->associatorNames(path(from).get(), filter);
    EXPECT_TRUE(reply.ok()) << reply.message;
    return paths(reply);
  }
  // The names of the associations that name `from`, in the order they answer.
  std::vector<std::string> references(const std::string& from,
                                      const cimom::AssocFilter& filter = {}) {
    const cimom::Reply reply = om->referenceNames(path(from).get(), filter);
    EXPECT_TRUE(reply.ok()) << reply.message;
    return paths(reply);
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

  // The MOF text of each instance of a reply.
  static std::vector<std::string> mof(const cimom::Reply& reply) {
    std::vector<std::string> texts;
    for (const CMPIInstance* instance : reply.instances()) {
      texts.push_back(cimom::formatInstance(instance));
    }
    return texts;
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
  // The typed lines of the only instance of the class.
  std::vector<std::string> onlyInstance(const std::string& className) {
    const std::vector<std::vector<std::string>> all = instancesOf(className);
    if (all.size() != 1) {
      ADD_FAILURE() << all.size() << " instances of " << className;
      return {};
    }
    return all[0];
  }
  std::vector<std::string> sortedNames(const std::string& className) {
    const cimom::Reply reply = enumerateNames(className);
    EXPECT_TRUE(reply.ok()) << reply.message;
    std::vector<std::string> names = paths(reply);
    std::sort(names.begin(), names.end());
    return names;
  }
  // The typed lines of the instance a get request on `pathText` returns.
  std::vector<std::string> got(const std::string& pathText) {
    const cimom::Reply reply = get(pathText);
    EXPECT_TRUE(reply.ok()) << pathText << ": " << reply.message;
    if (reply.instances().size() != 1) return {};
    return typedLines(reply.instances()[0]);
  }

  static std::vector<std::string> paths(const cimom::Reply& reply) {
    std::vector<std::string> texts;
    for (const CMPIObjectPath* op : reply.paths()) texts.push_back(cimom::formatObjectPath(op));
    return texts;
  }

  std::string logText() const {
    std::ifstream in(logPath());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  std::unique_ptr<cimom::ObjectManager> om;

 private:
  // What the object manager checks answers against: nothing unless `checked`;
  // `files` in place of the registration's, when not empty.
  struct Definitions {
    bool checked;
    std::vector<std::string> files;
  };

  void load(const std::string& json, const Definitions& definitions) {
    const std::string temporary = descriptionPath() + ".new";
    {
      std::ofstream out(temporary);
      out << json;
    }
    std::rename(temporary.c_str(), descriptionPath().c_str());
    if (!om) {
      cimom::Registration registration =
          cimom::loadRegistration(PROVIDER_REGISTRATION, definitions.files);
      cimom::ObjectManager::Options options;
      options.registration = std::move(registration.classes);
      if (definitions.checked) options.schema = registration.schema;
      options.libraryDirs = {PROVIDER_LIBRARY_DIR};
      om.reset(new cimom::ObjectManager(std::move(options)));
    }
  }

  static int& serial() {
    static int n = 0;
    return n;
  }
  std::string logPath() const { return _dir + ".log"; }
  std::string descriptionPath() const { return _dir + ".json"; }

  std::string _dir;
};

}  // namespace storagetest
