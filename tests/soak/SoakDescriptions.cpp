/*
 * Makes hardware descriptions by editing a parsed JSON sample. Small functions each change one
 * aspect of a document in place; variant() applies a list of them to a copy of the sample and
 * turns the result into text. The constructor prepares the unchanged sample, a cycle of separate
 * changes and a final description that combines them, and write() puts one of these in place as a
 * file. The edits rely on the sample's layout.
 */
#include "SoakDescriptions.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace soak {
namespace {

using Json = nlohmann::json;
using Change = std::function<void(Json&)>;

// The two controllers of the sample: the embedded one with its internal drive
// cages, and the one in slot 3 with its external enclosure.
constexpr std::size_t kEmbedded = 0;
constexpr std::size_t kExternal = 1;

// Disks of the external controller's RAID 6 drive ("archive") and its spare.
constexpr int kArchiveDisk = 1;
constexpr int kArchiveSpare = 4;
// Disks named by no logical drive, one on each controller.
constexpr int kLooseEmbeddedDisk = 7;
constexpr int kLooseExternalDisk = 6;
// The disk an added one is copied from, and the added disk's identity.
constexpr int kAddedFrom = 0;
// Ids are looked up within one controller, so this does not clash with disk 7 of the embedded one.
constexpr int kAddedDisk = 7;
constexpr int kAddedBay = 8;
// The external cable that a lost path runs through.
const char* const kLostPort = "2E";

// Status codes of the hardware layer.
constexpr int kDiskFailed = 3;
constexpr int kDiskFailureReason = 21;
// A string, unlike kDiskFailed, though both are stored as a disk's "status".
const char* const kDiskRebuilding = "0x8005";
const char* const kDriveRebuilding = "0x8009";
constexpr int kRebuildPercent = 12;
const char* const kFanFailed = "0x8003";
constexpr int kEnclosureDegraded = 3;
constexpr int kNicDisconnected = 5;
constexpr int kSelfTestError = 1;
constexpr int kLedOff = 1;

// Returns a reference into the document, so edits reach it. at() throws on a missing key or index,
// so a sample of another layout stops the test instead of yielding an unchanged variant.
Json& controller(Json& doc, std::size_t index) {
  return doc.at("storage").at("controllers").at(index);
}

Json& disk(Json& doc, std::size_t ctl, int id) {
  for (Json& each : controller(doc, ctl).at("physicalDisks")) {
    if (each.at("id") == id) return each;
  }
  throw std::runtime_error("the sample has no disk " + std::to_string(id) + " on controller " +
                           std::to_string(ctl));
}

void removeDisk(Json& doc, std::size_t ctl, int id) {
  Json& disks = controller(doc, ctl).at("physicalDisks");
  for (std::size_t i = 0; i < disks.size(); ++i) {
    if (disks[i].at("id") == id) {
      // Erasing shifts the later disks, so the search ends here.
      disks.erase(i);
      return;
    }
  }
  throw std::runtime_error("the sample has no disk " + std::to_string(id));
}

// Leaves out every path through kLostPort of `element` (a disk or an enclosure).
void dropLostPort(Json& element) {
  // Collects what stays instead of erasing during the loop; an element with no other path ends up
  // with an empty array.
  Json kept = Json::array();
  for (const Json& path : element.at("paths")) {
    if (path.at("port") != kLostPort) kept.push_back(path);
  }
  element["paths"] = kept;
}

void failDisk(Json& doc) {
  Json& failed = disk(doc, kExternal, kArchiveDisk);
  failed["status"] = kDiskFailed;
  failed["lastFailureReason"] = kDiskFailureReason;
}

void activateSpare(Json& doc) {
  failDisk(doc);
  Json& spare = disk(doc, kExternal, kArchiveSpare);
  spare["isActiveSpare"] = true;
  spare["status"] = kDiskRebuilding;
  Json& archive = controller(doc, kExternal).at("logicalDisks").at(0);
  archive["status"] = kDriveRebuilding;
  archive["percentComplete"] = kRebuildPercent;
  // The JSON library reads a list of pairs that start with a string as an object, so this gives
  // {"4": 1}: spare 4 stands in for disk 1.
  archive["replacedDiskIds"] = Json{{std::to_string(kArchiveSpare), kArchiveDisk}};
}

void addDisk(Json& doc) {
  // A copy, so disk 0 stays as it is; fields not set below, its paths among them, carry over to
  // the new disk.
  Json added = disk(doc, kExternal, kAddedFrom);
  added["id"] = kAddedDisk;
  added["serialNumber"] = "ZL2Q8L9W";
  added["bay"] = kAddedBay;
  added["totalPowerOnHours"] = 3;
  added["statistics"] = Json{{"HotPlugCount", 1}, {"ServiceHours", 3}};
  controller(doc, kExternal).at("physicalDisks").push_back(added);
}

void removeDisks(Json& doc) {
  removeDisk(doc, kEmbedded, kLooseEmbeddedDisk);
  removeDisk(doc, kExternal, kLooseExternalDisk);
}

void losePath(Json& doc) {
  Json& ctl = controller(doc, kExternal);
  for (Json& each : ctl.at("physicalDisks")) dropLostPort(each);
  for (Json& each : ctl.at("enclosures")) dropLostPort(each);
}

void fanFault(Json& doc) {
  Json& enclosure = controller(doc, kExternal).at("enclosures").at(0);
  enclosure["fanStatus"] = kFanFailed;
  // Set by hand, since nothing here derives the overall status from the fan's.
  enclosure["overallStatus"] = kEnclosureDegraded;
}

void managementProcessorStatus(Json& doc) {
  Json& processor = doc.at("managementProcessor").at("processors").at(0);
  processor["nicStatus"] = kNicDisconnected;
  processor["selfTestError"] = kSelfTestError;
  processor["interfaceError"] = true;
  processor["hackerAttemptThresholdExceeded"] = true;
  doc.at("computerSystem").at("led").at("records").at(0)["state"] = kLedOff;
}

SoakDescriptions::Variant variant(const Json& sample, const std::string& name,
                                  const std::vector<Change>& changes) {
  // Working on a copy keeps the changes of one variant out of the next.
  Json doc = sample;
  for (const Change& change : changes) change(doc);
  return SoakDescriptions::Variant{name, doc.dump(2)};
}

}  // namespace

