/*
 * Represents one association instance between two ends, each held as an AssociationEnd that yields
 * an object path. Both getPath() and getInstance() first take the two paths as one EndPaths
 * snapshot, then derive the key list and the stamp from it, so key values and stamp agree.
 * getAssociatedPath() goes the other way, from one end's path to the opposite one.
 */
#include "ZEL/TwoWayAssociation.h"

#include "ZEL/ZELUtil.h"

#include <cstdint>
#include <utility>

namespace ZEL {

TwoWayAssociation::TwoWayAssociation(Logger& logger, const std::string& nameSpace,
                                     const Shape& shape, AssociationEnd key1End,
                                     AssociationEnd key2End)
    : _shape(shape),
      _namespace(nameSpace),
      _logger(logger),
      _key1End(std::move(key1End)),
      _key2End(std::move(key2End)) {
  _logger.appendLogSource(std::string(":") + _shape.className);
  _logger.info("cxtor()");
}

TwoWayAssociation::~TwoWayAssociation() {
  _logger.info("dxtor()");
}

void TwoWayAssociation::trace(const char* line) const {
  // The text goes through "%s" so that a percent sign in it is not read as a format.
  if (_shape.traced) _logger.info("%s", line);
}

TwoWayAssociation::EndPaths TwoWayAssociation::endPaths() const {
  return EndPaths{_key1End.path(), _key2End.path()};
}

KeyList TwoWayAssociation::keys(const EndPaths& ends) const {
  return KeyList(_shape.className).add(_shape.key1, ends.key1).add(_shape.key2, ends.key2);
}

std::uint64_t TwoWayAssociation::stampOf(const EndPaths& ends) {
  return _ends.ofValues({&ends.key1, &ends.key2});
}

CmpiCpp::CmpiObjectPath TwoWayAssociation::getPath() {
  trace("getPath()");
  const EndPaths ends = endPaths();
  // The lambda captures ends by reference, so the snapshot has to live until stampedPath()
  // returns.
  return _path.stampedPath(_namespace, stampOf(ends), [&] { return keys(ends); });
}

CmpiCpp::CmpiInstance TwoWayAssociation::getInstance() {
  trace("getInstance()");
  trace("getPath()");  // the instance's path, from the same key list as its keys
  const EndPaths ends = endPaths();
  // Built once and used for both the path and the properties, so the instance cannot disagree with
  // its own path.
  const KeyList current = keys(ends);
  CmpiCpp::CmpiInstance instance =
      CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()),
                                _path.stampedPath(current, _namespace, stampOf(ends)));
  current.addTo(instance);
  addExtraProperties(instance);
  return instance;
}

void TwoWayAssociation::addExtraProperties(CmpiCpp::CmpiInstance& /*instance*/) {}

CmpiCpp::CmpiName TwoWayAssociation::getClassName() {
  return CmpiCpp::CmpiName(_shape.className);
}

CmpiCpp::CmpiObjectPath TwoWayAssociation::getAssociatedPath(const CmpiCpp::CmpiObjectPath& path) {
  trace("getAssociatedPath()");
  CmpiCpp::CmpiObjectPath key1 = _key1End.path();
  // The path taken above is reused as the answer when the second end matches, so the first end is
  // asked once per call.
  if (path == key1) return _key2End.path();
  if (path == _key2End.path()) return key1;
  return CmpiCpp::CmpiObjectPath();  // the empty path
}

}  // namespace ZEL
