// ZEL_VLDriveCageLocation: where the drive cage of one storage enclosure
// behind a RAID controller sits: its duplex position and the controller ports
// that reach it.
//
// Keys: Name (the class name), PhysicalPosition ("<controller number>-<enclosure
// box number>", the same as the enclosure location's), built from the identity
// kept at construction. Data: the duplex tag ("Non Duplex", "Duplex Top",
// "Duplex Bottom", left out for any other code) from the enclosure found again
// by enclosure box number in a fresh copy of the controller's last polled
// enclosures on every request (status 100 when it is gone), and the ports of
// the last paths kept at construction, which never change. Created by the
// enclosure family and owned by the provider's collection; the controller
// belongs to the data source. No lock of its own.
#pragma once

#include "enclosures/EnclosureElement.h"

#include <string>

namespace ZEL {

class ZEL_VLDriveCageLocation : public EnclosureElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLDriveCageLocation";

  ZEL_VLDriveCageLocation(Logger& logger, const std::string& nameSpace, int controllerNumber,
                          const VeloraArrayEnclosure& enclosure, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList enclosureKeys() const override;
};

}  // namespace ZEL
