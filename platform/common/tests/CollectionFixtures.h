// Managed instances for exercising CmpiManagedInstanceCollection (tests and benchmark).
//
// TestElement: an element of any class and namespace keyed by CreationClassName and Id; the
// Id can be changed after insertion, and getPath/getInstance can be made to throw.
// TestAssociation and TestMultiAssociation: associations over ends that are held elements
// (their path read at each use, never owned) or fixed paths (owned copies), following the
// end-matching rules of the system's associations. Results collect what the collection answers.
// Every object is made through the broker it is given; the broker must outlive it.
#pragma once

#include "ZEL/CmpiManagedInstance.h"
#include "ZEL/CmpiManagedInstanceAssociation.h"
#include "ZEL/CmpiManagedInstanceMultiAssociation.h"

#include "CmpiCpp/CmpiCpp.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace collection_fixtures {

// The path of an element: ns:cls.CreationClassName="cls",Id="id".
inline CmpiCpp::CmpiObjectPath elementPath(const CmpiCpp::CmpiBroker& broker, const std::string& ns,
                                           const std::string& cls, const std::string& id) {
  CmpiCpp::CmpiObjectPath path = CmpiCpp::makeCmpiObjectPath(broker, ns, cls);
  path.addKey("CreationClassName", cls);
  path.addKey("Id", id);
  return path;
}

// Counts the destructor calls of the instances that share it.
struct Deaths {
  int count = 0;
};

class TestElement : public ZEL::CmpiManagedInstance {
 public:
  TestElement(const CmpiCpp::CmpiBroker& broker, std::string ns, std::string cls, std::string id,
              Deaths* deaths = nullptr)
      : _broker(broker),
        _ns(std::move(ns)),
        _cls(std::move(cls)),
        _id(std::move(id)),
        _deaths(deaths) {}
  ~TestElement() override {
    if (_deaths != nullptr) ++_deaths->count;
  }

  void setId(const std::string& id) { _id = id; }
  const std::string& id() const { return _id; }
  // getInstance (or getPath) throws CmpiStatus(rc) while rc is not 0.
  void failInstanceWith(int rc) { _instanceFailure = rc; }
  void failPathWith(int rc) { _pathFailure = rc; }

  CmpiCpp::CmpiObjectPath getPath() override {
    if (_pathFailure != 0) throw CmpiCpp::CmpiStatus(_pathFailure, "path of " + _id);
    return elementPath(_broker, _ns, _cls, _id);
  }
  CmpiCpp::CmpiInstance getInstance() override {
    if (_instanceFailure != 0) throw CmpiCpp::CmpiStatus(_instanceFailure, "instance of " + _id);
    const CmpiCpp::CmpiObjectPath path = getPath();
    CmpiCpp::CmpiInstance instance = CmpiCpp::makeCmpiInstance(_broker, path);
    instance.addProperty("CreationClassName", _cls);
    instance.addProperty("Id", _id);
    instance.addProperty("ElementName", "element " + _id);
    return instance;
  }
  CmpiCpp::CmpiName getClassName() override { return _cls; }

 private:
  CmpiCpp::CmpiBroker _broker;
  std::string _ns;
  std::string _cls;
  std::string _id;
  Deaths* _deaths;
  int _instanceFailure = 0;
  int _pathFailure = 0;
};

// One end of an association: a held instance, or a fixed path.
class End {
 public:
  End(ZEL::CmpiManagedInstance* instance) : _instance(instance) {}  // implicit by design
  End(const CmpiCpp::CmpiObjectPath& path) : _path(path) {}         // implicit by design
  CmpiCpp::CmpiObjectPath path() const {
    return _instance != nullptr ? _instance->getPath() : _path;
  }

 private:
  ZEL::CmpiManagedInstance* _instance = nullptr;
  CmpiCpp::CmpiObjectPath _path;
};

// A key of an association path: its name and the end it references.
struct Link {
  std::string key;
  End end;
};

// The path and instance shared by both association kinds: one reference key per link.
inline CmpiCpp::CmpiObjectPath associationPath(const CmpiCpp::CmpiBroker& broker,
                                               const std::string& ns, const std::string& cls,
                                               const std::vector<Link>& links) {
  CmpiCpp::CmpiObjectPath path = CmpiCpp::makeCmpiObjectPath(broker, ns, cls);
  for (const Link& link : links) path.addKey(link.key, link.end.path());
  return path;
}

