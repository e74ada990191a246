// RoadHardware: generated hardware descriptions for the road benchmark.
//
// Starts from the sample server (its JSON file, read once by the constructor)
// and repeats its first controller, disk, two logical drives and two enclosures
// to the size asked for, each copy with identities of its own. It owns its
// JSON values; one thread at a time.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace roadbench {

class RoadHardware {
 public:
  explicit RoadHardware(const std::string& samplePath);

  // `controllers` controllers, each with `disksPerController` disks split over
  // two logical drives and two enclosures. `changed` sets every disk's status
  // to failed, so that a poll sees every disk change.
  nlohmann::json server(int controllers, int disksPerController, bool changed) const;

  // Writes `description` to `path` as a new file renamed over the old one.
  static void write(const nlohmann::json& description, const std::string& path);

 private:
  nlohmann::json controller(int index, int disks, bool changed) const;

  nlohmann::json _sample;
};

}  // namespace roadbench
