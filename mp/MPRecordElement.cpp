/*
 * Holds what the classes built on one record have in common. getPath() and getInstance() are fixed
 * sequences that call the subclass's keys() and addProperties(); the remaining helpers turn the
 * record copy and the data source into values for those properties.
 */
#include "MPRecordElement.h"

#include "CmpiCpp/CmpiBroker.h"
#include "ZEL/ZELUtil.h"

namespace ZEL {
namespace {

const char* const kIdentifierPrefix = "NVT:";

}  // namespace

// Keeps the className pointer itself, so it must stay valid for the object's life. keys() is pure
// virtual here and must not be called from this constructor.
MPRecordElement::MPRecordElement(Logger& logger, const std::string& nameSpace,
                                 const char* className, const MPMRADataObject& record,
                                 const std::string& numberText, MPMRA* dataSource)
    : _record(record),
      _dataSource(dataSource),
      _className(className),
      _namespace(nameSpace),
      _logger(logger),
      _numberText(numberText) {
  _logger.appendLogSource(std::string(":") + _className);
  _logger.info("cxtor()");
}

MPRecordElement::~MPRecordElement() {
  _logger.info("dxtor()");
}

CmpiCpp::CmpiObjectPath MPRecordElement::getPath() {
  _logger.info("getPath()");
  return keys().path(_namespace);
}

CmpiCpp::CmpiInstance MPRecordElement::getInstance() {
  _logger.info("getInstance()");
  const CmpiCpp::CmpiInstance instance =
      CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), getPath());
  addProperties(instance, keys());
  return instance;
}

CmpiCpp::CmpiName MPRecordElement::getClassName() {
  return CmpiCpp::CmpiName(_className);
}

std::string MPRecordElement::identifier() const {
  return kIdentifierPrefix + std::string(_className) + ":" + _numberText;
}

// A non-zero result means the read failed, and the state then counts as disabled.
int MPRecordElement::enabledState() const {
  mpEnabledEnum state = MP_DISABLED;
  if (_record.getMPEnabled(state) != 0) return MPStatusRow::kDisabled;
  return state;
}

// The NIC is asked even for a disabled processor, though evaluate() then ignores the answer; the
// log line therefore appears either way.
MPStatusRow MPRecordElement::currentStatus() {
  const int enabled = enabledState();
  const int nic = _dataSource->getUpdatedNicStatus(&_record);
  _logger.info("nicCond from mpMRA is %d", nic);
  return MPStatusRow::evaluate(enabled, nic);
}

std::string MPRecordElement::productName() const {
  std::string name;
  _record.getMPProductName(name);
  return name;
}

// Any state other than kEnabled, not just kDisabled, gives " (Inactive)".
std::string MPRecordElement::caption(int enabledState) const {
  return productName() + (enabledState == MPStatusRow::kEnabled ? " (Active)" : " (Inactive)");
}

}  // namespace ZEL