inline CmpiCpp::CmpiInstance associationInstance(const CmpiCpp::CmpiBroker& broker,
                                                 const CmpiCpp::CmpiObjectPath& path,
                                                 const std::vector<Link>& links) {
  CmpiCpp::CmpiInstance instance = CmpiCpp::makeCmpiInstance(broker, path);
  for (const Link& link : links) instance.addProperty(link.key, link.end.path());
  return instance;
}

class TestAssociation : public ZEL::CmpiManagedInstanceAssociation {
 public:
  TestAssociation(const CmpiCpp::CmpiBroker& broker, std::string ns, std::string cls, Link first,
                  Link second, Deaths* deaths = nullptr)
      : _broker(broker),
        _ns(std::move(ns)),
        _cls(std::move(cls)),
        _links{std::move(first), std::move(second)},
        _deaths(deaths) {}
  ~TestAssociation() override {
    if (_deaths != nullptr) ++_deaths->count;
  }

  CmpiCpp::CmpiObjectPath getPath() override { return associationPath(_broker, _ns, _cls, _links); }
  CmpiCpp::CmpiInstance getInstance() override {
    return associationInstance(_broker, getPath(), _links);
  }
  CmpiCpp::CmpiName getClassName() override { return _cls; }
  // The end of the first key is tried first.
  CmpiCpp::CmpiObjectPath getAssociatedPath(const CmpiCpp::CmpiObjectPath& path) override {
    if (path == _links[0].end.path()) return _links[1].end.path();
    if (path == _links[1].end.path()) return _links[0].end.path();
    return CmpiCpp::makeCmpiObjectPath(_broker);
  }

 private:
  CmpiCpp::CmpiBroker _broker;
  std::string _ns;
  std::string _cls;
  std::vector<Link> _links;
  Deaths* _deaths;
};

class TestMultiAssociation : public ZEL::CmpiManagedInstanceMultiAssociation {
 public:
  TestMultiAssociation(const CmpiCpp::CmpiBroker& broker, std::string ns, std::string cls,
                       std::vector<Link> links, Deaths* deaths = nullptr)
      : _broker(broker),
        _ns(std::move(ns)),
        _cls(std::move(cls)),
        _links(std::move(links)),
        _deaths(deaths) {}
  ~TestMultiAssociation() override {
    if (_deaths != nullptr) ++_deaths->count;
  }

  CmpiCpp::CmpiObjectPath getPath() override { return associationPath(_broker, _ns, _cls, _links); }
  CmpiCpp::CmpiInstance getInstance() override {
    return associationInstance(_broker, getPath(), _links);
  }
  CmpiCpp::CmpiName getClassName() override { return _cls; }
  // The other ends in key order, when `path` is one of the ends.
  std::vector<CmpiCpp::CmpiObjectPath> getAssociatedPaths(
      const CmpiCpp::CmpiObjectPath& path) override {
    for (std::size_t i = 0; i < _links.size(); ++i) {
      if (!(path == _links[i].end.path())) continue;
      std::vector<CmpiCpp::CmpiObjectPath> others;
      for (std::size_t j = 0; j < _links.size(); ++j) {
        if (j != i) others.push_back(_links[j].end.path());
      }
      return others;
    }
    return {};
  }

 private:
  CmpiCpp::CmpiBroker _broker;
  std::string _ns;
  std::string _cls;
  std::vector<Link> _links;
  Deaths* _deaths;
};

// Keeps what an instance request answers: the instances and their path texts.
class InstanceCollector : public CmpiCpp::CmpiInstanceResult {
 public:
  void returnInstance(const CmpiCpp::CmpiInstance& instance) override {
    instances.push_back(instance);
    paths.push_back(instance.getPath().str());
  }
  std::vector<CmpiCpp::CmpiInstance> instances;
  std::vector<std::string> paths;
};

// Keeps the path texts a names request answers.
class PathCollector : public CmpiCpp::CmpiObjectPathResult {
 public:
  void returnObjectPath(const CmpiCpp::CmpiObjectPath& path) override {
    paths.push_back(path.str());
  }
  std::vector<std::string> paths;
};

// Counts what a request answers, keeping nothing (for the benchmark).
class CountingInstanceResult : public CmpiCpp::CmpiInstanceResult {
 public:
  void returnInstance(const CmpiCpp::CmpiInstance&) override { ++count; }
  std::size_t count = 0;
};

}  // namespace collection_fixtures
