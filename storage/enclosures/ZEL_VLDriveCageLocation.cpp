/*
 * Publishes where a drive cage sits, drawing on two sources of different age. The duplex tag is
 * worked out from an enclosure looked up on each request, while the port list comes from the
 * identity kept at construction. The keys also rest on that identity, so they stay the same
 * between requests.
 */
#include "enclosures/ZEL_VLDriveCageLocation.h"

#include "VeloraArrayEnums.h"
#include "ZEL/CimArrays.h"

#include <string>
#include <vector>

namespace ZEL {
namespace {

const char* const kNotFound =
    "getInstance, findEnclosureInVector could not find drive based on serial #";
const char* const kDriveCage = "Drive Cage";

// ElementLocationTagDesc: the tag is a duplex position; LocationInfoDesc: a
// controller port.
const unsigned short kLocationTagDescDuplex = 22;
const unsigned short kLocationInfoDescPort = 13;

// The duplex tag of `code` (VeloraArrayDuplexLocationEnum); empty for a code
// without one.
std::string duplexTag(int code) {
  switch (code) {
    case kDuplexNone:
      return "Non Duplex";
    case kDuplexTop:
      return "Duplex Top";
    case kDuplexBottom:
      return "Duplex Bottom";
    default:
      return std::string();
  }
}

}  // namespace

ZEL_VLDriveCageLocation::ZEL_VLDriveCageLocation(Logger& logger, const std::string& nameSpace,
                                                 int controllerNumber,
                                                 const VeloraArrayEnclosure& enclosure,
                                                 VeloraArrayController* controller)
    : EnclosureElement(logger, nameSpace, controllerNumber, enclosure, controller, kClassName,
                       kNotFound) {}

// Name is the same for every instance, so PhysicalPosition alone tells locations apart: controller
// 1 with box 2 gives "1-2".
KeyList ZEL_VLDriveCageLocation::enclosureKeys() const {
  return KeyList(kClassName).add("Name", kClassName).add("PhysicalPosition", enclosureKeyText());
}

CmpiCpp::CmpiInstance ZEL_VLDriveCageLocation::getInstance() {
  const CmpiCpp::CmpiInstance instance = newEnclosureInstance();
  const VeloraArrayEnclosure enclosure = findEnclosure();
  instance.addProperty("Caption", kDriveCage);
  instance.addProperty("Description", kDriveCage);
  instance.addProperty("ElementName", kDriveCage);
  const std::string tag = duplexTag(enclosure.getDuplexLocation());
  if (!tag.empty()) instance.addProperty("ElementLocationTag", tag);
  instance.addProperty("ElementLocationTagDesc", kLocationTagDescDuplex);
  std::vector<std::string> ports;
  // Ports keep the order of the paths and are not merged, so two paths through one port list it
  // twice.
  for (const VeloraArrayPhysicalPath& path : identity().getLastAllPhysicalPaths()) {
    ports.push_back(path.getPort());
  }
  instance.addProperty("LocationInformation", stringArray(ports));
  // The two arrays are read index by index and must have equal length: ports "1I" and "2I" give
  // {13, 13}, and no paths give two empty arrays.
  instance.addProperty("LocationInfoDesc", uint16Array(std::vector<unsigned short>(
                                               ports.size(), kLocationInfoDescPort)));
  return instance;
}

}  // namespace ZEL
