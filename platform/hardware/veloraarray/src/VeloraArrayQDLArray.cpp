/*
 * Stores an array id and separate lists of data and spare disks, each taken by value and moved
 * into place.
 */
#include "VeloraArrayQDLArray.h"

#include <utility>

void VeloraArrayQDLArray::setArrayID(std::string arrayId) {
  _arrayId = std::move(arrayId);
}

void VeloraArrayQDLArray::setLastDataDisks(std::vector<VeloraArrayPhysicalDisk> disks) {
  _dataDisks = std::move(disks);
}

void VeloraArrayQDLArray::setLastSpareDisks(std::vector<VeloraArrayPhysicalDisk> disks) {
  _spareDisks = std::move(disks);
}
