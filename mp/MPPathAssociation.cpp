/*
 * Builds an association's path and instance from two stored paths and a Shape. Both getPath() and
 * getInstance() go through keys(), which decides which end fills which key.
 */
#include "MPPathAssociation.h"

#include "CmpiCpp/CmpiBroker.h"
#include "ZEL/ZELUtil.h"

namespace ZEL {

// Copying the Shape copies only its text pointers, so the names must outlive the object; string
// literals do. The logger is a copy, so the source appended here does not reach the caller's.
MPPathAssociation::MPPathAssociation(Logger& logger, const std::string& nameSpace,
                                     const Shape& shape, const CmpiCpp::CmpiObjectPath& end1,
                                     const CmpiCpp::CmpiObjectPath& end2)
    : _shape(shape), _namespace(nameSpace), _logger(logger), _end1(end1), _end2(end2) {
  _logger.appendLogSource(std::string(":") + _shape.className);
  _logger.info("cxtor()");
}

MPPathAssociation::~MPPathAssociation() {
  _logger.info("dxtor()");
}

// With firstKeyIsEnd2 true, firstKey gets _end2 and secondKey gets _end1; with false, the other
// way round.
KeyList MPPathAssociation::keys() const {
  KeyList list(_shape.className);
  list.add(_shape.firstKey, _shape.firstKeyIsEnd2 ? _end2 : _end1)
      .add(_shape.secondKey, _shape.firstKeyIsEnd2 ? _end1 : _end2);
  return list;
}

CmpiCpp::CmpiObjectPath MPPathAssociation::getPath() {
  _logger.info("getPath()");
  return keys().path(_namespace);
}

CmpiCpp::CmpiInstance MPPathAssociation::getInstance() {
  _logger.info("getInstance()");
  const CmpiCpp::CmpiInstance instance =
      CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), getPath());
  keys().addTo(instance);
  // Comes last so that a subclass's properties follow the references.
  addExtraProperties(instance);
  return instance;
}

CmpiCpp::CmpiName MPPathAssociation::getClassName() {
  return CmpiCpp::CmpiName(_shape.className);
}

CmpiCpp::CmpiObjectPath MPPathAssociation::getAssociatedPath(const CmpiCpp::CmpiObjectPath& path) {
  if (path == _end1) return _end2;
  if (path == _end2) return _end1;
  return CmpiCpp::makeCmpiObjectPath(CmpiCpp::CmpiBroker(ZELUtil::getBroker()));
}

void MPPathAssociation::addExtraProperties(const CmpiCpp::CmpiInstance& /*instance*/) {}

}  // namespace ZEL
