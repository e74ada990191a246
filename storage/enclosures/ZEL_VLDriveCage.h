// ZEL_VLDriveCage: the drive cage of one storage enclosure behind a RAID
// controller, the physical package that holds the enclosure's disk bays.
//
// Keys: CreationClassName, Tag ("ZEL_VLDriveCage-<controller number>-<enclosure
// box number>"), built from the identity kept at construction. Data: serial
// number ("N/A" when empty, also as Name), port text, manufacturer and model
// (left out when empty), backplane speed, drive bays and duplex location, read
// from the enclosure found again by enclosure box number in a fresh copy of
// the controller's last polled enclosures on every request; status 100 when it
// is gone. The serial number and last paths kept at construction are what the
// provider records the cage with (DriveCagePathRecord) to tie disk packages
// to it; they are never refreshed. Created by the enclosure family and owned
// by the provider's collection; the controller belongs to the data source. No
// lock of its own.
#pragma once

#include "VeloraArrayPhysicalPath.h"
#include "enclosures/EnclosureElement.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLDriveCage : public EnclosureElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLDriveCage";

  ZEL_VLDriveCage(Logger& logger, const std::string& nameSpace, int controllerNumber,
                  const VeloraArrayEnclosure& enclosure, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

  // The enclosure's serial number and last paths as they were at construction.
  std::string getSerialNumber() const { return identity().getSerialNumber(); }
  std::vector<VeloraArrayPhysicalPath> getPaths() const {
    return identity().getLastAllPhysicalPaths();
  }

 protected:
  KeyList enclosureKeys() const override;
};

}  // namespace ZEL
