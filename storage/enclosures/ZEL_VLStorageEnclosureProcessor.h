// ZEL_VLStorageEnclosureProcessor: the management processor of one storage
// enclosure behind a RAID controller, as a system of its own.
//
// Keys: CreationClassName, Name ("<controller number>-<enclosure box
// number>"), the same keys the enclosure alerts name it by
// (enclosureProcessorKeys), built from the identity kept at construction.
// Data: the enclosure's path text, its port text and box number as
// identifying information, fixed enablement and dedicated role, and its
// health: OperationalStatus [overall, fan, power supply, temperature sensor]
// (the overall status mapped to OK, Degraded or Error, the three component
// codes passed through in 16 bits) with HealthState from the overall status
// alone. All read from the enclosure found again by enclosure box number in a
// fresh copy of the controller's last polled enclosures on every request;
// status 100 when it is gone. Created by the enclosure family and owned by the
// provider's collection; the controller belongs to the data source. No lock
// of its own.
#pragma once

#include "enclosures/EnclosureElement.h"

#include <string>

namespace ZEL {

class ZEL_VLStorageEnclosureProcessor : public EnclosureElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLStorageEnclosureProcessor";

  ZEL_VLStorageEnclosureProcessor(Logger& logger, const std::string& nameSpace,
                                  int controllerNumber, const VeloraArrayEnclosure& enclosure,
                                  VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList enclosureKeys() const override;
};

}  // namespace ZEL
