/*
 * Collects the keys of one class, as text or as references, and writes them into an object path or
 * onto an instance. Calls to add can be chained, and the keys come out in the order they were
 * added.
 */
#include "InstanceKeys.h"

#include "ZEL/ZELUtil.h"

#include <stdexcept>
#include <utility>

namespace ZEL {

InstanceKeys::InstanceKeys(std::string className) : _className(std::move(className)) {}

InstanceKeys& InstanceKeys::add(std::string name, std::string value) {
  _keys.push_back(Key{std::move(name), std::move(value)});
  return *this;
}

InstanceKeys& InstanceKeys::add(std::string name, const CmpiCpp::CmpiObjectPath& reference) {
  _keys.push_back(Key{std::move(name), reference});
  return *this;
}

CmpiCpp::CmpiObjectPath InstanceKeys::path(const std::string& nameSpace) const {
  CmpiCpp::CmpiObjectPath path =
      CmpiCpp::makeCmpiObjectPath(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), nameSpace, _className);
  path.setHost(ZELUtil::getHostName());
  for (const Key& each : _keys) {
    // The visit picks the addKey overload that fits the kind of value held, text or reference.
    std::visit([&](const auto& value) { path.addKey(each.name, value); }, each.value);
  }
  return path;
}

void InstanceKeys::addTo(const CmpiCpp::CmpiInstance& instance) const {
  for (const Key& each : _keys) addProperty(instance, each);
}

void InstanceKeys::addTo(const CmpiCpp::CmpiInstance& instance, const char* name) const {
  for (const Key& each : _keys) {
    // The first match ends the search, so of two keys with the same name the one added first is
    // used.
    if (each.name == name) {
      addProperty(instance, each);
      return;
    }
  }
  // Reached only when no key matched, so the instance has not been changed.
  throw std::logic_error(std::string("no key ") + name + " in " + _className);
}

void InstanceKeys::addProperty(const CmpiCpp::CmpiInstance& instance, const Key& key) {
  std::visit([&](const auto& value) { instance.addProperty(key.name, value); }, key.value);
}

}  // namespace ZEL
