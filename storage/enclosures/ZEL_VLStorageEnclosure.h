// ZEL_VLStorageEnclosure: one storage enclosure (drive box) behind a RAID
// controller as a physical package.
//
// Keys: CreationClassName, Tag ("<controller number>-<enclosure box number>"),
// the same keys the enclosure alerts name it by (storageEnclosureKeys), built
// from the identity kept at construction. Data: serial number, manufacturer
// and model ("N/A" when empty), the printable path text as names, and whether
// the paths make it internal (Location 1), external (2) or neither (0), read
// from the enclosure found again by enclosure box number in a fresh copy of
// the controller's last polled enclosures on every request; status 100 when
// it is gone. Created by the enclosure family and owned by the provider's
// collection; the controller belongs to the data source. No lock of its own.
#pragma once

#include "enclosures/EnclosureElement.h"

#include <string>

namespace ZEL {

class ZEL_VLStorageEnclosure : public EnclosureElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLStorageEnclosure";

  ZEL_VLStorageEnclosure(Logger& logger, const std::string& nameSpace, int controllerNumber,
                         const VeloraArrayEnclosure& enclosure, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList enclosureKeys() const override;
};

}  // namespace ZEL
