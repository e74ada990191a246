// The list and path functions of the storage data source.
//
// Stateless functions of their arguments. Elements are matched by the identity rules of
// their record classes (VeloraArrayPhysicalDisk, VeloraArrayLogicalDisk,
// VeloraArrayEnclosure); paths by their exact port text. The lookups by serial number, box,
// bay or enclosure box number use exactly the values they are given.
//
// Path texts: the fixed words hold no upper-case I, E or X, so those letters in a text come
// from the port names alone ("1I" internal, "2E" or "3X" external).
#pragma once

#include "VeloraArrayEnclosure.h"
#include "VeloraArrayLogicalDisk.h"
#include "VeloraArrayPhysicalDisk.h"
#include "VeloraArrayPhysicalPath.h"

#include <string>
#include <vector>

// `out` becomes the disks of `current` that `previous` lacks.
void findNewVLPhysicalDisks(const std::vector<VeloraArrayPhysicalDisk>& previous,
                            const std::vector<VeloraArrayPhysicalDisk>& current,
                            std::vector<VeloraArrayPhysicalDisk>& out);
// `out` becomes the disks of `previous` that `current` lacks.
void findRemovedVLPhysicalDisks(const std::vector<VeloraArrayPhysicalDisk>& previous,
                                const std::vector<VeloraArrayPhysicalDisk>& current,
                                std::vector<VeloraArrayPhysicalDisk>& out);
// `out` becomes the paths of `current` whose port no path of `previous` has.
void findNewVLPhysicalPaths(const std::vector<VeloraArrayPhysicalPath>& previous,
                            const std::vector<VeloraArrayPhysicalPath>& current,
                            std::vector<VeloraArrayPhysicalPath>& out);

std::vector<VeloraArrayLogicalDisk> findNewVLLogicalDisks(
    const std::vector<VeloraArrayLogicalDisk>& previous,
    const std::vector<VeloraArrayLogicalDisk>& current);
std::vector<VeloraArrayLogicalDisk> findRemovedVLLogicalDisks(
    const std::vector<VeloraArrayLogicalDisk>& previous,
    const std::vector<VeloraArrayLogicalDisk>& current);
std::vector<VeloraArrayEnclosure> findNewVLEnclosures(
    const std::vector<VeloraArrayEnclosure>& previous,
    const std::vector<VeloraArrayEnclosure>& current);
std::vector<VeloraArrayEnclosure> findRemovedVLEnclosures(
    const std::vector<VeloraArrayEnclosure>& previous,
    const std::vector<VeloraArrayEnclosure>& current);

// The position in `disks` of the disk with serial number `serial` when it holds anything but
// white space (box and bay are then not looked at); otherwise of the disk without a serial
// number at enclosure box number `box` and bay `bay`. -1 when there is none.
int findPhysicalDiskInVector(const std::string& serial, int box, int bay,
                             const std::vector<VeloraArrayPhysicalDisk>& disks);
// The position of the logical drive with serial number `serial`, or -1.
int findLogicalDiskInVector(const std::string& serial,
                            const std::vector<VeloraArrayLogicalDisk>& logicalDisks);
// The position of the enclosure with that enclosure box number, or -1.
int findEnclosureInVector(unsigned int enclosureBoxNumber,
                          const std::vector<VeloraArrayEnclosure>& enclosures);

// "Port " and the ports joined by ",", then " Bay " and the bay when `bay` is 0 or more;
// an empty text for no paths. For example "Port 1I,2E Bay 3".
std::string pathsToUserStr(const std::vector<VeloraArrayPhysicalPath>& paths, int bay);
// The ports joined by ","; an empty text for no paths. For example "1I,2E".
std::string pathsToPortStr(const std::vector<VeloraArrayPhysicalPath>& paths);
// Whether one of `paths` has exactly the port text `port`.
bool isPortInPaths(const std::string& port, const std::vector<VeloraArrayPhysicalPath>& paths);
