/*
 * Maps the computer-system record's getters onto one set of described fields. A static table ties
 * each getter's name to its key in the description, its kind and its default; loading a section
 * fills _fields through that table, and each getter then looks up its own name there. The name
 * strings in the getters and setters must therefore match the first column of the table exactly,
 * since the compiler can't check them. Getters return 0 on success; otherwise they return nonzero
 * and leave the caller's variable as it was.
 */
#include "ComputerSystemMRADataObject.h"

namespace {

using hw::FieldKind;

}  // namespace

// The logger is not used. A new record holds no values, not even the defaults: until a load or a
// setter fills a field, its getter fails.
ComputerSystemMRADataObject::ComputerSystemMRADataObject(Logger& /*logger*/) {}

// Builds the table on the first call and returns the same one from then on; C++ makes that first
// construction happen once even with several threads. A new field needs a row here and a getter
// that reads the same name. A null default supplies no value, so a load without that key leaves
// whatever a setter stored, or leaves the getter failing if nothing was stored. An empty text or
// empty list is a real default, and its getter succeeds.
const hw::FieldTable& ComputerSystemMRADataObject::fieldTable() {
  // Defaults describe a healthy rack server whose every getter reads; null: kept as set.
  static const hw::FieldTable table = {
      {
          {"getPrimaryOwnerName", "primaryOwnerName", FieldKind::Text, "Lab Administrator"},
          {"getPrimaryOwnerContact", "primaryOwnerContact", FieldKind::Text, "admin@example.com"},
          {"getPrimaryOwnerPager", "primaryOwnerPager", FieldKind::Text, "555-0100"},
          {"getSecondaryOwnerName", "secondaryOwnerName", FieldKind::Text, "Lab Operator"},
          {"getSecondaryOwnerContact", "secondaryOwnerContact", FieldKind::Text,
           "operator@example.com"},
          {"getSecondaryOwnerPager", "secondaryOwnerPager", FieldKind::Text, "555-0101"},
          {"getSystemUUID", "systemUUID", FieldKind::Text, "53494d53-5256-4000-8000-000000000001"},
          {"getSystemMACAddress", "systemMACAddress", FieldKind::Text, "00:00:5e:00:53:01"},
          {"getSystemProductName", "systemProductName", FieldKind::Text, "SIM Server"},
          {"getSystemSerialNumber", "systemSerialNumber", FieldKind::Text, "SIMSRV0001"},
          {"getSystemCorrelatableId", "systemCorrelatableId", FieldKind::Text, "SIMSRV0001-CID"},
          {"getSystemProductID", "systemProductID", FieldKind::Text, "SIM-1000"},
          {"canSystemBeReset", "canSystemBeReset", FieldKind::Flag, true},
          {"getIncludedInSolution", "includedInSolution", FieldKind::Flag, false},
          {"getSolutionName", "solutionName", FieldKind::Text, ""},
          {"getHostOSName", "hostOSName", FieldKind::Text, "SIM Hypervisor"},
          {"getHostOSDescription", "hostOSDescription", FieldKind::Text, "SIM Hypervisor host"},
          {"getHostOSVersion", "hostOSVersion", FieldKind::Text, "1.0.0"},
          {"getHostOSCaption", "hostOSCaption", FieldKind::Text, nullptr},
          {"getOtherTypeDescription", "otherTypeDescription", FieldKind::Text, ""},
          {"getOSType", "osType", FieldKind::Integer, OPERATING_SYSTEM_HYPERVISOR},
          {"getSystemAssetTag", "systemAssetTag", FieldKind::Text, ""},
          {"getManufacturer", "manufacturer", FieldKind::Text, "SIM"},
          {"getSystemHWVersion", "systemHWVersion", FieldKind::Text, "1"},
          {"getSystemVirtualSerialNumber", "systemVirtualSerialNumber", FieldKind::Text, ""},
          {"getSystemVirtualUUID", "systemVirtualUUID", FieldKind::Text, ""},
          {"getTPMStatus", "tpmStatus", FieldKind::Integer, TPM_STATUS_NOT_PRESENT},
          {"getChassisType(int)", "chassisTypeNumber", FieldKind::Integer, 23},
          {"getChassisType(string)", "chassisTypeText", FieldKind::Text, "Rack Mount Chassis"},
          {"getShutdownCause", "shutdownCause", FieldKind::Integer, SHUTDOWN_CAUSE_NONE},
          {"getPostErrOccurred", "postErrOccurred", FieldKind::Flag, false},
          {"getPostErrorCodes", "postErrorCodes", FieldKind::IntegerList, nlohmann::json::array()},
          {"getPostErrorMessages", "postErrorMessages", FieldKind::TextList,
           nlohmann::json::array()},
          {"getLastBootUpTime", "lastBootUpTime", FieldKind::Integer, nullptr},
      },
      {}};
  return table;
}

