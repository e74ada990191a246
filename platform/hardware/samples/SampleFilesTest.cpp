// The example hardware descriptions: both are JSON that uses only the fields of
// the description with values of the right kind; their storage holds together
// (ids, ports, enclosures, spares, cache pairs); the sample exercises the whole
// model; and the faults file differs from it by one failed disk and one failed
// fan, nothing else.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// These names are relative to HW_SAMPLES_DIR, which the build has to define. They also serve as
// test parameters, and as static arrays they outlive each test that holds a pointer to them.
const char kSample[] = "sample-server.json";
const char kFaults[] = "sample-server-faults.json";

// The failed open is only recorded, and parsing goes on; with nothing to read the parser then
// throws, so the caller never continues with an empty document.
Json load(const std::string& name) {
  std::ifstream in(std::string(HW_SAMPLES_DIR) + "/" + name);
  EXPECT_TRUE(in.is_open()) << "cannot open " << name;
  return Json::parse(in);  // throws, failing the test, when it is not JSON
}

// ---- integers: a JSON number, or a text in decimal or 0x hexadecimal ---------

bool readInteger(const Json& v, long long& out) {
  // Both signed and unsigned JSON integers pass this check, while reals such as 1.0 do not. An
  // unsigned value above the signed range wraps: 18446744073709551615 is read as -1. Whenever the
  // function returns false, out keeps the value it had.
  if (v.is_number_integer()) {
    out = v.is_number_unsigned() ? static_cast<long long>(v.get<unsigned long long>())
                                 : v.get<long long>();
    return true;
  }
  if (!v.is_string()) return false;
  const std::string s = v.get<std::string>();
  // Twenty digits are enough for the largest unsigned 64-bit number, but also admit larger ones,
  // which the catch below turns away. Being static, both patterns are compiled only once.
  static const std::regex decimal("-?[0-9]{1,20}");
  // Sixteen hexadecimal digits are exactly 64 bits, so the conversion below cannot overflow and
  // stands outside the try. "0x8001" gives 32769, and sixteen F digits give -1.
  static const std::regex hex("0x[0-9A-Fa-f]{1,16}");
  if (std::regex_match(s, hex)) {
    out = static_cast<long long>(std::stoull(s.substr(2), nullptr, 16));
    return true;
  }
  if (!std::regex_match(s, decimal)) return false;
  try {
    // A leading minus goes to the signed conversion because stoull accepts a minus and wraps the
    // value instead of reporting it out of range. "-5" gives -5, and "99999999999999999999" passes
    // the pattern but throws and is refused.
    out = s[0] == '-' ? std::stoll(s) : static_cast<long long>(std::stoull(s));
  } catch (const std::out_of_range&) {
    return false;
  }
  return true;
}

// The fallback is returned both for a missing field and for one that cannot be read, since
// readInteger leaves v alone on failure. Callers pass the value that an omitted field stands for,
// such as a disk's position for its id.
long long integer(const Json& record, const char* field, long long fallback) {
  long long v = fallback;
  if (record.contains(field)) readInteger(record[field], v);
  return v;
}

// ---- the fields of a description and the kind of their values ---------------

enum class Kind {
  // Takes whatever readInteger accepts, so 32769 and "0x8001" are equally valid.
  Integer,
  Text,
  Boolean,
  Integers,
  Texts,
  Booleans,
  // A list of texts that each start with "get"; list() checks the prefix only, not whether such a
  // getter exists.
  FailList,
  Record,      // an object of the named schema
  Records,     // a list of objects of the named schema
  IdMap,       // {"<id>": id}
  Statistics,  // {"<counter>": integer or "none"}
  Physloc,     // eight bytes, or "null"
  BoolMap,     // {"<text>": boolean}
};

// Record and Records must come with a schema name, because field() hands it to record() as a
// std::string, which cannot be built from null. For the other kinds it stays null and is not read.
struct Field {
  Kind kind;
  const char* schema = nullptr;  // for Record and Records
};

using Schema = std::map<std::string, Field>;

// Gives one kind to a whole group of names. It sets no schema, so it does not suit Record or
// Records.
Schema fields(std::initializer_list<const char*> names, Kind kind) {
  Schema s;
  for (const char* n : names) s[n] = Field{kind};
  return s;
}

// insert keeps the entry that is already there, so if two parts list the same name, the kind from
// the earlier part holds.
Schema merge(std::initializer_list<Schema> parts) {
  Schema out;
  for (const auto& p : parts) out.insert(p.begin(), p.end());
  return out;
}

