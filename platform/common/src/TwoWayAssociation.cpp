#include "ZEL/TwoWayAssociation.h"

#include "ZEL/ZELUtil.h"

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
  _logger.appendLogSource(":");
  _logger.appendLogSource(_shape.className);
  _logger.info("cxtor()");
}

TwoWayAssociation::~TwoWayAssociation() {
  _logger.info("dxtor()");
}

void TwoWayAssociation::trace(const char* line) const {
  if (_shape.traced) _logger.info("%s", line);
}

KeyList TwoWayAssociation::keys() const {
  return KeyList(_shape.className)
      .add(_shape.key1, _key1End.path())
      .add(_shape.key2, _key2End.path());
}

CmpiCpp::CmpiObjectPath TwoWayAssociation::pathOf(KeyList keys) {
  return _path.path(std::move(keys), _namespace);
}

CmpiCpp::CmpiObjectPath TwoWayAssociation::getPath() {
  trace("getPath()");
  return pathOf(keys());
}

CmpiCpp::CmpiInstance TwoWayAssociation::getInstance() {
  trace("getInstance()");
  trace("getPath()");  // the instance's path, from the same key list as its keys
  const KeyList current = keys();
  CmpiCpp::CmpiInstance instance =
      CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), pathOf(current));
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
  if (path == key1) return _key2End.path();
  if (path == _key2End.path()) return key1;
  return CmpiCpp::makeCmpiObjectPath(CmpiCpp::CmpiBroker(ZELUtil::getBroker()));
}

}  // namespace ZEL