// Stores the time under the getter's name, the same slot that a load writes. Because the table
// default is null, a later load keeps this value unless the description gives "lastBootUpTime",
// which then replaces it.
void ComputerSystemMRADataObject::setLastBootUpTime(long seconds) {
  // long has 32 or 64 bits depending on the platform; the cast gives the field store one fixed
  // integer type.
  _fields.set("getLastBootUpTime", static_cast<std::int64_t>(seconds));
}

// Fails until setLastBootUpTime() or a description with "lastBootUpTime" has supplied a value,
// because the table has no default to fall back on.
int ComputerSystemMRADataObject::getLastBootUpTime(long& seconds) const {
  return _fields.read("getLastBootUpTime", seconds);
}

// Works like setLastBootUpTime(): the caption survives a load whose description has no
// "hostOSCaption" and is replaced by one that does.
void ComputerSystemMRADataObject::setHostOSCaption(const std::string& caption) {
  _fields.set("getHostOSCaption", caption);
}

int ComputerSystemMRADataObject::getHostOSCaption(std::string& caption) const {
  return _fields.read("getHostOSCaption", caption);
}

// The table holds the cause as an integer, and the read delivers it as the enum. Without a
// described value it is SHUTDOWN_CAUSE_NONE.
int ComputerSystemMRADataObject::getShutdownCause(shutdownCauseEnum& cause) const {
  return _fields.read("getShutdownCause", cause);
}

// A field of its own: nothing here derives it from the error codes or messages, so a description
// that sets it to true must list those separately.
int ComputerSystemMRADataObject::getPostErrOccurred(bool& occurred) const {
  return _fields.read("getPostErrOccurred", occurred);
}

// Delivers the described integers as single bytes, so [12, "0xff"] comes out as 12 and 255. The
// default is an empty list, which is a successful read.
int ComputerSystemMRADataObject::getPostErrorCodes(std::vector<unsigned char>& codes) const {
  return _fields.read("getPostErrorCodes", codes);
}

int ComputerSystemMRADataObject::getPostErrorMessages(std::vector<std::string>& messages) const {
  return _fields.read("getPostErrorMessages", messages);
}

int ComputerSystemMRADataObject::getPrimaryOwnerName(std::string& out) const {
  return _fields.read("getPrimaryOwnerName", out);
}

int ComputerSystemMRADataObject::getPrimaryOwnerContact(std::string& out) const {
  return _fields.read("getPrimaryOwnerContact", out);
}

int ComputerSystemMRADataObject::getPrimaryOwnerPager(std::string& out) const {
  return _fields.read("getPrimaryOwnerPager", out);
}

int ComputerSystemMRADataObject::getSecondaryOwnerName(std::string& out) const {
  return _fields.read("getSecondaryOwnerName", out);
}

int ComputerSystemMRADataObject::getSecondaryOwnerContact(std::string& out) const {
  return _fields.read("getSecondaryOwnerContact", out);
}

int ComputerSystemMRADataObject::getSecondaryOwnerPager(std::string& out) const {
  return _fields.read("getSecondaryOwnerPager", out);
}

