/*
 * Defines which description field feeds each getter, with its kind and default, and answers the
 * getters from the stored fields by getter name. MPMRA's walk loads records with the full table
 * and positionDefaults, and its refresh calls use the two smaller tables, cut from the full one so
 * that kinds and defaults agree. The name in a getter must equal the name in its row.
 */
#include "MPMRADataObject.h"

#include <cstdio>
#include <string>

namespace {

using hw::FieldKind;

// The fields of `table` whose getters `getters` names, in the table's order.
hw::FieldTable subset(const hw::FieldTable& table, const std::vector<std::string>& getters) {
  // The second list, the other known fields, stays empty. A "nicStatus" inside a status step is
  // therefore noted as unknown, though a processor may have it.
  hw::FieldTable part{{}, {}};
  for (const hw::FieldEntry& row : table.fields) {
    for (const std::string& getter : getters) {
      // Compared in full; a name that matches no row is left out without any report.
      if (row.getter == getter) part.fields.push_back(row);
    }
  }
  return part;
}

}  // namespace

// Leaves the record without values and at position -1, so MPMRA's refresh calls find no processor
// for it.
MPMRADataObject::MPMRADataObject(Logger& /*logger*/) {}

// A nullptr default means the value must come from the description or positionDefaults. The names
// in the closing list are fields MPMRA reads itself; they are there so that they are not reported
// as unknown.
const hw::FieldTable& MPMRADataObject::fieldTable() {
  // Defaults describe an enabled, healthy processor; its addresses come from
  // positionDefaults.
  static const hw::FieldTable table = {
      {
          {"getMPType", "type", FieldKind::Integer, MP_TYPE_BASEBOARD},
          {"getMPEnabled", "enabled", FieldKind::Integer, MP_ENABLED},
          {"getMPProductName", "productName", FieldKind::Text, "SIM Management Processor"},
          {"getMPHWVer", "hwVersion", FieldKind::Integer, 1},
          {"getMPUID", "uid", FieldKind::Text, nullptr},
          {"getMPHostName", "hostName", FieldKind::Text, nullptr},
          {"getMPIPv4Addr", "ipv4Addr", FieldKind::Text, nullptr},
          {"getMPIPv4SubnetMask", "ipv4SubnetMask", FieldKind::Text, "255.255.255.0"},
          {"getMPIPv4GatewayAddr", "ipv4GatewayAddr", FieldKind::Text, "192.0.2.1"},
          {"getMPIPv6Addr", "ipv6Addr", FieldKind::Text, nullptr},
          {"getMPIPv6SubnetPrefixLength", "ipv6SubnetPrefixLength", FieldKind::Integer, 64},
          {"getMPIPv6GatewayAddr", "ipv6GatewayAddr", FieldKind::Text, "2001:db8::1"},
          {"getMPPermanentAddr", "permanentAddr", FieldKind::Text, nullptr},
          {"getMPURL", "url", FieldKind::Text, nullptr},
          {"getMPProtocols", "protocols", FieldKind::IntegerList,
           nlohmann::json::array({MP_PROTO_HTTPS, MP_PROTO_SSH})},
          {"getMPHackerAttemptThreshold", "hackerAttemptThreshold", FieldKind::Integer, 3},
          {"getMPHackerAttemptThresholdExceeded", "hackerAttemptThresholdExceeded", FieldKind::Flag,
           false},
          {"getMPSelfTestError", "selfTestError", FieldKind::Integer, 0},
          {"getMPInterfaceError", "interfaceError", FieldKind::Flag, false},
          {"getMPFirmwareFamily", "firmwareFamily", FieldKind::Text, "SIM MP Firmware"},
          {"getMPFWVer", "fwVersion", FieldKind::Text, "1.00"},
          {"getMPDate", "fwDate", FieldKind::Integer, 1262304000},
      },
      {"nicStatus", "statusRefreshResult", "statusRefreshes", "fwRefreshResult"}};
  return table;
}

// Used for a whole processor and for a single step. Values and failing marks of the other getters
// survive a refresh, because load and copy touch just the rows given.
const hw::FieldTable& MPMRADataObject::statusFieldTable() {
  static const hw::FieldTable table =
      subset(fieldTable(),
             {"getMPHackerAttemptThresholdExceeded", "getMPSelfTestError", "getMPInterfaceError"});
  return table;
}

// A "fail" entry for another getter, such as "getMPUID", has no effect in a firmware refresh, as
// this table has no row for it.
const hw::FieldTable& MPMRADataObject::firmwareFieldTable() {
  static const hw::FieldTable table = subset(fieldTable(), {"getMPFWVer", "getMPDate"});
  return table;
}