const std::map<std::string, Schema>& schemas() {
  using K = Kind;
  // Built on first use and then shared. The keys are the schema names that Record and Records
  // entries refer to, so each name used there needs an entry of its own. Schemas list the
  // permitted fields, not required ones: a new description field must be added here before a
  // sample may use it, or the checker calls it unknown.
  static const std::map<std::string, Schema> all = {
      {"description",
       {{"schema", {K::Integer}},
        {"storage", {K::Record, "storage"}},
        {"computerSystem", {K::Record, "computerSystem"}},
        {"systemFirmware", {K::Record, "systemFirmware"}},
        {"managementProcessor", {K::Record, "managementProcessor"}},
        {"evFilter", {K::Record, "evFilter"}},
        {"dataStore", {K::Record, "dataStore"}},
        {"hypervisor", {K::Record, "hypervisor"}}}},
      {"storage", {{"controllers", {K::Records, "controller"}}}},
      {"controller",
       {{"key", {K::Text}},
        {"supportsCarrierAuthentication", {K::Boolean}},
        {"identifyResult", {K::Integer}},
        {"bump", {K::Record, "bump"}},
        {"data", {K::Record, "data"}},
        {"physicalDisks", {K::Records, "disk"}},
        {"logicalDisks", {K::Records, "logicalDisk"}},
        {"enclosures", {K::Records, "enclosure"}}}},
      {"bump", fields({"data", "disks", "significant"}, K::Integer)},
      {"data", merge({fields({"serialNumber", "model", "manufacturer", "firmwareVersion",
                              "cacheSerialNumber"},
                             K::Text),
                      fields({"operationalStatus",
                              "controllerStatus",
                              "controllerType",
                              "pciSlotNumber",
                              "vxrSupportedType",
                              "rebuildPriority",
                              "expandPriority",
                              "batteryStatus",
                              "cacheBoardPresent",
                              "cacheHasBattery",
                              "cacheStatus",
                              "cacheState",
                              "cacheParityReadErrors",
                              "cacheParityWriteErrors",
                              "splitWriteSize",
                              "splitReadSize",
                              "cacheSizeTotal",
                              "readCacheStatus",
                              "cacheReadPercent",
                              "cacheWritePercent",
                              "cacheSizeInBytes",
                              "controllerTemperature",
                              "cacheModuleTemperature",
                              "superCapTemperature",
                              "numberOfSASPorts",
                              "numberOfSASInternalPorts",
                              "numberOfSASExternalPorts",
                              "numberOfSCSIBuses",
                              "cacheBackupPowerSource",
                              "compareExtraBits"},
                             K::Integer),
                      {{"splitCacheSupported", {K::Boolean}},
                       {"physloc", {K::Physloc}},
                       {"sasPorts", {K::Texts}},
                       {"fail", {K::FailList}}}})},
      {"disk", merge({fields({"key", "serialNumber", "model", "manufacturer", "firmwareRevision",
                              "port", "carrierOtherAuthStatus"},
                             K::Text),
                      fields({"id",
                              "enclosureBoxNumber",
                              "box",
                              "bay",
                              "status",
                              "configuration",
                              "blockSize",
                              "totalBlocks",
                              "remainingBlocks",
                              "totalPowerOnHours",
                              "percentEnduranceUsed",
                              "lifeRemaining",
                              "ssdWearStatus",
                              "interface",
                              "placement",
                              "driveRotationalSpeed",
                              "negotiatedWidth",
                              "negotiatedSpeed",
                              "lastFailureReason",
                              "carrierAuthStatus",
                              "carrierAppFWRev",
                              "carrierBootLoaderFWRev",
                              "compareExtraBits"},
                             K::Integer),
                      fields({"isActiveSpare", "supportsGasGauge", "hasMNPData", "isHotSwappable"},
                             K::Boolean),
                      {{"paths", {K::Records, "path"}}, {"statistics", {K::Statistics}}}})},
      {"logicalDisk",
       merge({fields({"key", "serialNumber", "osName", "driveLabel"}, K::Text),
              fields(
                  {"logicalVolumeNumber", "logicalVolumeType", "relatedLUN", "status", "tolerance",
                   "blockSize", "totalBlocks", "stripeSize", "acceleratorStatus", "percentComplete",
                   "cacheVolumeCacheState", "consumedPhysicalBytes", "compareExtraBits"},
                  K::Integer),
              fields({"deleteable", "atLeastOneSpareAvailable"}, K::Boolean),
              fields({"dataDriveIds", "spareDriveIds"}, K::Integers),
              {{"replacedDiskIds", {K::IdMap}}}})},
      {"enclosure",
       merge({fields({"key", "serialNumber", "model", "manufacturer", "firmwareVersion"}, K::Text),
              fields({"enclosureBoxNumber", "boxNumber", "overallStatus", "fanStatus",
                      "powerSupplyStatus", "tempSensorStatus", "backplaneSpeed", "driveBays",
                      "duplexLocation", "compareExtraBits"},
                     K::Integer),
              {{"paths", {K::Records, "path"}}}})},
      {"path", {{"port", {K::Text}}, {"status", {K::Integer}}}},
      {"computerSystem",
       {{"absent", {K::Boolean}},
        {"firstDataResult", {K::Integer}},
        {"record", {K::Record, "systemRecord"}},
        {"updated", {K::Record, "systemRecord"}},
        {"fail", {K::FailList}},
        {"led", {K::Record, "led"}}}},
      {"systemRecord",
       merge(
           {fields({"primaryOwnerName",
                    "primaryOwnerContact",
                    "primaryOwnerPager",
                    "secondaryOwnerName",
                    "secondaryOwnerContact",
                    "secondaryOwnerPager",
                    "systemUUID",
                    "systemMACAddress",
                    "systemProductName",
                    "systemSerialNumber",
                    "systemCorrelatableId",
                    "systemProductID",
                    "solutionName",
                    "hostOSName",
                    "hostOSDescription",
                    "hostOSVersion",
                    "otherTypeDescription",
                    "systemAssetTag",
                    "manufacturer",
                    "systemVirtualSerialNumber",
                    "systemVirtualUUID",
                    "systemHWVersion",
                    "chassisTypeText",
                    "hostOSCaption"},
                   K::Text),
            fields({"osType", "chassisTypeNumber", "tpmStatus", "shutdownCause", "lastBootUpTime"},
                   K::Integer),
            fields({"canSystemBeReset", "includedInSolution", "postErrOccurred"}, K::Boolean),
            {{"postErrorCodes", {K::Integers}},
             {"postErrorMessages", {K::Texts}},
             {"fail", {K::FailList}}}})},
      {"led", {{"absent", {K::Boolean}}, {"records", {K::Records, "ledRecord"}}}},
      {"ledRecord", {{"type", {K::Integer}}, {"state", {K::Integer}}, {"fail", {K::FailList}}}},
      {"systemFirmware", {{"absent", {K::Boolean}}, {"images", {K::Records, "image"}}}},
      {"image",
       {{"caption", {K::Text}},
        {"elementName", {K::Text}},
        {"version", {K::Text}},
        {"identityInfo", {K::Text}},
        {"releaseDate", {K::Integer}},
        {"active", {K::Boolean}},
        {"fail", {K::FailList}}}},
      {"managementProcessor",
       {{"absent", {K::Boolean}},
        {"setHostNameResult", {K::Integer}},
        {"endCode", {K::Integer}},
        {"processors", {K::Records, "processor"}}}},
      {"processor", merge({fields({"productName", "uid", "hostName", "ipv4Addr", "ipv4SubnetMask",
                                   "ipv4GatewayAddr", "ipv6Addr", "ipv6GatewayAddr",
                                   "permanentAddr", "url", "firmwareFamily", "fwVersion"},
                                  K::Text),
                           fields({"type", "enabled", "hwVersion", "ipv6SubnetPrefixLength",
                                   "hackerAttemptThreshold", "selfTestError", "fwDate", "nicStatus",
                                   "statusRefreshResult", "fwRefreshResult"},
                                  K::Integer),
                           fields({"hackerAttemptThresholdExceeded", "interfaceError"}, K::Boolean),
                           {{"protocols", {K::Integers}},
                            {"statusRefreshes", {K::Records, "statusRefresh"}},
                            {"fail", {K::FailList}}}})},
      {"statusRefresh",
       {{"hackerAttemptThresholdExceeded", {K::Boolean}},
        {"selfTestError", {K::Integer}},
        {"interfaceError", {K::Boolean}}}},
      {"evFilter",
       merge({fields({"initResult", "closeResult", "getResult", "setResult"}, K::Integer),
              {{"bits", {K::Booleans}}}})},
      {"dataStore", {{"available", {K::Boolean}}, {"entries", {K::BoolMap}}}},
      {"hypervisor", {{"softwareIdentities", {K::Records, "identity"}}}},
      {"identity", fields({"instanceId", "elementName", "lastStartTime"}, K::Text)},
  };
  return all;
}

