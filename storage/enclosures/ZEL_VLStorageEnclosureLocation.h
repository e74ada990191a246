// ZEL_VLStorageEnclosureLocation: where one storage enclosure behind a RAID
// controller sits: inside the server or outside it.
//
// Keys: Name (the class name), PhysicalPosition ("<controller number>-<enclosure
// box number>", the same as the drive-cage location's), built from the
// identity kept at construction. Data: the enclosure's path text as caption,
// description and name, and "Internal", "External" or "Unknown" by its port
// text, read from the enclosure found again by enclosure box number in a fresh
// copy of the controller's last polled enclosures on every request; status 100
// when it is gone. Created by the enclosure family and owned by the provider's
// collection; the controller belongs to the data source. No lock of its own.
#pragma once

#include "enclosures/EnclosureElement.h"

#include <string>

namespace ZEL {

class ZEL_VLStorageEnclosureLocation : public EnclosureElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLStorageEnclosureLocation";

  ZEL_VLStorageEnclosureLocation(Logger& logger, const std::string& nameSpace, int controllerNumber,
                                 const VeloraArrayEnclosure& enclosure,
                                 VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList enclosureKeys() const override;
};

}  // namespace ZEL
