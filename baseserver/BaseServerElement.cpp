/*
 * Gives the element classes their common identity: one key list yields the path, and newInstance
 * starts from that same path.
 */
#include "BaseServerElement.h"

#include "ZEL/ZELUtil.h"

namespace ZEL {

BaseServerElement::BaseServerElement(Logger& logger, const std::string& nameSpace,
                                     const char* className)
    : _namespace(nameSpace), _logger(logger), _className(className) {
  // The source is extended before the first line is logged, so "cxtor()" already carries the class
  // name.
  _logger.appendLogSource(":");
  _logger.appendLogSource(_className);
  _logger.info("cxtor()");
}

BaseServerElement::~BaseServerElement() {
  _logger.info("dxtor()");
}

CmpiCpp::CmpiObjectPath BaseServerElement::getPath() {
  return keys().path(_namespace);
}

CmpiCpp::CmpiName BaseServerElement::getClassName() {
  return CmpiCpp::CmpiName(_className);
}

CmpiCpp::CmpiInstance BaseServerElement::newInstance() {
  return CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), getPath());
}

}  // namespace ZEL
