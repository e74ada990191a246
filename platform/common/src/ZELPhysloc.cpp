// ZELPhysloc: location texts, unique ids and location vectors.
#include "ZEL/ZELPhysloc.h"

#include <cctype>
#include <mutex>
#include <set>

namespace ZEL {

namespace {

// State shared by the whole process: the init() count and the locations and texts for which
// building vectors is to fail. The mutex guards all of it.
struct PhyslocState {
  std::mutex mutex;
  int users = 0;
  std::set<std::string> failingLocations;  // hex texts of the locations
  std::set<std::string> failingTexts;
};

PhyslocState& state() {
  static PhyslocState instance;
  return instance;
}

unsigned int locationType(const physloc_t& location) {
  return BMC_physloc_type(&location);
}

// The third byte is a slot number only for a PCI slot location, so callers check locationType()
// first.
unsigned int slotNumber(const physloc_t& location) {
  return location.bytes[2];
}

// The 16 lower-case hex digits of the eight bytes.
std::string hexText(const physloc_t& location) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : location.bytes) {
    // High half first, so the byte 0x3A gives "3a" and each byte always takes two digits.
    text += digits[byte >> 4];
    text += digits[byte & 0x0F];
  }
  return text;
}

// The set must be one of those in state(), as that is what the lock protects. The mutex is not
// recursive, so the caller must not already hold it.
bool failureChosen(const std::set<std::string>& chosen, const std::string& key) {
  std::lock_guard<std::mutex> lock(state().mutex);
  return chosen.count(key) != 0;
}

// The slot number of a "Slot n" text, "0" for any other text.
std::string slotOfText(const std::string& text) {
  static const std::string prefix = "Slot ";
  // A text that is just the prefix is refused too, so number below has at least one digit to
  // check. "Slot 12" gives "12", while "Slot 12a" gives "0".
  if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) return "0";
  const std::string number = text.substr(prefix.size());
  for (char c : number) {
    // The cast matters because isdigit() is undefined for negative char values, which bytes above
    // 127 can be.
    if (!std::isdigit(static_cast<unsigned char>(c))) return "0";
  }
  return number;
}

// The two vectors run in parallel: entry 0 is the slot and its code, entry 1 the location text and
// its code. Old contents are replaced.
int fill(const std::string& slot, const std::string& hardwareLocation,
         std::vector<std::string>* texts, std::vector<unsigned short>* codes) {
  *texts = {slot, hardwareLocation};
  *codes = {ZELPhysloc::kSlotNumberCode, ZELPhysloc::kHardwareLocationCode};
  return ZELPhysloc::kOK;
}

}  // namespace

int ZELPhysloc::init(int /*sources*/) {
  std::lock_guard<std::mutex> lock(state().mutex);
  ++state().users;
  return 0;
}

int ZELPhysloc::close(int /*sources*/) {
  std::lock_guard<std::mutex> lock(state().mutex);
  // A close() without a matching init() leaves the count at zero instead of making it negative.
  if (state().users > 0) --state().users;
  return 0;
}

int ZELPhysloc::getUserCount() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().users;
}

std::string ZELPhysloc::physlocToHWLocation(const physloc_t& location) {
  switch (locationType(location)) {
    case BMC_PHYSLOC_TYPE_PCI_SLOT:
      return "Slot " + std::to_string(slotNumber(location));
    case BMC_PHYSLOC_TYPE_EXTERNAL:
      return "Enclosure";
    default:
      return "Embedded Controller";
  }
}

std::string ZELPhysloc::physlocToUniqueID(const std::string& prefix, const physloc_t& location,
                                          int index) {
  // For prefix "P", bytes 01 00 03 00 00 00 00 00 and index 2, the result is
  // "P:0100030000000000-2".
  return prefix + ":" + hexText(location) + "-" + std::to_string(index);
}

int ZELPhysloc::createLocationInfoVectors(const physloc_t& location,
                                          std::vector<std::string>* texts,
                                          std::vector<unsigned short>* codes) {
  if (texts == nullptr || codes == nullptr) return kNoOutput;
  // Both error returns come before fill(), so the caller's vectors are unchanged when the call
  // fails.
  if (failureChosen(state().failingLocations, hexText(location))) return kBuildFailed;
  // Locations other than PCI slots still get a slot entry, with "0", so the vectors have two
  // entries for every location type.
  const std::string slot = locationType(location) == BMC_PHYSLOC_TYPE_PCI_SLOT
                               ? std::to_string(slotNumber(location))
                               : std::string("0");
  return fill(slot, physlocToHWLocation(location), texts, codes);
}

int ZELPhysloc::createLocationInfoVectors(const std::string& locationText,
                                          std::vector<std::string>* texts,
                                          std::vector<unsigned short>* codes) {
  if (texts == nullptr || codes == nullptr) return kNoOutput;
  if (failureChosen(state().failingTexts, locationText)) return kBuildFailed;
  // No text means no location: both vectors come back empty with kOK. The failure check comes
  // earlier, so even the empty text can be chosen to fail.
  if (locationText.empty()) {
    texts->clear();
    codes->clear();
    return kOK;
  }
  return fill(slotOfText(locationText), locationText, texts, codes);
}

void ZELPhysloc::setLocationVectorFailure(const physloc_t& location) {
  // The location is stored as its hex text, the same key that createLocationInfoVectors() looks
  // up, so all eight bytes must match.
  const std::string key = hexText(location);
  std::lock_guard<std::mutex> lock(state().mutex);
  state().failingLocations.insert(key);
}

void ZELPhysloc::setLocationVectorFailure(const std::string& locationText) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().failingTexts.insert(locationText);
}

void ZELPhysloc::clearLocationVectorFailures() {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().failingLocations.clear();
  state().failingTexts.clear();
}

}  // namespace ZEL
