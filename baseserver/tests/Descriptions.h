// Descriptions: the hardware descriptions the base-server tests start from, as JSON texts.
//
// server() is a host with the hypervisor identity (its running image listed after its "Alt
// Boot Bank"), two firmware images (the second inactive) and a unit-identification LED; each
// part can be replaced by a test. Plain functions of their arguments.
#pragma once

#include <string>

namespace baseservertest {

const char* const kDefaultRecord = R"({"hostOSName": "HVX", "hostOSDescription": "HVX host"})";
const char* const kDefaultLeds = R"([{"type": 1, "state": 2}])";
const char* const kDefaultImages = R"([
  {"caption": "System ROM", "elementName": "ROM A 2.86", "version": "2.86",
   "identityInfo": "V24", "releaseDate": 1733097600, "active": true},
  {"caption": "Backup ROM", "elementName": "ROM B 2.72", "version": "2.72",
   "identityInfo": "V24", "releaseDate": 1711929600, "active": false}])";
const char* const kDefaultHypervisor = R"("hypervisor": {"softwareIdentities": [
  {"instanceId": "HVX:image:1", "elementName": "Alt Boot Bank",
   "lastStartTime": "20241203211507.000000+000"},
  {"instanceId": "HVX:image:0", "elementName": "HVX Hypervisor 8.0.2",
   "lastStartTime": "20250614062233.000000+000"}]},)";

struct Server {
  std::string record = kDefaultRecord;
  std::string leds = kDefaultLeds;
  std::string images = kDefaultImages;
  std::string hypervisor = kDefaultHypervisor;  // a section and its comma, or ""
  std::string extra;                            // further sections, each followed by a comma
};

inline std::string server(const Server& parts = Server()) {
  return "{" + parts.hypervisor + parts.extra + R"("storage": {"controllers": []},
  "computerSystem": {"record": )" +
         parts.record + R"(, "led": {"records": )" + parts.leds + R"(}},
  "systemFirmware": {"images": )" +
         parts.images + "}}";
}

// server() with the computer-system record replaced by `record`.
inline std::string withRecord(const std::string& record) {
  Server parts;
  parts.record = record;
  return server(parts);
}

}  // namespace baseservertest
