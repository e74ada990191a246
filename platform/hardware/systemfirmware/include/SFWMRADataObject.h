// SFWMRADataObject: one system firmware image of the simulated system-firmware data library
// (libZELSFWMRA): caption, name, version, identity, release date and whether it is the
// active image.
//
// A new record holds nothing (every getter fails); SFWMRA's walk fills it from one element of
// "systemFirmware.images". Every getter returns 0 and fills `out`, or a non-zero code and
// leaves `out` untouched. A plain value: the walk reuses one record, and holders keep copies.
#pragma once

#include "hw/DescribedFields.h"

#include <string>

class Logger;

class SFWMRADataObject {
 public:
  // The record logs nothing; the logger is taken as the library's callers pass it.
  explicit SFWMRADataObject(Logger& logger);

  int getSFWCaption(std::string& out) const;
  int getSFWElementName(std::string& out) const;
  int getSFWVersion(std::string& out) const;
  int getSFWIdentityInfo(std::string& out) const;
  // Seconds since the epoch.
  int getSFWReleaseDate(long& out) const;
  int getSFWActive(bool& out) const;

  // The getters, their description fields and defaults.
  static const hw::FieldTable& fieldTable();

 private:
  friend class SFWMRA;

  hw::DescribedFields _fields;
};
