// DriveCagePathRecord: one drive cage as the disk step links disk packages to it.
//
// Plain data made by the enclosure step (for the cages it creates) and by the
// worker's scan (for the cages the collection holds): the cage's enclosure
// serial number, controller number, enclosure box number and last paths, with a
// non-owning pointer to the cage, valid while the instance list or the
// collection holds it. No lock of its own: used during the discovery or under
// the provider lock.
#pragma once

#include "VeloraArrayPhysicalPath.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLDriveCage;

struct DriveCagePathRecord {
  std::string serialNumber;
  int controllerNumber = 0;
  int enclosureBoxNumber = 0;
  std::vector<VeloraArrayPhysicalPath> paths;
  ZEL_VLDriveCage* cage = nullptr;
};

}  // namespace ZEL
