// VeloraArrayPhysicalPath: one path from a controller port to a disk or an enclosure.
//
// A plain value, copied into the disk and enclosure records that hold it; its port text
// and status come from the hardware description ("paths" of a disk or an enclosure).
#pragma once

#include <string>

class VeloraArrayPhysicalPath {
 public:
  VeloraArrayPhysicalPath() = default;
  VeloraArrayPhysicalPath(std::string port, int status);

  // The controller port text, for example "1I" (internal) or "2E" (external).
  std::string getPort() const { return _port; }
  // The path status; its codes pass through unchanged.
  int getStatus() const { return _status; }

  bool operator==(const VeloraArrayPhysicalPath& other) const;
  bool operator!=(const VeloraArrayPhysicalPath& other) const { return !(*this == other); }

 private:
  std::string _port;
  int _status = 0;
};
