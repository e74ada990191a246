// ComputerSystemMRADataObject: the computer-system record of the simulated computer-system
// data library: owners, identity, operating system, chassis, shutdown cause and power-on
// self-test results of the host.
//
// A new record holds nothing: every getter fails until ComputerSystemMRA::getFirstData fills
// it from the "computerSystem.record" section of the hardware description, or the system sets
// a value (setLastBootUpTime, setHostOSCaption). ComputerSystemMRA::getUpdatedData brings it
// up to date in place. Every getter returns 0 and fills `out`, or a non-zero code and leaves
// `out` untouched. A plain value: the holder owns its copy, and copies are independent.
#pragma once

#include "ComputerSystemMRATypes.h"
#include "hw/DescribedFields.h"

#include <string>
#include <vector>

class Logger;

class ComputerSystemMRADataObject {
 public:
  // The record logs nothing; the logger is taken as the library's callers pass it.
  explicit ComputerSystemMRADataObject(Logger& logger);

  // Seconds since the epoch; the system stores the hypervisor's start time before the first
  // read, and the record keeps it unless the description gives "lastBootUpTime".
  void setLastBootUpTime(long seconds);
  int getLastBootUpTime(long& seconds) const;
  // Kept like the boot-up time unless the description gives "hostOSCaption".
  void setHostOSCaption(const std::string& caption);
  int getHostOSCaption(std::string& caption) const;

  int getShutdownCause(shutdownCauseEnum& cause) const;
  int getPostErrOccurred(bool& occurred) const;
  int getPostErrorCodes(std::vector<unsigned char>& codes) const;
  int getPostErrorMessages(std::vector<std::string>& messages) const;

  int getPrimaryOwnerName(std::string& out) const;
  int getPrimaryOwnerContact(std::string& out) const;
  int getPrimaryOwnerPager(std::string& out) const;
  int getSecondaryOwnerName(std::string& out) const;
  int getSecondaryOwnerContact(std::string& out) const;
  int getSecondaryOwnerPager(std::string& out) const;

  int getSystemUUID(std::string& out) const;
  int getSystemMACAddress(std::string& out) const;
  int getSystemProductName(std::string& out) const;
  int getSystemSerialNumber(std::string& out) const;
  int getSystemCorrelatableId(std::string& out) const;
  int getSystemProductID(std::string& out) const;
  int canSystemBeReset(bool& out) const;
  int getIncludedInSolution(bool& out) const;
  int getSolutionName(std::string& out) const;

  int getHostOSName(std::string& out) const;
  int getHostOSDescription(std::string& out) const;
  int getHostOSVersion(std::string& out) const;
  int getOtherTypeDescription(std::string& out) const;
  int getOSType(operatingSystemEnum& out) const;

  int getSystemAssetTag(std::string& out) const;
  int getManufacturer(std::string& out) const;
  int getSystemHWVersion(std::string& out) const;
  int getSystemVirtualSerialNumber(std::string& out) const;
  int getSystemVirtualUUID(std::string& out) const;
  int getTPMStatus(TPMStatusEnum& out) const;
  // The chassis type as a number ("getChassisType(int)" in a fail list) and as a text
  // ("getChassisType(string)").
  int getChassisType(int& out) const;
  int getChassisType(std::string& out) const;

  // The getters, their description fields and defaults.
  static const hw::FieldTable& fieldTable();

 private:
  friend class ComputerSystemMRA;

  hw::DescribedFields _fields;
};
