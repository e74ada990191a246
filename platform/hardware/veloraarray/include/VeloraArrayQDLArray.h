// VeloraArrayQDLArray: an array of a controller's disks (the primordial capabilities, or
// the one storage pool), as the system builds it.
//
// A plain container filled by the system: an identifier and copies of the data and spare
// disks. Nothing reads the disk lists back.
#pragma once

#include "VeloraArrayPhysicalDisk.h"

#include <string>
#include <vector>

class VeloraArrayQDLArray {
 public:
  VeloraArrayQDLArray() = default;

  void setArrayID(std::string arrayId);
  std::string getArrayID() const { return _arrayId; }
  void setLastDataDisks(std::vector<VeloraArrayPhysicalDisk> disks);
  void setLastSpareDisks(std::vector<VeloraArrayPhysicalDisk> disks);

 private:
  std::string _arrayId;
  std::vector<VeloraArrayPhysicalDisk> _dataDisks;
  std::vector<VeloraArrayPhysicalDisk> _spareDisks;
};
