// ZEL_VLArrayControllerLocation: where the physical package of one RAID
// controller itself sits in the server.
//
// Keys: Name (the controller's location identifier, whatever its serial
// number), PhysicalPosition (the location library's short text of the
// location, such as "Slot 3"). Data: the controller's physical location from
// its last polled data, turned into texts and location vectors by the location
// library and ZELPhysloc on every request; a location that cannot be read is
// logged (on every path request) and taken as the no-location value; whether it
// can be read is kept with the generation of the stored data it was read from.
// Created once per controller by
// the discovery and owned by the provider's collection; the controller object
// belongs to the data source.
#pragma once

#include "core/base/ControllerElement.h"

#include "ZEL/KeyedPath.h"

#include <cstdint>
#include <string>

namespace ZEL {

class ZEL_VLArrayControllerLocation : public ControllerElement {
 public:
  ZEL_VLArrayControllerLocation(Logger& logger, const std::string& nameSpace, int controllerNumber,
                                VeloraArrayController* controller);

  // The path of keys(); logs when the location cannot be read.
  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;

 private:
  // Whether the location can be read from the last polled data.
  bool locationReadable();

  std::uint64_t _readableGeneration = KeyedPath::kUnstamped;
  bool _readable = false;
};

}  // namespace ZEL