SoakDescriptions::SoakDescriptions(const std::string& samplePath) {
  std::ifstream in(samplePath);
  if (!in) throw std::runtime_error("cannot read " + samplePath);
  std::stringstream text;
  text << in.rdbuf();
  // The last two arguments make errors throw and let the sample contain comments.
  const Json sample = Json::parse(text.str(), nullptr, true, true);
  _sample = variant(sample, "sample", {});
  // As all of these start from the sample, moving to the next one also undoes the one before:
  // after "disk added", disk 7 of the external controller is gone again.
  _cycle = {
      variant(sample, "disk failed", {failDisk}),
      variant(sample, "spare active", {activateSpare}),
      variant(sample, "disk added", {addDisk}),
      variant(sample, "disks removed", {removeDisks}),
      variant(sample, "path lost", {losePath}),
      variant(sample, "fan fault", {fanFault}),
      variant(sample, "management processor status", {managementProcessorStatus}),
  };
  // addDisk comes before losePath so that the added disk loses its paths through the port too.
  // removeDisks takes disk 7 from the embedded controller, not the added one.
  _final =
      variant(sample,
              "final: spare active, disk added, disks removed, path lost, fan fault, "
              "management processor status",
              {activateSpare, addDisk, removeDisks, losePath, fanFault, managementProcessorStatus});
}

void SoakDescriptions::write(const Variant& variant, const std::string& path) {
  // Written beside the target and then renamed over it: on POSIX systems the rename is atomic, so
  // a reader finds the old text or the new one, never half of it.
  const std::string temporary = path + ".new";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << variant.text;
    // Flushing brings a failed open or write to light before the rename; the block then closes the
    // file.
    if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    throw std::runtime_error("cannot rename " + temporary + " to " + path);
  }
}

}  // namespace soak