const std::set<std::string>& statisticsCounters() {
  // Names are compared exactly, including case, so "Seeks" or "seekCount" would be reported where
  // "SeekCount" is accepted.
  static const std::set<std::string> names = {"AbortedCommands",
                                              "BadTargetErrors",
                                              "ECCRecoveredReadErrors",
                                              "FormatErrors",
                                              "HardReadErrors",
                                              "HardWriteErrors",
                                              "HardwareErrors",
                                              "HotPlugCount",
                                              "MediaFailures",
                                              "NotReadyErrors",
                                              "OtherTimeOuts",
                                              "SCSIBusFaults",
                                              "SectorsRead",
                                              "SectorsWritten",
                                              "SeekCount",
                                              "SeekErrors",
                                              "SpinUpErrors",
                                              "DRQTimeOuts",
                                              "RetryRecoveredReadErrors",
                                              "RetryRecoveredWriteErrors",
                                              "FailedReadRecovers",
                                              "FailedWriteRecovers",
                                              "ServiceHours"};
  return names;
}

// Checks a description against the schemas; the problems, one a line.
class Checker {
 public:
  // Walks the document from the top schema and collects the problems instead of stopping at the
  // first. Clearing the list lets one Checker be used again, and the returned copy outlives a
  // temporary Checker.
  std::vector<std::string> check(const Json& description) {
    _problems.clear();
    record(description, "description", "");
    return _problems;
  }

 private:
  // The path is empty only for the document itself, which is then shown as "(top)".
  void problem(const std::string& where, const std::string& what) {
    _problems.push_back((where.empty() ? "(top)" : where) + ": " + what);
  }

  // record() and field() call each other down the document. Each level extends the path, so a
  // misspelt disk field is reported as storage.controllers[0].physicalDisks[0].serialNumer. Fields
  // that are absent are no problem, since only those present are visited.
  void record(const Json& v, const std::string& schema, const std::string& where) {
    if (!v.is_object()) return problem(where, "is not an object");
    // at() throws for a name without a schema, so a slip in the table fails the test instead of
    // passing unchecked.
    const Schema& s = schemas().at(schema);
    for (const auto& [name, value] : v.items()) {
      const std::string at = where.empty() ? name : where + "." + name;
      const auto f = s.find(name);
      if (f == s.end()) {
        // The value of an unknown field is not looked into, as there is no schema to hold it
        // against.
        problem(at, "unknown field");
      } else {
        field(value, f->second, at);
      }
    }
  }

