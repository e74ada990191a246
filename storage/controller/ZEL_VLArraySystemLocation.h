// ZEL_VLArraySystemLocation: where the physical package of one controller's
// array system sits in the server.
//
// Keys: Name (the controller's location identifier, whatever its serial
// number), PhysicalPosition (the PCI slot number, or the controller number for
// a controller outside a slot). Data: the controller's physical location from
// its last polled data, turned into texts and location vectors by ZELPhysloc on
// every request; a location that cannot be read is taken as the no-location
// value. Created once per controller by the discovery and owned by the
// provider's collection; the controller object belongs to the data source.
//
// The location helpers below are shared with ZEL_VLArrayControllerLocation.
#pragma once

#include "CmpiCpp/CmpiArray.h"
#include "core/base/ControllerElement.h"
#include "kxbmic.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLArraySystemLocation : public ControllerElement {
 public:
  ZEL_VLArraySystemLocation(Logger& logger, const std::string& nameSpace, int controllerNumber,
                            VeloraArrayController* controller);

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;
};

// The controller's physical location in `location`, true when it could be
// read; otherwise `location` is the no-location value.
bool readControllerLocation(const VeloraArrayControllerData& data, physloc_t& location);

// The location type: the low four bits of byte 0.
int controllerLocationType(const physloc_t& location);

// The location-information texts and their description codes, as published
// in LocationInformation and LocationInfoDesc.
struct ControllerLocationVectors {
  std::vector<std::string> texts;
  std::vector<unsigned short> codes;

  CmpiCpp::CmpiArray textArray() const;
  CmpiCpp::CmpiArray codeArray() const;
};

}  // namespace ZEL
