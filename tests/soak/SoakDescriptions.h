// SoakDescriptions: the hardware descriptions a soak run cycles through.
//
// Every variant is made from the sample server description (read once from the
// file given to the constructor) with the changes a host sees in service: a disk
// failing (and coming back with the next variant), a spare taking over a failed
// disk, a disk added, disks removed, a path lost, an enclosure fan fault, the
// management processor's status changing. The final description makes several
// of those changes at once. write() puts a variant in place the way a host's
// description is replaced: written beside the target, then renamed over it.
//
// The texts are plain values made in the constructor and never changed, so any
// number of threads may read them.
#pragma once

#include <string>
#include <vector>

namespace soak {

class SoakDescriptions {
 public:
  struct Variant {
    std::string name;
    std::string text;  // a whole hardware description (JSON)
  };

  // Throws std::runtime_error when the sample cannot be read or parsed.
  explicit SoakDescriptions(const std::string& samplePath);

  // The variants the load rounds cycle through (the sample itself is where a run starts).
  const std::vector<Variant>& cycle() const { return _cycle; }
  const Variant& sample() const { return _sample; }
  // The description the run ends on.
  const Variant& final() const { return _final; }

  // Writes `variant` to `path + ".new"`, then renames it to `path`. Throws
  // std::runtime_error when either step fails.
  static void write(const Variant& variant, const std::string& path);

 private:
  Variant _sample;
  std::vector<Variant> _cycle;
  Variant _final;
};

}  // namespace soak