  void field(const Json& v, const Field& f, const std::string& at) {
    // Only receives the converted values; the checks here ask whether a value is readable, not how
    // large it is.
    long long n = 0;
    switch (f.kind) {
      case Kind::Integer:
        if (!readInteger(v, n)) problem(at, "is not an integer: " + v.dump());
        break;
      case Kind::Text:
        if (!v.is_string()) problem(at, "is not a text");
        break;
      case Kind::Boolean:
        if (!v.is_boolean()) problem(at, "is not true or false");
        break;
      case Kind::Integers:
      case Kind::Texts:
      case Kind::Booleans:
      case Kind::FailList:
        list(v, f.kind, at);
        break;
      case Kind::Record:
        record(v, f.schema, at);
        break;
      case Kind::Records:
        // Returning here keeps the loop from running over something that is not a list; the object
        // checks below do the same before items().
        if (!v.is_array()) return problem(at, "is not a list");
        for (size_t i = 0; i < v.size(); ++i)
          record(v[i], f.schema, at + "[" + std::to_string(i) + "]");
        break;
      case Kind::IdMap:
        if (!v.is_object()) return problem(at, "is not an object");
        for (const auto& [key, id] : v.items()) {
          // JSON object keys are texts, so wrapping the key as a JSON value lets readInteger judge
          // it by the same rules: the pair "1": 0 passes, while "x": 0 is reported.
          if (!readInteger(Json(key), n) || !readInteger(id, n))
            problem(at + "." + key, "is not an id");
        }
        break;
      case Kind::Statistics:
        if (!v.is_object()) return problem(at, "is not an object");
        for (const auto& [key, count] : v.items()) {
          // Name and value are judged separately, so one entry can produce two problems. The text
          // "none" is accepted in place of a number.
          if (!statisticsCounters().count(key)) problem(at + "." + key, "unknown counter");
          if (count != "none" && !readInteger(count, n)) problem(at + "." + key, "is not a count");
        }
        break;
      case Kind::Physloc:
        physloc(v, at);
        break;
      case Kind::BoolMap:
        if (!v.is_object()) return problem(at, "is not an object");
        for (const auto& [key, flag] : v.items()) {
          if (!flag.is_boolean()) problem(at + "." + key, "is not true or false");
        }
        break;
    }
  }

  void list(const Json& v, Kind element, const std::string& at) {
    // The element kind selects which one of the tests in the loop applies; each bad element is
    // reported with its index, as in postErrorCodes[0].
    if (!v.is_array()) return problem(at, "is not a list");
    long long n = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      const std::string e = at + "[" + std::to_string(i) + "]";
      const Json& x = v[i];
      if (element == Kind::Integers && !readInteger(x, n)) problem(e, "is not an integer");
      if (element == Kind::Texts && !x.is_string()) problem(e, "is not a text");
      if (element == Kind::Booleans && !x.is_boolean()) problem(e, "is not true or false");
      // Testing for a text first matters, because get<std::string> throws on other types. A text
      // shorter than three letters compares unequal and is reported too.
      if (element == Kind::FailList &&
          (!x.is_string() || x.get<std::string>().compare(0, 3, "get") != 0)) {
        problem(e, "is not a getter name");
      }
    }
  }

  void physloc(const Json& v, const std::string& at) {
    // This is the text "null"; a JSON null falls through and is reported, as it is not an array.
    if (v == "null") return;
    long long n = 0;
    bool bytes = v.is_array() && v.size() == 8;
    // The loop ends at the first bad element and does not start when the size is wrong, so one
    // message covers every case: [5, 0, 3] fails by its size, and eight numbers with a 256 among
    // them fail by range.
    for (size_t i = 0; bytes && i < v.size(); ++i) {
      bytes = readInteger(v[i], n) && n >= 0 && n <= 255;
    }
    if (!bytes) problem(at, "is not eight bytes or \"null\"");
  }

  std::vector<std::string> _problems;
};

// Ends each problem with a newline, so that a single substring search covers the whole list and a
// failure prints one problem a line. An empty list gives an empty text.
std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// ---- storage that holds together -----------------------------------------------

