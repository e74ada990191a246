// CIMIndication: the indication's id and its recorded properties.
#include "ZEL/CIMIndication.h"

#include "ZEL/ZELUtil.h"

#include "CmpiCpp/CmpiArray.h"
#include "CmpiCpp/CmpiDateTime.h"
#include "CmpiCpp/CmpiObjectPath.h"

#include <atomic>
#include <utility>

namespace ZEL {

namespace {

// The counter is shared by all indications of the process and is atomic, so threads that create
// indications at the same time get different ids. fetch_add returns the value before the addition,
// hence the + 1: the first call gives 1, the second 2.
unsigned long nextIndicationId() {
  static std::atomic<unsigned long> lastId{0};
  return lastId.fetch_add(1) + 1;
}

}  // namespace

// The id is drawn once here, so repeated calls of getInstance on one object report the same
// identifier.
CIMIndication::CIMIndication(Logger& logger, const std::string& className, const std::string& ns)
    : _logger(logger), _className(className), _nameSpace(ns), _id(nextIndicationId()) {}

CIMIndication::~CIMIndication() = default;

void CIMIndication::setText(const std::string& name, const std::string& value) {
  record({name, Property::Kind::Text, value, 0});
}

void CIMIndication::setUint16(const std::string& name, int value) {
  // The mask keeps the low 16 bits: 65537 is recorded as 1, and -1 as 65535.
  record(
      {name, Property::Kind::Uint16, std::string(), static_cast<unsigned short>(value & 0xFFFF)});
}

void CIMIndication::setTextArray(const std::string& name, const std::string& element) {
  record({name, Property::Kind::TextArray, element, 0});
}

// Keeps one entry per name. Setting a name again replaces its kind and value in place, so the
// entry keeps the position of its first setting.
void CIMIndication::record(Property property) {
  for (Property& known : _properties) {
    if (known.name == property.name) {
      known = std::move(property);
      return;
    }
  }
  _properties.push_back(std::move(property));
}

// Builds a new CMPI instance at each call from the recorded properties. IndicationTime is the time
// of this call, not of the construction.
CmpiCpp::CmpiInstance CIMIndication::getInstance() const {
  const CmpiCpp::CmpiBroker broker(ZELUtil::getBroker());
  const CmpiCpp::CmpiInstance instance = CmpiCpp::makeCmpiInstance(
      broker, CmpiCpp::makeCmpiObjectPath(broker, _nameSpace, _className));
  instance.addProperty("IndicationIdentifier", std::to_string(_id));
  instance.addProperty("IndicationTime", CmpiCpp::makeCurrentDateTime(broker));
  for (const Property& property : _properties) {
    switch (property.kind) {
      case Property::Kind::Text:
        instance.addProperty(property.name, property.text);
        break;
      case Property::Kind::Uint16:
        instance.addProperty(property.name, property.number);
        break;
      case Property::Kind::TextArray: {
        // A TextArray property holds one text, so the array has length 1 and its only index is 0.
        const CmpiCpp::CmpiArray array = CmpiCpp::makeCmpiArray(broker, 1, CMPI_string);
        array.setElementAt(0, property.text);
        instance.addProperty(property.name, array);
        break;
      }
    }
  }
  return instance;
}

}  // namespace ZEL