// Delivered as plain text with no check of its format here; a described "u-1" is returned as it
// stands.
int ComputerSystemMRADataObject::getSystemUUID(std::string& out) const {
  return _fields.read("getSystemUUID", out);
}

int ComputerSystemMRADataObject::getSystemMACAddress(std::string& out) const {
  return _fields.read("getSystemMACAddress", out);
}

int ComputerSystemMRADataObject::getSystemProductName(std::string& out) const {
  return _fields.read("getSystemProductName", out);
}

int ComputerSystemMRADataObject::getSystemSerialNumber(std::string& out) const {
  return _fields.read("getSystemSerialNumber", out);
}

int ComputerSystemMRADataObject::getSystemCorrelatableId(std::string& out) const {
  return _fields.read("getSystemCorrelatableId", out);
}

int ComputerSystemMRADataObject::getSystemProductID(std::string& out) const {
  return _fields.read("getSystemProductID", out);
}

// The key has no "get" prefix because it repeats the method's name. A description that makes this
// getter fail must use the same spelling.
int ComputerSystemMRADataObject::canSystemBeReset(bool& out) const {
  return _fields.read("canSystemBeReset", out);
}

int ComputerSystemMRADataObject::getIncludedInSolution(bool& out) const {
  return _fields.read("getIncludedInSolution", out);
}

// The default is empty text and the read still returns 0, so callers must tell "no name" from a
// failed read by the return value, not by the text.
int ComputerSystemMRADataObject::getSolutionName(std::string& out) const {
  return _fields.read("getSolutionName", out);
}

int ComputerSystemMRADataObject::getHostOSName(std::string& out) const {
  return _fields.read("getHostOSName", out);
}

int ComputerSystemMRADataObject::getHostOSDescription(std::string& out) const {
  return _fields.read("getHostOSDescription", out);
}

int ComputerSystemMRADataObject::getHostOSVersion(std::string& out) const {
  return _fields.read("getHostOSVersion", out);
}

int ComputerSystemMRADataObject::getOtherTypeDescription(std::string& out) const {
  return _fields.read("getOtherTypeDescription", out);
}

// Stored as an integer and delivered as the enum; OPERATING_SYSTEM_HYPERVISOR when the description
// names no type.
int ComputerSystemMRADataObject::getOSType(operatingSystemEnum& out) const {
  return _fields.read("getOSType", out);
}

int ComputerSystemMRADataObject::getSystemAssetTag(std::string& out) const {
  return _fields.read("getSystemAssetTag", out);
}

int ComputerSystemMRADataObject::getManufacturer(std::string& out) const {
  return _fields.read("getManufacturer", out);
}

int ComputerSystemMRADataObject::getSystemHWVersion(std::string& out) const {
  return _fields.read("getSystemHWVersion", out);
}

// Empty by default, like the virtual UUID; the read succeeds all the same.
int ComputerSystemMRADataObject::getSystemVirtualSerialNumber(std::string& out) const {
  return _fields.read("getSystemVirtualSerialNumber", out);
}

int ComputerSystemMRADataObject::getSystemVirtualUUID(std::string& out) const {
  return _fields.read("getSystemVirtualUUID", out);
}

int ComputerSystemMRADataObject::getTPMStatus(TPMStatusEnum& out) const {
  return _fields.read("getTPMStatus", out);
}

// The overloads share a method name, so their keys carry the parameter type to stay distinct. They
// read separate fields, "chassisTypeNumber" and "chassisTypeText", and changing one doesn't change
// the other.
int ComputerSystemMRADataObject::getChassisType(int& out) const {
  return _fields.read("getChassisType(int)", out);
}

// The text is not derived from the number: a description that changes only "chassisTypeNumber"
// still gives "Rack Mount Chassis" here.
int ComputerSystemMRADataObject::getChassisType(std::string& out) const {
  return _fields.read("getChassisType(string)", out);
}