// Problems of one controller's disks, logical drives and enclosures.
std::vector<std::string> storageProblems(const Json& controller, const std::string& where) {
  // Problems are gathered over all the checks, each starting with the caller's name for the
  // controller, so one run shows everything that is wrong. Omitted fields are read with fallbacks,
  // which lets partial controllers be checked too.
  std::vector<std::string> problems;
  auto problem = [&](const std::string& what) { problems.push_back(where + ": " + what); };
  const Json none = Json::array();
  // value() returns a copy, and binding it to a const reference keeps that copy alive until the
  // function ends. The pointers stored in byId below depend on this for the disks.
  const Json& data = controller.value("data", Json::object());
  // A controller that lists no ports counts as having the single port "1I".
  const Json& ports = data.value("sasPorts", Json::array({"1I"}));
  const Json& disks = controller.value("physicalDisks", none);
  const Json& drives = controller.value("logicalDisks", none);
  const Json& enclosures = controller.value("enclosures", none);

  // Enclosures come before disks because the disk loop looks up its box here. An enclosure without
  // a number takes its position, so the first gets box 0; a clash with an explicit number is
  // reported like any other duplicate.
  std::set<long long> boxes;
  for (size_t i = 0; i < enclosures.size(); ++i) {
    const long long box = integer(enclosures[i], "enclosureBoxNumber", static_cast<long long>(i));
    if (!boxes.insert(box).second) problem("two enclosures with box number " + std::to_string(box));
  }
  // Shared by enclosures and disks. An element without paths passes here, so the disk loop has its
  // own check for an empty list, while enclosures may go without.
  auto checkPaths = [&](const Json& element, const std::string& what) {
    for (const auto& p : element.value("paths", none)) {
      if (std::find(ports.begin(), ports.end(), p["port"]) == ports.end()) {
        problem(what + " has a path on port " + p["port"].dump() + " the controller lacks");
      }
    }
  };
  for (const auto& e : enclosures) checkPaths(e, "enclosure");

  // The three containers find duplicates among the disks of this one controller. Equal ids or
  // serials on two different controllers are not compared, since each call starts with empty
  // containers.
  std::map<long long, const Json*> byId;
  std::set<std::string> serials;
  std::set<std::pair<long long, long long>> places;
  for (size_t i = 0; i < disks.size(); ++i) {
    const Json& d = disks[i];
    const long long position = static_cast<long long>(i);
    const std::string what = "disk " + std::to_string(i);
    // An id is demanded although the next line could fall back to the position: logical drives
    // refer to disks by id, and an implied one would shift when a disk is inserted before it.
    if (!d.contains("id")) problem(what + " has no explicit id");
    // emplace does not replace an entry, so after a repeated id the first disk remains the one
    // that logical drives are checked against.
    if (!byId.emplace(integer(d, "id", position), &d).second) problem(what + " repeats an id");
    const std::string serial = d.value("serialNumber", "");
    // Several disks may lack a serial number; only those with one must differ.
    if (!serial.empty() && !serials.insert(serial).second) problem(what + " repeats a serial");
    const long long box = integer(d, "enclosureBoxNumber", 0);
    if (!boxes.count(box)) problem(what + " is in a box no enclosure has");
    // A place is the pair of box and bay, so bay 1 may occur once in each box. An omitted bay
    // counts from one: the disk at position 0 is taken to be in bay 1.
    if (!places.insert({box, integer(d, "bay", position + 1)}).second) {
      problem(what + " shares a bay");
    }
    if (d.value("paths", none).empty()) problem(what + " has no path");
    checkPaths(d, what);
    // Equality is the error here, because one side says that statistics are present and the other
    // that they are empty. A disk with hasMNPData true and no counters gives true == true and is
    // reported, as is one with counters but the flag false.
    if (d.value("hasMNPData", false) == d.value("statistics", Json::object()).empty()) {
      problem(what + ": statistics and hasMNPData disagree");
    }
  }

  // Filled completely by the drive loop before the cache volumes are checked, so that a volume may
  // refer to one listed after it.
  std::map<long long, long long> typeOfVolume;  // volume number -> volume type
  for (size_t i = 0; i < drives.size(); ++i) {
    const Json& ld = drives[i];
    const std::string what = "logical drive " + std::to_string(i);
    const long long number = integer(ld, "logicalVolumeNumber", static_cast<long long>(i));
    if (!typeOfVolume.emplace(number, integer(ld, "logicalVolumeType", 0)).second) {
      problem(what + " repeats a volume number");
    }
    // Looks up each listed disk and requires the given configuration, 2 for data disks and 3 for
    // spares; a disk that omits the field counts as 2. Ids must be JSON numbers here, since get
    // throws on a text.
    auto members = [&](const char* list, long long configuration) {
      std::set<long long> ids;
      for (const auto& id : ld.value(list, none)) {
        const long long n = id.get<long long>();
        // Inserted before the lookup, so an id that matches no disk is reported once here and
        // still counts as a member in the checks below.
        ids.insert(n);
        const auto d = byId.find(n);
        if (d == byId.end()) {
          problem(what + " names no disk " + std::to_string(n));
        } else if (integer(*d->second, "configuration", 2) != configuration) {
          problem(what + ": disk " + std::to_string(n) + " has the wrong configuration");
        }
      }
      return ids;
    };
    // Inside this loop data means the drive's own disk ids and hides the controller record of the
    // same name.
    const std::set<long long> data = members("dataDriveIds", 2);
    const std::set<long long> spares = members("spareDriveIds", 3);
    if (data.empty()) problem(what + " has no data disk");
    // Held in a variable because items() only refers to the object, and a temporary would be gone
    // before the loop body ran.
    const Json replacements = ld.value("replacedDiskIds", Json::object());
    for (const auto& [spare, replaced] : replacements.items()) {
      // Each entry maps the spare that stands in, as a text key, to the disk it replaces. The
      // entry "4": 1 needs 4 among the spares, 1 among the data disks, and disk 4 marked as an
      // active spare.
      const long long spareId = std::stoll(spare);
      if (!spares.count(spareId)) problem(what + " replaces with a disk not its spare");
      if (!data.count(replaced.get<long long>())) problem(what + " replaces a disk not its own");
      const auto d = byId.find(spareId);
      if (d != byId.end() && !d->second->value("isActiveSpare", false)) {
        problem(what + ": the standing-in spare is not active");
      }
    }
  }
  // A volume of type 2 must point to one of type 3. Only the low 16 bits of relatedLUN carry the
  // volume number, so 0x10003 refers to volume 3. Volumes of other types are not looked at.
  for (const auto& ld : drives) {
    if (integer(ld, "logicalVolumeType", 0) != 2) continue;
    const auto pair = typeOfVolume.find(integer(ld, "relatedLUN", 0) & 0xFFFF);
    if (pair == typeOfVolume.end() || pair->second != 3) {
      problem("a cache volume's relatedLUN names no volume of type 3");
    }
  }
  return problems;
}

