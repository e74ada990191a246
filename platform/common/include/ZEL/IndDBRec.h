// One record of the indication database: the words and codes of one alert event.
//
// Filled by IndicationDB::getRecord from the database of the layer (see IndicationDB.h) and
// handed field by field to the setters of the alert indication. Plain data owned by the caller.
#pragma once

#include <string>

namespace ZEL {

struct IndDBRec {
  // The provider that sends the event: "ZELVeloraArray", "ZELBaseServer" or "ZELMPLite".
  std::string providerName;
  // The event number as decimal text ("100").
  std::string eventID;
  // PerceivedSeverity of CIM_AlertIndication: 0 Unknown, 1 Other, 2 Information,
  // 3 Degraded/Warning, 4 Minor, 5 Major, 6 Critical, 7 Fatal/NonRecoverable.
  int alertConstructionNumber = 0;
  std::string description;
  std::string summary;
  // One of the event categories listed in the database ("eventCategories"); 1 is "Other",
  // described by otherEventCategory.
  int eventCategory = 0;
  // AlertType of CIM_AlertIndication (1 Other, 2 Communications, 3 Quality of Service,
  // 4 Processing Error, 5 Device, 6 Environmental, 7 Model Change, 8 Security).
  unsigned short alertType = 0;
  // ProbableCause of CIM_AlertIndication (its value map, for example 86 Disk Failure).
  unsigned short probableCause = 0;
  std::string probableCauseDescription;
  std::string recommendedActions;
  std::string otherEventCategory;
};

}  // namespace ZEL
