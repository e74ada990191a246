/*
 * Answers each getter by looking up its own name in the record's fields. The table ties that name
 * to a description key, a kind and a default, and SFWMRA loads the images with it, so a getter's
 * string and its table row must stay the same.
 */
#include "SFWMRADataObject.h"

SFWMRADataObject::SFWMRADataObject(Logger& /*logger*/) {}

// Built once, on the first call, and shared by later ones. The default release date is 14610 days
// of 86400 seconds, 1262304000, which is midnight UTC.
const hw::FieldTable& SFWMRADataObject::fieldTable() {
  // An image without details is an active system ROM of 1 January 2010.
  static const hw::FieldTable table = {
      {
          {"getSFWCaption", "caption", hw::FieldKind::Text, "System ROM"},
          {"getSFWElementName", "elementName", hw::FieldKind::Text, "SIM System ROM"},
          {"getSFWVersion", "version", hw::FieldKind::Text, "1.00"},
          {"getSFWIdentityInfo", "identityInfo", hw::FieldKind::Text, "SIM System ROM"},
          {"getSFWReleaseDate", "releaseDate", hw::FieldKind::Integer, 1262304000},
          {"getSFWActive", "active", hw::FieldKind::Flag, true},
      },
      {}};
  return table;
}

int SFWMRADataObject::getSFWCaption(std::string& out) const {
  return _fields.read("getSFWCaption", out);
}

int SFWMRADataObject::getSFWElementName(std::string& out) const {
  return _fields.read("getSFWElementName", out);
}

int SFWMRADataObject::getSFWVersion(std::string& out) const {
  return _fields.read("getSFWVersion", out);
}

int SFWMRADataObject::getSFWIdentityInfo(std::string& out) const {
  return _fields.read("getSFWIdentityInfo", out);
}

int SFWMRADataObject::getSFWReleaseDate(long& out) const {
  return _fields.read("getSFWReleaseDate", out);
}

int SFWMRADataObject::getSFWActive(bool& out) const {
  return _fields.read("getSFWActive", out);
}