// The keys are field names, not getter names, since load looks them up by row.field.
nlohmann::json MPMRADataObject::positionDefaults(std::size_t position) {
  const unsigned number = static_cast<unsigned>(position + 1);
  // Position 0 gives number 1 and host "11", clear of the default gateway's 1. The remainder keeps
  // the IPv4 part within 0 to 255: number 246 gives 0. The same digits go into the IPv6 address,
  // where they read as hexadecimal.
  const std::string host = std::to_string((10 + number) % 256);
  char mac[32];
  // Two hexadecimal digits, padded: number 1 ends in "01" and number 11 in "0b". The text takes 17
  // characters and its terminator, well within the buffer.
  std::snprintf(mac, sizeof mac, "00:00:5e:00:53:%02x", number % 256);
  // The JSON library makes an object of this list because each element is a pair that starts with
  // a text; one element of another shape would turn the whole into an array.
  return {{"uid", "SIMMP" + std::to_string(number)},
          {"hostName", "sim-mp" + std::to_string(number)},
          {"ipv4Addr", "192.0.2." + host},
          {"ipv6Addr", "2001:db8::" + host},
          {"permanentAddr", mac},
          {"url", "https://192.0.2." + host + "/"}};
}

int MPMRADataObject::getMPType(mpTypeEnum& out) const {
  return _fields.read("getMPType", out);
}

int MPMRADataObject::getMPEnabled(mpEnabledEnum& out) const {
  return _fields.read("getMPEnabled", out);
}

int MPMRADataObject::getMPProductName(std::string& out) const {
  return _fields.read("getMPProductName", out);
}

int MPMRADataObject::getMPHWVer(unsigned int& out) const {
  return _fields.read("getMPHWVer", out);
}

int MPMRADataObject::getMPUID(std::string& out) const {
  return _fields.read("getMPUID", out);
}

// MPMRA::setMPHostName does not change this value; it records the name for tests and returns a
// code.
int MPMRADataObject::getMPHostName(std::string& out) const {
  return _fields.read("getMPHostName", out);
}

int MPMRADataObject::getMPIPv4Addr(std::string& out) const {
  return _fields.read("getMPIPv4Addr", out);
}

// The default mask, like the gateway, is the same for every processor, whereas the address depends
// on the position.
int MPMRADataObject::getMPIPv4SubnetMask(std::string& out) const {
  return _fields.read("getMPIPv4SubnetMask", out);
}

int MPMRADataObject::getMPIPv4GatewayAddr(std::string& out) const {
  return _fields.read("getMPIPv4GatewayAddr", out);
}

int MPMRADataObject::getMPIPv6Addr(std::string& out) const {
  return _fields.read("getMPIPv6Addr", out);
}

int MPMRADataObject::getMPIPv6SubnetPrefixLength(unsigned short& out) const {
  return _fields.read("getMPIPv6SubnetPrefixLength", out);
}

int MPMRADataObject::getMPIPv6GatewayAddr(std::string& out) const {
  return _fields.read("getMPIPv6GatewayAddr", out);
}

int MPMRADataObject::getMPPermanentAddr(std::string& out) const {
  return _fields.read("getMPPermanentAddr", out);
}

int MPMRADataObject::getMPURL(std::string& out) const {
  return _fields.read("getMPURL", out);
}

// One unfit element rejects the list when the record is loaded: [2, "x"] is reported and the
// default, HTTPS and SSH, is used.
int MPMRADataObject::getMPProtocols(std::vector<mpProtoEnum>& out) const {
  return _fields.read("getMPProtocols", out);
}

// Not part of the status table, so it keeps the walk's value while the exceeded flag is refreshed.
int MPMRADataObject::getMPHackerAttemptThreshold(unsigned short& out) const {
  return _fields.read("getMPHackerAttemptThreshold", out);
}

int MPMRADataObject::getMPHackerAttemptThresholdExceeded(bool& out) const {
  return _fields.read("getMPHackerAttemptThresholdExceeded", out);
}

int MPMRADataObject::getMPSelfTestError(unsigned int& out) const {
  return _fields.read("getMPSelfTestError", out);
}

int MPMRADataObject::getMPInterfaceError(bool& out) const {
  return _fields.read("getMPInterfaceError", out);
}

int MPMRADataObject::getMPFirmwareFamily(std::string& out) const {
  return _fields.read("getMPFirmwareFamily", out);
}

// getUpdatedMPFW reloads this; if the description no longer gives "fwVersion", the value returns
// to "1.00".
int MPMRADataObject::getMPFWVer(std::string& out) const {
  return _fields.read("getMPFWVer", out);
}

int MPMRADataObject::getMPDate(long& out) const {
  return _fields.read("getMPDate", out);
}
