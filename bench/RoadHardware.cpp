/*
 * Builds a JSON server description of a requested size out of a sample one and writes it to disk.
 * The sample is parsed once; each server() call then works on a copy, replacing the controller
 * list with clones of the sample's first controller. Serial numbers and positions come from
 * indexes alone, so two descriptions of the same size that differ in the changed flag differ only
 * in the disks' status.
 */
#include "RoadHardware.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

namespace roadbench {

namespace {

constexpr int kEnclosures = 2;
constexpr int kLogicalDrives = 2;
constexpr int kDiskStatusOk = 1;
constexpr int kDiskStatusFailed = 3;

// A serial number of `width` characters, unique for (prefix, a, b).
std::string serial(const std::string& prefix, int a, int b) {
  char text[64];
  std::snprintf(text, sizeof text, "%s%04d%06d", prefix.c_str(), a, b);
  return text;
}

std::string hexSerial(int a, int b) {
  char text[64];
  std::snprintf(text, sizeof text, "%08X%08X0000000000000000", static_cast<unsigned>(a),
                static_cast<unsigned>(b));
  return text;
}

}  // namespace

RoadHardware::RoadHardware(const std::string& samplePath) {
  std::ifstream in(samplePath);
  if (!in) throw std::runtime_error("cannot read " + samplePath);
  in >> _sample;
}

nlohmann::json RoadHardware::server(int controllers, int disksPerController, bool changed) const {
  nlohmann::json description = _sample;
  // A reference into the copy: emptying it leaves _sample intact, which controller() still reads
  // as its template.
  nlohmann::json& list = description["storage"]["controllers"];
  list = nlohmann::json::array();
  for (int c = 0; c < controllers; ++c) list.push_back(controller(c, disksPerController, changed));
  return description;
}

nlohmann::json RoadHardware::controller(int index, int disks, bool changed) const {
  // The sample needs at least one controller, and that one at least one physical disk, logical
  // disk and enclosure, since they are indexed without a check.
  const nlohmann::json& model = _sample["storage"]["controllers"][0];
  nlohmann::json out = model;
  out["key"] = index == 0 ? std::string("embedded") : "slot" + std::to_string(index);
  out["data"]["serialNumber"] = serial("PVA", index, 0);
  out["data"]["cacheSerialNumber"] = serial("PCM", index, 0);
  out["data"]["pciSlotNumber"] = index;
  // Both divisions round up so that no disk is left over: 5 disks give 3 per enclosure, so disk 4
  // lands in box 2, bay 2.
  const int perEnclosure = (disks + kEnclosures - 1) / kEnclosures;
  const int perDrive = (disks + kLogicalDrives - 1) / kLogicalDrives;

  nlohmann::json& diskList = out["physicalDisks"];
  const nlohmann::json diskModel = model["physicalDisks"][0];
  diskList = nlohmann::json::array();
  for (int d = 0; d < disks; ++d) {
    nlohmann::json disk = diskModel;
    disk["id"] = d;
    disk["serialNumber"] = serial("S6K", index, d);
    disk["enclosureBoxNumber"] = 1 + d / perEnclosure;
    disk["bay"] = 1 + d % perEnclosure;
    disk["configuration"] = 2;
    disk["status"] = changed ? kDiskStatusFailed : kDiskStatusOk;
    diskList.push_back(disk);
  }

  nlohmann::json& drives = out["logicalDisks"];
  const nlohmann::json driveModels = model["logicalDisks"];
  drives = nlohmann::json::array();
  for (int v = 0; v < kLogicalDrives; ++v) {
    nlohmann::json drive = driveModels[v % driveModels.size()];
    drive["logicalVolumeNumber"] = v;
    drive["serialNumber"] = hexSerial(index, v);
    nlohmann::json ids = nlohmann::json::array();
    // The bound on disks cuts the last drive short when the split is uneven: with 5 disks, drive 0
    // takes 0 to 2 and drive 1 takes 3 and 4.
    for (int d = v * perDrive; d < disks && d < (v + 1) * perDrive; ++d) ids.push_back(d);
    drive["dataDriveIds"] = ids;
    drives.push_back(drive);
  }

  nlohmann::json& enclosures = out["enclosures"];
  const nlohmann::json enclosureModels = model["enclosures"];
  enclosures = nlohmann::json::array();
  for (int e = 0; e < kEnclosures; ++e) {
    nlohmann::json enclosure = enclosureModels[e % enclosureModels.size()];
    enclosure["enclosureBoxNumber"] = e + 1;
    enclosure["serialNumber"] = serial("CG", index, e);
    enclosure["driveBays"] = perEnclosure;
    enclosures.push_back(enclosure);
  }
  return out;
}

void RoadHardware::write(const nlohmann::json& description, const std::string& path) {
  const std::string temporary = path + ".new";
  {
    // The inner scope closes and flushes the stream before the rename, so the file that takes over
    // the final name is already written out.
    std::ofstream out(temporary);
    out << description.dump(2);
  }
  std::rename(temporary.c_str(), path.c_str());
}

}  // namespace roadbench
