// CIMAlertIndication: an indication with the properties of CIM_AlertIndication.
//
// Made with the perceived severity (CIM_AlertIndication's value map, 0 Unknown .. 7 Fatal),
// which is recorded first, so the instance of getInstance (see CIMIndication) begins
// IndicationIdentifier, IndicationTime, PerceivedSeverity. Each setter then records its
// property when it is called, in call order, and only then: a setter that is never called
// adds nothing, and one called with an empty text adds an empty string.
//
//   setter                        property                 CIM type
//   setAlertingManagedElement     AlertingManagedElement   string (the element's path text)
//   setAlertingElementFormat      AlertingElementFormat    uint16 (2 = CIMObjectPath)
//   setDescription                Description              string
//   setEventID                    EventID                  string
//   setAlertType                  AlertType                uint16
//   setProviderName               ProviderName             string
//   setRecommendedActions         RecommendedActions       string[] of one element
//   setSystemCreationClassName    SystemCreationClassName  string
//                                 SystemName               string, the host name
//                                                          (ZELUtil::getHostName at the call)
// The int arguments are cut to their low 16 bits.
#pragma once

#include "ZEL/CIMIndication.h"

#include <string>

namespace ZEL {

class CIMAlertIndication : public CIMIndication {
 public:
  CIMAlertIndication(Logger& logger, const std::string& className, const std::string& ns,
                     int perceivedSeverity);
  ~CIMAlertIndication() override;

  void setAlertingManagedElement(const std::string& pathText);
  void setAlertingElementFormat(int format);
  void setDescription(const std::string& description);
  void setEventID(const std::string& eventId);
  void setAlertType(int alertType);
  void setProviderName(const std::string& providerName);
  void setRecommendedActions(const std::string& recommendedActions);
  void setSystemCreationClassName(const std::string& className);
};

}  // namespace ZEL