// The elements of one kind of every controller, in `doc` itself.
std::vector<const Json*> allOf(const Json& doc, const char* kind) {
  // The pointers refer into doc, so the caller has to keep the document in a variable while using
  // them; passing a temporary would leave them dangling. Controllers without this kind of element
  // are skipped, and order follows the document.
  std::vector<const Json*> out;
  for (const auto& c : doc.at("storage").at("controllers")) {
    if (!c.contains(kind)) continue;
    for (const auto& e : c.at(kind)) out.push_back(&e);
  }
  return out;
}

// ---- flattening, for comparing two documents -----------------------------------

void flatten(const Json& v, const std::string& at, std::map<std::string, Json>& out) {
  // Turns a document into a map from path to leaf value: {"a": [1, {}]} gives "/a/0" with 1 and
  // "/a/1" with {}. Empty objects and lists are kept as leaves, so that leaving one out still
  // counts as a difference.
  if (v.is_object() && !v.empty()) {
    for (const auto& [key, x] : v.items()) flatten(x, at + "/" + key, out);
  } else if (v.is_array() && !v.empty()) {
    for (size_t i = 0; i < v.size(); ++i) flatten(v[i], at + "/" + std::to_string(i), out);
  } else {
    out[at] = v;
  }
}

// ---- tests ------------------------------------------------------------------------

class EachFile : public ::testing::TestWithParam<const char*> {};

// Runs once for each of the two files, as does the storage test below.
TEST_P(EachFile, UsesOnlyKnownFieldsWithValuesOfTheirKind) {
  EXPECT_THAT(Checker().check(load(GetParam())), IsEmpty());
}

TEST_P(EachFile, StorageHoldsTogether) {
  const Json doc = load(GetParam());
  const Json& controllers = doc.at("storage").at("controllers");
  ASSERT_EQ(controllers.size(), 2u);
  std::vector<std::string> problems;
  for (size_t i = 0; i < controllers.size(); ++i) {
    // Messages count controllers from 1, so "controller 1" is the element at index 0.
    for (auto& p : storageProblems(controllers[i], "controller " + std::to_string(i + 1))) {
      problems.push_back(p);
    }
  }
  EXPECT_THAT(problems, IsEmpty()) << joined(problems);
}

INSTANTIATE_TEST_SUITE_P(Samples, EachFile, ::testing::Values(kSample, kFaults));

TEST(SampleFiles, FaultsFileDiffersOnlyByAFailedDiskAndAFailedFan) {
  std::map<std::string, Json> sample, faults;
  flatten(load(kSample), "", sample);
  flatten(load(kFaults), "", faults);
  std::vector<std::string> differing;
  for (const auto& [at, v] : sample) {
    // Values are compared as written, not as numbers, so changing 32769 to "0x8001" would count as
    // a difference. Testing count first also keeps faults[at] from adding an entry, which the loop
    // below would then see.
    if (!faults.count(at) || faults[at] != v) differing.push_back(at);
  }
  // Looks only for paths that the sample lacks; changed values were already found above, so no
  // path is listed twice.
  for (const auto& [at, v] : faults) {
    if (!sample.count(at)) differing.push_back(at);
  }
  // With exactly two differences and patterns that cannot match the same path, finding both a disk
  // and a fan leaves no room for a third change.
  ASSERT_EQ(differing.size(), 2u) << joined(differing);
  const std::regex diskStatus("/storage/controllers/[0-9]+/physicalDisks/[0-9]+/status");
  const std::regex fanStatus("/storage/controllers/[0-9]+/enclosures/[0-9]+/fanStatus");
  const auto disk = std::find_if(differing.begin(), differing.end(), [&](const std::string& at) {
    return std::regex_match(at, diskStatus);
  });
  const auto fan = std::find_if(differing.begin(), differing.end(), [&](const std::string& at) {
    return std::regex_match(at, fanStatus);
  });
  ASSERT_TRUE(disk != differing.end() && fan != differing.end()) << joined(differing);
  long long before = 0, after = 0;
  // readInteger is called for its result as well as its success, so the statuses may be written as
  // numbers or as texts.
  ASSERT_TRUE(readInteger(sample[*disk], before) && readInteger(faults[*disk], after));
  EXPECT_EQ(before, 1) << "a healthy disk fails";
  EXPECT_EQ(after, 3);
  ASSERT_TRUE(readInteger(sample[*fan], before) && readInteger(faults[*fan], after));
  EXPECT_EQ(before, 0x8001) << "a healthy fan fails";
  EXPECT_TRUE(after == 0x8002 || after == 0x8003) << after;
}

