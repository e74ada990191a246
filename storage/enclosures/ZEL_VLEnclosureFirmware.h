// ZEL_VLEnclosureFirmware: the firmware of one storage enclosure's processor,
// as a CIM software identity.
//
// Key: InstanceID ("NVT:ZEL_VLEnclosureFirmware-<controller number>-<enclosure
// box number>"), built from the identity kept at construction. Data: the
// enclosure's firmware version (VersionString, split into MajorVersion and
// MinorVersion where the text allows), manufacturer and model (each left out
// with what it names when empty) and the fixed firmware classification, read
// from the enclosure found again by enclosure box number in a fresh copy of
// the controller's last polled enclosures on every request; status 100 when it
// is gone. No status of its own. Created by the enclosure family only for an
// enclosure whose version was known when it was first seen, and owned by the
// provider's collection; the controller belongs to the data source. No lock
// of its own.
#pragma once

#include "enclosures/EnclosureElement.h"

#include <string>

namespace ZEL {

class ZEL_VLEnclosureFirmware : public EnclosureElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLEnclosureFirmware";

  ZEL_VLEnclosureFirmware(Logger& logger, const std::string& nameSpace, int controllerNumber,
                          const VeloraArrayEnclosure& enclosure, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList enclosureKeys() const override;
};

}  // namespace ZEL
