// The list and path functions of the storage data source (see VeloraArrayFunctions.h).
#include "VeloraArrayFunctions.h"

#include "ElementLists.h"

namespace {

// The wrappers here turn each type's identity rule into a plain function for missingFrom.
bool sameDisk(const VeloraArrayPhysicalDisk& a, const VeloraArrayPhysicalDisk& b) {
  return a.sameDisk(b);
}
bool sameLogicalDisk(const VeloraArrayLogicalDisk& a, const VeloraArrayLogicalDisk& b) {
  return a.sameLogicalDisk(b);
}
bool sameEnclosure(const VeloraArrayEnclosure& a, const VeloraArrayEnclosure& b) {
  return a.sameEnclosure(b);
}
// Compares the port and leaves out the status, unlike the path's operator==, so a path whose
// status changed does not count as new.
bool samePort(const VeloraArrayPhysicalPath& a, const VeloraArrayPhysicalPath& b) {
  return a.getPort() == b.getPort();
}

}  // namespace

void findNewVLPhysicalDisks(const std::vector<VeloraArrayPhysicalDisk>& previous,
                            const std::vector<VeloraArrayPhysicalDisk>& current,
                            std::vector<VeloraArrayPhysicalDisk>& out) {
  // The argument order sets the direction: current first gives the new disks, previous first the
  // removed ones. The assignment replaces whatever out held before.
  out = element_lists::missingFrom(current, previous, sameDisk);
}

void findRemovedVLPhysicalDisks(const std::vector<VeloraArrayPhysicalDisk>& previous,
                                const std::vector<VeloraArrayPhysicalDisk>& current,
                                std::vector<VeloraArrayPhysicalDisk>& out) {
  out = element_lists::missingFrom(previous, current, sameDisk);
}

void findNewVLPhysicalPaths(const std::vector<VeloraArrayPhysicalPath>& previous,
                            const std::vector<VeloraArrayPhysicalPath>& current,
                            std::vector<VeloraArrayPhysicalPath>& out) {
  out = element_lists::missingFrom(current, previous, samePort);
}

std::vector<VeloraArrayLogicalDisk> findNewVLLogicalDisks(
    const std::vector<VeloraArrayLogicalDisk>& previous,
    const std::vector<VeloraArrayLogicalDisk>& current) {
  return element_lists::missingFrom(current, previous, sameLogicalDisk);
}

std::vector<VeloraArrayLogicalDisk> findRemovedVLLogicalDisks(
    const std::vector<VeloraArrayLogicalDisk>& previous,
    const std::vector<VeloraArrayLogicalDisk>& current) {
  return element_lists::missingFrom(previous, current, sameLogicalDisk);
}

std::vector<VeloraArrayEnclosure> findNewVLEnclosures(
    const std::vector<VeloraArrayEnclosure>& previous,
    const std::vector<VeloraArrayEnclosure>& current) {
  return element_lists::missingFrom(current, previous, sameEnclosure);
}

std::vector<VeloraArrayEnclosure> findRemovedVLEnclosures(
    const std::vector<VeloraArrayEnclosure>& previous,
    const std::vector<VeloraArrayEnclosure>& current) {
  return element_lists::missingFrom(previous, current, sameEnclosure);
}

// Returns the position of the first match, or -1. The key is not consulted here, unlike in
// sameDisk.
int findPhysicalDiskInVector(const std::string& serial, int box, int bay,
                             const std::vector<VeloraArrayPhysicalDisk>& disks) {
  // A usable serial number decides alone, and box and bay are then ignored. Otherwise the disk is
  // looked up by its place.
  const bool bySerial = element_lists::holdsSerialNumber(serial);
  for (std::size_t i = 0; i < disks.size(); ++i) {
    const VeloraArrayPhysicalDisk& disk = disks[i];
    // In the look-up by place, disks that have a serial number are skipped: a blank serial with
    // box 1 and bay 3 does not find disk "S1" in that bay.
    const bool found = bySerial ? disk.getSerialNumber() == serial
                                : !element_lists::holdsSerialNumber(disk.getSerialNumber()) &&
                                      disk.getEnclosureBoxNumber() == box && disk.getBay() == bay;
    if (found) return static_cast<int>(i);
  }
  return -1;
}

// Compares the serial number as plain text, without the holdsSerialNumber check of the physical
// disk look-up, and returns -1 when nothing matches.
int findLogicalDiskInVector(const std::string& serial,
                            const std::vector<VeloraArrayLogicalDisk>& logicalDisks) {
  for (std::size_t i = 0; i < logicalDisks.size(); ++i) {
    if (logicalDisks[i].getSerialNumber() == serial) return static_cast<int>(i);
  }
  return -1;
}

// Enclosures with different keys may share a box number; the first one in the list is then
// returned.
int findEnclosureInVector(unsigned int enclosureBoxNumber,
                          const std::vector<VeloraArrayEnclosure>& enclosures) {
  for (std::size_t i = 0; i < enclosures.size(); ++i) {
    if (enclosures[i].getEnclosureBoxNumber() == enclosureBoxNumber) return static_cast<int>(i);
  }
  return -1;
}

std::string pathsToPortStr(const std::vector<VeloraArrayPhysicalPath>& paths) {
  std::string text;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // The comma goes before each port but the first, so ports 1I and 2E give "1I,2E" and an empty
    // list gives an empty text.
    if (i > 0) text += ",";
    text += paths[i].getPort();
  }
  return text;
}

std::string pathsToUserStr(const std::vector<VeloraArrayPhysicalPath>& paths, int bay) {
  // Without paths the text stays empty, even when a bay is given.
  if (paths.empty()) return std::string();
  std::string text = "Port " + pathsToPortStr(paths);
  // A negative bay means that no bay is shown, while bay 0 is shown. Ports 1I and 2E with bay 3
  // give "Port 1I,2E Bay 3".
  if (bay >= 0) text += " Bay " + std::to_string(bay);
  return text;
}

bool isPortInPaths(const std::string& port, const std::vector<VeloraArrayPhysicalPath>& paths) {
  for (const VeloraArrayPhysicalPath& path : paths) {
    if (path.getPort() == port) return true;
  }
  return false;
}
