// Controller location: reading a RAID controller's physical location from its
// controller data, and the location vectors its location instances publish.
//
// Used by the controller identifier and location texts (StorageIdentifiers)
// and by the two location classes of a controller, which also share the
// location texts of their instances. The functions are
// stateless and read only their arguments; a vector record is plain data
// owned by its caller.
#pragma once

#include "CmpiCpp/CmpiArray.h"
#include "CmpiCpp/CmpiInstance.h"
#include "VeloraArrayControllerData.h"
#include "kxbmic.h"

#include <string>
#include <vector>

namespace ZEL {

// ElementLocationTagDesc: the tag is a location, or there is none.
inline constexpr unsigned short kLocationTagDescLocation = 23;
inline constexpr unsigned short kLocationTagDescNone = 3;

// The status a location instance request ends with when the location vectors
// cannot be built.
inline constexpr int kLocationVectorsFailed = 100;

// The controller's physical location in `location`, true when it could be
// read; otherwise `location` is the no-location value.
bool readControllerLocation(const VeloraArrayControllerData& data, physloc_t& location);

// The location type: the low four bits of byte 0.
int controllerLocationType(const physloc_t& location);

// Whether all eight bytes equal the no-location value.
bool isNullLocation(const physloc_t& location);

// Caption, Description and ElementName = `text`, then ElementLocationTag (the
// location's hardware location text) and ElementLocationTagDesc = `tagDesc`.
void addLocationTexts(const CmpiCpp::CmpiInstance& instance, const std::string& text,
                      const physloc_t& location, unsigned short tagDesc);

// The location-information texts and their description codes, as published
// in LocationInformation and LocationInfoDesc.
struct ControllerLocationVectors {
  std::vector<std::string> texts;
  std::vector<unsigned short> codes;

  CmpiCpp::CmpiArray textArray() const;
  CmpiCpp::CmpiArray codeArray() const;
};

}  // namespace ZEL
