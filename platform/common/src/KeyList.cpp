/*
 * Builds CMPI object paths and instance properties from one ordered list of named keys. Callers
 * chain the add calls; path() then makes an object path of the list, and addTo() writes the same
 * keys into an instance, so that both carry the same values. While it fills the path, path() feeds
 * each key to a SummaryBuilder as well and attaches the result to the path as its note. A key
 * holds either a text or an object path, and the code branches on which.
 */
#include "ZEL/KeyList.h"

#include "PathKey.h"
#include "ZEL/ZELUtil.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace ZEL {

namespace {

// Most lists hold up to four keys: room for them at once.
constexpr std::size_t kUsualKeys = 4;

// Texts exactly; references by path equality, the same object at once.
bool sameValue(const std::variant<std::string, CmpiCpp::CmpiObjectPath>& a,
               const std::variant<std::string, CmpiCpp::CmpiObjectPath>& b) {
  // A text never equals a reference. Past this line both hold the same alternative, so the
  // std::get calls on b cannot throw.
  if (a.index() != b.index()) return false;
  if (const std::string* text = std::get_if<std::string>(&a)) return *text == std::get<0>(b);
  const CmpiCpp::CmpiObjectPath& path = std::get<1>(a);
  return path.sameObject(std::get<1>(b)) || path == std::get<1>(b);
}

}  // namespace

KeyList::KeyList(std::string className) : _className(std::move(className)) {
  _keys.reserve(kUsualKeys);
}

// Names are not checked for duplicates: a name added twice stays twice, and key() finds the first.
KeyList& KeyList::add(std::string name, std::string value) {
  _keys.push_back(Key{std::move(name), std::move(value)});
  return *this;
}

KeyList& KeyList::add(std::string name, const CmpiCpp::CmpiObjectPath& reference) {
  _keys.push_back(Key{std::move(name), reference});
  return *this;
}

KeyList& KeyList::add(std::string name, CmpiCpp::CmpiObjectPath&& reference) {
  _keys.push_back(Key{std::move(name), std::move(reference)});
  return *this;
}

KeyList& KeyList::addCreationClassName() {
  return add("CreationClassName", _className);
}

// Stricter than path equality: the order of the keys and the case of the names count, so the keys
// A, B differ from B, A. For KeyedPath such a difference only costs a rebuild.
bool KeyList::operator==(const KeyList& other) const {
  if (_className != other._className || _keys.size() != other._keys.size()) return false;
  for (std::size_t i = 0; i < _keys.size(); ++i) {
    if (_keys[i].name != other._keys[i].name || !sameValue(_keys[i].value, other._keys[i].value)) {
      return false;
    }
  }
  return true;
}

CmpiCpp::CmpiObjectPath KeyList::path(const std::string& nameSpace) const {
  CmpiCpp::CmpiObjectPath path =
      CmpiCpp::makeCmpiObjectPath(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), nameSpace, _className);
  path.setHost(ZELUtil::getHostName());
  detail::SummaryBuilder summary(nameSpace, _className);
  // Path and summary must get the same keys, or the note would describe another path.
  for (const Key& each : _keys) {
    if (const std::string* text = std::get_if<std::string>(&each.value)) {
      path.addKey(each.name, *text);
      summary.addText(each.name, *text);
    } else {
      const CmpiCpp::CmpiObjectPath& reference = std::get<CmpiCpp::CmpiObjectPath>(each.value);
      path.addKey(each.name, reference);
      summary.addReference(each.name, reference);
    }
  }
  // Noted from the list itself, so that no reader asks the broker for what it holds.
  path.attachNote(summary.finish());
  return path;
}

void KeyList::addTo(const CmpiCpp::CmpiInstance& instance) const {
  for (const Key& each : _keys) addProperty(instance, each);
}

void KeyList::addTo(const CmpiCpp::CmpiInstance& instance,
                    std::initializer_list<const char*> names) const {
  // All names are looked up before the first property is added, so an unknown name throws while
  // the instance is still untouched.
  std::vector<const Key*> named;
  for (const char* name : names) named.push_back(&key(name));
  for (const Key* each : named) addProperty(instance, *each);
}

void KeyList::addProperty(const CmpiCpp::CmpiInstance& instance, const Key& key) {
  // The visitor is generic, so the type held in the key picks the addProperty overload.
  std::visit([&](const auto& value) { instance.addProperty(key.name, value); }, key.value);
}

const KeyList::Key& KeyList::key(const char* name) const {
  for (const Key& each : _keys) {
    if (each.name == name) return each;
  }
  throw std::logic_error(std::string("no key ") + name + " in " + _className);
}

}  // namespace ZEL
