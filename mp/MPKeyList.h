// MPKeyList: a CIM class name and its keys, names and values, in key order.
//
// The one place where a management-processor class writes its keys: its object path and the
// key properties of its instance are both made from the same list, so they cannot differ. A
// key's value is a text (the element classes) or an object path (the reference keys of an
// association). Plain data, built fresh for each request and then only read; it owns copies
// of its names and values. Building a path asks the broker of ZELUtil and the host name at
// that moment. No thread use of its own.
#pragma once

#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace ZEL {

class MPKeyList {
 public:
  explicit MPKeyList(std::string className);

  // Appends a key; keys keep the order they are added in.
  MPKeyList& add(std::string name, std::string value);
  MPKeyList& add(std::string name, const CmpiCpp::CmpiObjectPath& reference);

  // A new path of the class in `nameSpace` on this host, with every key in order.
  CmpiCpp::CmpiObjectPath path(const std::string& nameSpace) const;
  // Every key as a property of the same name and value, in key order.
  void addTo(const CmpiCpp::CmpiInstance& instance) const;
  // The named keys as properties, in the order named, for an instance that puts other
  // properties between its keys. A name that is not a key of the list is a fault of the
  // caller: std::logic_error, and nothing is added.
  void addTo(const CmpiCpp::CmpiInstance& instance, std::initializer_list<const char*> names) const;

 private:
  struct Key {
    std::string name;
    std::variant<std::string, CmpiCpp::CmpiObjectPath> value;
  };
  const Key& key(const char* name) const;
  static void addProperty(const CmpiCpp::CmpiInstance& instance, const Key& key);

  std::string _className;
  std::vector<Key> _keys;
};

}  // namespace ZEL
