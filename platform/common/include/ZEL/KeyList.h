// KeyList: a CIM class name and its keys, names and values, in key order.
//
// The one place where a class writes its keys: its object path, the key
// properties of its instance and the alerting-element path of the alerts are
// all made from the same list, so they cannot differ. A key's value is a text
// (the element classes) or an object path (the reference keys of an
// association). A list is plain data, built fresh for each request from the
// data it names and then only read; it owns copies of its names and values.
// Building a path asks the broker of ZELUtil and the host name at that moment.
#pragma once

#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace ZEL {

class KeyList {
 public:
  explicit KeyList(std::string className);

  // Appends a key; keys keep the order they are added in.
  KeyList& add(std::string name, std::string value);
  KeyList& add(std::string name, const CmpiCpp::CmpiObjectPath& reference);
  KeyList& add(std::string name, CmpiCpp::CmpiObjectPath&& reference);
  // Appends "CreationClassName" = the class name.
  KeyList& addCreationClassName();

  const std::string& className() const { return _className; }

  // The same class and the same keys in the same order (names exactly, texts exactly,
  // references by path equality).
  bool operator==(const KeyList& other) const;
  bool operator!=(const KeyList& other) const { return !(*this == other); }

  // A new path of the class in `nameSpace` on this host, with every key in order.
  CmpiCpp::CmpiObjectPath path(const std::string& nameSpace) const;
  // Every key as a property of the same name and value, in key order.
  void addTo(const CmpiCpp::CmpiInstance& instance) const;
  // The named keys as properties, in the order named, for an instance that
  // puts other properties between its keys. A name that is not a key of the
  // list is a fault of the caller: std::logic_error, and nothing is added.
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
