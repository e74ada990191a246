// CIMAlertIndication: the setters of the CIM_AlertIndication properties.
#include "ZEL/CIMAlertIndication.h"

#include "ZEL/ZELUtil.h"

namespace ZEL {

// The severity is recorded during construction, so it is among the properties even if no setter is
// called afterwards.
CIMAlertIndication::CIMAlertIndication(Logger& logger, const std::string& className,
                                       const std::string& ns, int perceivedSeverity)
    : CIMIndication(logger, className, ns) {
  setUint16("PerceivedSeverity", perceivedSeverity);
}

CIMAlertIndication::~CIMAlertIndication() = default;

void CIMAlertIndication::setAlertingManagedElement(const std::string& pathText) {
  setText("AlertingManagedElement", pathText);
}

// The value goes through setUint16, which keeps the low 16 bits of the int.
void CIMAlertIndication::setAlertingElementFormat(int format) {
  setUint16("AlertingElementFormat", format);
}

void CIMAlertIndication::setDescription(const std::string& description) {
  setText("Description", description);
}

void CIMAlertIndication::setEventID(const std::string& eventId) {
  setText("EventID", eventId);
}

void CIMAlertIndication::setAlertType(int alertType) {
  setUint16("AlertType", alertType);
}

void CIMAlertIndication::setProviderName(const std::string& providerName) {
  setText("ProviderName", providerName);
}

// The whole text becomes the single element of a string array. A second call replaces that element
// and does not append another.
void CIMAlertIndication::setRecommendedActions(const std::string& recommendedActions) {
  setTextArray("RecommendedActions", recommendedActions);
}

// Records two properties: the given class name and, as SystemName, the host name read at this
// call. Callers have no separate setter for the name here.
void CIMAlertIndication::setSystemCreationClassName(const std::string& className) {
  setText("SystemCreationClassName", className);
  setText("SystemName", ZELUtil::getHostName());
}

}  // namespace ZEL