// Disks without serial number are named by their place; one on each controller at the same
// box and bay shows the controller number keeping them apart.
TEST(SampleServer, EachControllerHasADiskWithoutSerialNumberAtTheSamePlace) {
  const Json doc = load(kSample);
  std::vector<std::set<std::pair<long long, long long>>> places;
  for (const auto& c : doc.at("storage").at("controllers")) {
    // A set keeps the places sorted by box and then bay, which set_intersection below requires of
    // both inputs.
    std::set<std::pair<long long, long long>> serialLess;
    const Json& disks = c.value("physicalDisks", Json::array());
    for (size_t i = 0; i < disks.size(); ++i) {
      // A missing serial number and an empty one are treated alike.
      if (!disks[i].value("serialNumber", "").empty()) continue;
      serialLess.insert({integer(disks[i], "enclosureBoxNumber", 0),
                         integer(disks[i], "bay", static_cast<long long>(i) + 1)});
    }
    places.push_back(serialLess);
  }
  ASSERT_EQ(places.size(), 2u);
  std::vector<std::pair<long long, long long>> shared;
  std::set_intersection(places[0].begin(), places[0].end(), places[1].begin(), places[1].end(),
                        std::back_inserter(shared));
  EXPECT_FALSE(shared.empty());
}

TEST(SampleServer, ExercisesTheWholeModel) {
  const Json doc = load(kSample);
  const Json& controllers = doc.at("storage").at("controllers");
  ASSERT_EQ(controllers.size(), 2u);
  // The fallback -1 satisfies neither this check nor the next, so a controller without a slot
  // number fails instead of passing as embedded.
  EXPECT_EQ(integer(controllers[0].at("data"), "pciSlotNumber", -1), 0) << "one embedded";
  EXPECT_GE(integer(controllers[1].at("data"), "pciSlotNumber", -1), 1) << "one in a PCI slot";
  std::string ports;
  for (const auto& c : controllers) {
    for (const auto& p : c.at("data").at("sasPorts")) ports += p.get<std::string>();
  }
  EXPECT_THAT(ports, HasSubstr("I"));
  EXPECT_THAT(ports, HasSubstr("E"));

  const auto disks = allOf(doc, "physicalDisks");
  EXPECT_GE(disks.size(), 12u);
  std::set<long long> interfaces, configurations;
  bool wearData = false, carrierFirmware = false, statistics = false, activeSpare = false;
  for (const Json* d : disks) {
    // An omitted interface counts as 3 and an omitted configuration as 2. The comparisons below
    // ask for exactly these sets, so a disk with another value fails the test too.
    interfaces.insert(integer(*d, "interface", 3));
    configurations.insert(integer(*d, "configuration", 2));
    // A single disk must carry the flag and all three wear fields; having them spread over several
    // disks does not count.
    wearData |= d->value("supportsGasGauge", false) && d->contains("percentEnduranceUsed") &&
                d->contains("lifeRemaining") && d->contains("ssdWearStatus");
    carrierFirmware |= integer(*d, "carrierAuthStatus", 0) == 2;
    statistics |= d->value("hasMNPData", false);
    activeSpare |= d->value("isActiveSpare", false);
  }
  EXPECT_EQ(interfaces, (std::set<long long>{2, 3})) << "SATA and SAS";
  EXPECT_EQ(configurations, (std::set<long long>{2, 3})) << "data and spare disks";
  EXPECT_TRUE(wearData && carrierFirmware && statistics && activeSpare);
  EXPECT_TRUE(controllers[0].value("supportsCarrierAuthentication", false));

  std::set<long long> tolerances, volumeTypes;
  bool rebuilding = false;
  for (const Json* ld : allOf(doc, "logicalDisks")) {
    tolerances.insert(integer(*ld, "tolerance", 1));
    volumeTypes.insert(integer(*ld, "logicalVolumeType", 0));
    // One and the same drive has to meet all three conditions: a status other than 2, progress
    // above zero and a replaced disk. The fallbacks 2 and 0 keep a drive that omits these fields
    // from counting.
    rebuilding |= integer(*ld, "status", 2) != 2 && integer(*ld, "percentComplete", 0) > 0 &&
                  !ld->value("replacedDiskIds", Json::object()).empty();
  }
  EXPECT_GE(tolerances.size(), 3u) << "several RAID levels";
  EXPECT_TRUE(volumeTypes.count(2) && volumeTypes.count(3)) << "a cache-volume pair";
  EXPECT_TRUE(rebuilding) << "a degraded drive with a spare rebuilding";

  bool enclosureSensors = false;
  for (const Json* e : allOf(doc, "enclosures")) {
    enclosureSensors |= e->contains("fanStatus") && e->contains("powerSupplyStatus") &&
                        e->contains("tempSensorStatus") && !e->value("serialNumber", "").empty();
  }
  EXPECT_TRUE(enclosureSensors);

  const Json& record = doc.at("computerSystem").at("record");
  for (const char* field : {"primaryOwnerName", "secondaryOwnerName", "systemUUID"}) {
    EXPECT_TRUE(record.contains(field)) << field;
  }
  // The flag, the codes and the messages must agree, so a reported error comes with its details.
  // at() throws when a list is missing, which fails the test as well.
  EXPECT_TRUE(record.value("postErrOccurred", false));
  EXPECT_FALSE(record.at("postErrorCodes").empty());
  EXPECT_FALSE(record.at("postErrorMessages").empty());
  EXPECT_NE(integer(record, "shutdownCause", 0), 0);
  EXPECT_EQ(doc.at("computerSystem").at("led").at("records").at(0).at("type"), 1)
      << "the locator LED";

  const Json& images = doc.at("systemFirmware").at("images");
  ASSERT_EQ(images.size(), 2u);
  // Two flags that differ mean that exactly one image is active. Both fall back to true, so
  // leaving both out makes them equal and fails.
  EXPECT_NE(images[0].value("active", true), images[1].value("active", true)) << "one active";
  const Json& processors = doc.at("managementProcessor").at("processors");
  ASSERT_EQ(processors.size(), 1u);
  EXPECT_TRUE(processors[0].contains("ipv4Addr") && processors[0].contains("ipv4SubnetMask"));
}

