// ZELPhysloc: texts and location vectors of a device's physical location (all static).
//
// A location is the eight-byte physloc_t of the location library (kxbmic.h); its type is the
// low four bits of byte 0. The texts here read well after the providers' prefixes
// ("Velora Array in ", "Velora Array External ", "Velora Array "):
//
//   location type           physlocToHWLocation    BMC_physloc_to_str (kxbmic)
//   5, PCI slot n (byte 2)  "Slot n"               "Slot n"
//   0, external             "Enclosure"            "External"
//   any other (on board)    "Embedded Controller"  "Embedded" / "Location Type t"
//
// physlocToUniqueID gives prefix + ":" + the 16 lower-case hex digits of the eight bytes +
// "-" + the index in decimal, e.g. "bogus:0500030000000000-1". The part after the ":" holds
// no ":", is the same for the same location and index in every run, and differs for two
// controllers at one location (their indexes differ).
//
// createLocationInfoVectors fills two parallel vectors (texts and their description codes)
// for the LocationInformation/LocationInfoDesc arrays of the location classes:
//   element 0: the slot number in decimal ("0" when the device is not in a slot), code 3;
//   element 1: the hardware-location text, code 23.
// The location form takes the slot from a PCI-slot location and the text from
// physlocToHWLocation; the text form takes a BMC_physloc_to_str text, its slot from a
// "Slot n" text and element 1 as the text itself. An empty text gives two empty vectors.
// On success the vectors' contents are replaced and 0 returned; a null vector gives
// kNoOutput and changes nothing.
//
// init/close count the users of the location functions (the storage provider calls them with
// 255 around its life; the value is not examined). The functions work without init, close
// without a matching init changes nothing, and both always return 0.
//
// Test seam: setLocationVectorFailure makes createLocationInfoVectors fail with kBuildFailed
// for one chosen location (location form) or text (text form) until
// clearLocationVectorFailures. All state is guarded by one mutex.
#pragma once

#include <kxbmic.h>

#include <string>
#include <vector>

namespace ZEL {

class ZELPhysloc {
 public:
  ZELPhysloc() = delete;

  // Results of createLocationInfoVectors.
  static constexpr int kOK = 0;
  static constexpr int kNoOutput = 1;
  static constexpr int kBuildFailed = 2;

  // Description codes of the location vectors.
  static constexpr unsigned short kSlotNumberCode = 3;
  static constexpr unsigned short kHardwareLocationCode = 23;

  static int init(int sources);
  static int close(int sources);
  // The number of init calls not yet matched by close.
  static int getUserCount();

  static std::string physlocToHWLocation(const physloc_t& location);
  static std::string physlocToUniqueID(const std::string& prefix, const physloc_t& location,
                                       int index);

  static int createLocationInfoVectors(const physloc_t& location, std::vector<std::string>* texts,
                                       std::vector<unsigned short>* codes);
  static int createLocationInfoVectors(const std::string& locationText,
                                       std::vector<std::string>* texts,
                                       std::vector<unsigned short>* codes);

  static void setLocationVectorFailure(const physloc_t& location);
  static void setLocationVectorFailure(const std::string& locationText);
  static void clearLocationVectorFailures();
};

}  // namespace ZEL