TEST(SampleServer, HypervisorHasItsRunningImageAndAnAltBootBank) {
  const Json doc = load(kSample);
  const Json& identities = doc.at("hypervisor").at("softwareIdentities");
  ASSERT_GE(identities.size(), 2u);
  // The shape of a CIM datetime, 25 characters in all: fourteen digits, a point, six digits, a
  // sign and three digits for the offset. The values themselves, such as the month, are not
  // checked.
  const std::regex cimDateTime("[0-9]{14}\\.[0-9]{6}[+-][0-9]{3}");
  std::set<std::string> ids;
  for (const auto& id : identities) {
    // A missing id is read as an empty text, so a second identity without one fails as a
    // duplicate.
    EXPECT_TRUE(ids.insert(id.value("instanceId", "")).second) << "keys are unique";
    EXPECT_TRUE(std::regex_match(id.value("lastStartTime", ""), cimDateTime)) << id.dump();
  }
  EXPECT_THAT(identities[0].at("elementName").get<std::string>(),
              ::testing::Not(HasSubstr("Alt Boot Bank")))
      << "the running image comes first";
  EXPECT_EQ(identities[1].at("elementName"), "Alt Boot Bank");
}

// The checks above must catch the mistakes they are for.
struct Mistake {
  // The JSON text to check, and below it a part of the problem expected from it. Both point to
  // string literals, which live as long as the program.
  const char* description;
  const char* problem;
};

class CheckerCatches : public ::testing::TestWithParam<Mistake> {};

TEST_P(CheckerCatches, TheMistake) {
  // Only a substring is looked for, so a description may cause further problems: the statistics
  // case reports "Seeks" as unknown and "lots" as not a count.
  const auto problems = Checker().check(Json::parse(GetParam().description));
  EXPECT_THAT(joined(problems), HasSubstr(GetParam().problem));
}

// Each entry breaks a different rule of the checker. In "0x80O1" the fifth character is the letter
// O, so neither integer pattern matches, and "setHostName" is a text but lacks the "get" prefix.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, CheckerCatches,
    ::testing::Values(
        Mistake{R"({"storage": {"controllers": [{"physicalDisks": [{"serialNumer": "S"}]}]}})",
                "storage.controllers[0].physicalDisks[0].serialNumer: unknown field"},
        Mistake{R"({"storage": {"controllers": [{"data": {"cacheStatus": "0x80O1"}}]}})",
                "data.cacheStatus: is not an integer"},
        Mistake{R"({"storage": {"controllers": [{"data": {"physloc": [5, 0, 3]}}]}})",
                "is not eight bytes"},
        Mistake{R"({"storage": {"controllers": [{"physicalDisks": [{"statistics":
                    {"SeekCount": "lots", "Seeks": 1}}]}]}})",
                "statistics.Seeks: unknown counter"},
        Mistake{R"({"computerSystem": {"record": {"postErrorCodes": ["x"]}}})",
                "postErrorCodes[0]: is not an integer"},
        Mistake{R"({"hypervisor": {"softwareIdentities": [{"elementName": 3}]}})",
                "elementName: is not a text"},
        Mistake{R"({"managementProcessor": {"processors": [{"fail": ["setHostName"]}]}})",
                "is not a getter name"}));

TEST(StorageCheck, CatchesStorageThatDoesNotHoldTogether) {
  // One controller breaks many rules at once. Disk 1 omits its id and so gets 1 from its position.
  // The first drive names disks 0 and 7, and 7 does not exist; its spare 0 has the default
  // configuration 2 instead of 3, and its replacement key 1 is not among the spares. The second
  // drive is volume 1 of type 2, and its relatedLUN 5 matches neither volume 0 nor 1.
  const Json controller = Json::parse(R"({
    "data": {"sasPorts": ["1I"]},
    "physicalDisks": [
      {"id": 0, "serialNumber": "A", "enclosureBoxNumber": 1, "bay": 1,
       "paths": [{"port": "2I"}]},
      {"serialNumber": "A", "enclosureBoxNumber": 1, "bay": 1, "paths": [{"port": "1I"}],
       "configuration": 3}],
    "logicalDisks": [
      {"dataDriveIds": [0, 7], "spareDriveIds": [0], "replacedDiskIds": {"1": 0}},
      {"logicalVolumeType": 2, "relatedLUN": 5}],
    "enclosures": [{"enclosureBoxNumber": 1}]})");
  const std::string problems = joined(storageProblems(controller, "c"));
  // The list need not be complete: the same controller also gives problems that are not named
  // here, such as a second drive without a data disk.
  for (const char* expected :
       {"port \"2I\" the controller lacks", "disk 1 has no explicit id", "disk 1 repeats a serial",
        "disk 1 shares a bay", "names no disk 7", "disk 0 has the wrong configuration",
        "replaces with a disk not its spare", "relatedLUN names no volume of type 3"}) {
    EXPECT_THAT(problems, HasSubstr(expected));
  }
}

}  // namespace
