// ZEL_VLArrayController through the storage library: its keys, every property
// in order with its CIM type for a healthy controller, the two cache layouts,
// and what each value the controller data cannot deliver does to the instance.
#include "StorageFixture.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace storagetest {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// A controller in PCI slot 3 whose every value differs from the others, so
// that a property fed by the wrong getter shows.
const Fields kHealthyData = {
    {"serialNumber", R"("PSN1")"},
    {"physloc", "[5, 0, 3, 0, 0, 0, 0, 0]"},
    {"operationalStatus", "1"},
    {"vxrSupportedType", "3"},
    {"rebuildPriority", "2"},
    {"batteryStatus", "1"},
    {"cacheBoardPresent", "12"},
    {"cacheHasBattery", "13"},
    {"cacheParityReadErrors", "70000"},
    {"cacheParityWriteErrors", "7"},
    {"cacheSerialNumber", R"("CSN1")"},
    {"splitCacheSupported", "false"},
    {"cacheReadPercent", "25"},
    {"cacheWritePercent", "75"},
    {"cacheSizeInBytes", "1048576"},
    {"splitWriteSize", "262144"},
    {"splitReadSize", "524288"},
    {"cacheSizeTotal", "2097152"},
    {"readCacheStatus", "17"},
    {"controllerTemperature", "41"},
    {"cacheModuleTemperature", "38"},
    {"superCapTemperature", "-5"},
    {"expandPriority", "6"},
    {"numberOfSASPorts", "9"},
    {"numberOfSASInternalPorts", "5"},
    {"numberOfSASExternalPorts", "4"},
    {"cacheBackupPowerSource", "18"},
    {"cacheStatus", "19"},
    {"cacheState", "20"},
    {"controllerStatus", "21"},
};

// The lines that precede the cache and counter properties. "Slot 3" follows from the 3 in physloc,
// "PSN1" from the serial number, and the three status lines from operationalStatus 1. Most status
// and location cases below replace lines of this group.
const std::vector<std::string> kFixedLines = {
    R"(string CreationClassName = "ZEL_VLArrayController")",
    R"(string ElementName = "Velora Array in Slot 3")",
    R"(string Name = "PSN1")",
    R"(string NameFormat = "Other")",
    R"(string[] OtherIdentifyingInfo = {"Velora Array in Slot 3"})",
    R"(string[] IdentifyingDescriptions = {"Other Vendor Specific Name"})",
    "uint16 HealthState = 5",
    "uint16[] OperationalStatus = {2}",
    R"(string[] StatusDescriptions = {"Array controller is operating properly"})",
    "uint16 EnabledDefault = 2",
    "uint16 EnabledState = 5",
    "uint16 RequestedState = 12",
    "uint16[] Dedicated = {0}",
};

// The value 70000 does not fit 16 bits: a getter result cut to uint16 would show as 4464, so this
// line also guards the width of the counter.
const std::vector<std::string> kBeforeCacheLines = {
    "uint16 VXRSupported = 3",           "uint16 RebuildPriority = 2",
    "uint16 BatteryStatus = 1",          "uint16 CacheBoardPresent = 12",
    "uint16 CacheHasBattery = 13",       "uint32 CacheParityReadErrors = 70000",
    "uint32 CacheParityWriteErrors = 7", R"(string CacheSerialNumber = "CSN1")",
};

// Without a split cache, CacheSizeTotal comes from cacheSizeInBytes (1048576), not from the field
// cacheSizeTotal (2097152). The two values differ so that a mix-up shows.
const std::vector<std::string> kSharedCacheLines = {
    "uint16 CacheReadPercent = 25",
    "uint16 CacheWritePercent = 75",
    "uint32 CacheSizeTotal = 1048576",
};

// With a split cache, CacheSizeTotal comes from the field cacheSizeTotal. IsSplitCacheSupported
// appears in this layout only; the shared layout has no line for it, not even a false one.
const std::vector<std::string> kSplitCacheLines = {
    "boolean IsSplitCacheSupported = true", "uint32 SplitWriteSize = 262144",
    "uint32 SplitReadSize = 524288",        "uint32 CacheSizeTotal = 2097152",
    "uint16 ReadCacheStatus = 17",
};

// The negative supercap temperature shows that the temperatures are signed. The port counts are 9,
// 5 and 4, so exchanging any two of them is noticed.
const std::vector<std::string> kAfterCacheLines = {
    "sint32 ControllerTemperature = 41", "sint32 CacheModuleTemperature = 38",
    "sint32 SuperCapTemperature = -5",   "uint16 ExpandPriority = 6",
    "uint16 NumberOfPorts = 9",          "uint16 NumberOfInternalPorts = 5",
    "uint16 NumberOfExternalPorts = 4",  "uint16 AcceleratorBackupPowerSource = 18",
    "uint16 CacheStatus = 19",           "uint16 CacheState = 20",
    "uint16 ControllerStatus = 21",
};

// Joins the groups in the order in which the instance must list its properties; the tests compare
// whole vectors, so order counts as much as content. The shared layout gives 13 + 8 + 3 + 11 = 35
// lines, the split layout 37.
std::vector<std::string> healthyLines(bool splitCache) {
  std::vector<std::string> lines = kFixedLines;
  const std::vector<std::string>* groups[] = {
      &kBeforeCacheLines, splitCache ? &kSplitCacheLines : &kSharedCacheLines, &kAfterCacheLines};
  for (const std::vector<std::string>* group : groups) {
    lines.insert(lines.end(), group->begin(), group->end());
  }
  return lines;
}

// The healthy fields with `changes` replacing or adding fields of the same name.
std::string dataObject(const Fields& changes) {
  // Works on a copy, so one case's changes cannot leak into the next.
  Fields fields = kHealthyData;
  for (const auto& change : changes) {
    auto same = [&](const std::pair<std::string, std::string>& f) {
      return f.first == change.first;
    };
    // Replacing in place keeps each field name unique in the JSON object. A name that the healthy
    // data lacks, such as "fail", is appended instead.
    auto found = std::find_if(fields.begin(), fields.end(), same);
    if (found == fields.end()) {
      fields.push_back(change);
    } else {
      found->second = change.second;
    }
  }
  // Field values are inserted as raw JSON text, so a string value must bring its own quotes, as
  // R"("PSN1")" does, while numbers and arrays go in bare.
  std::string text = "{";
  for (const auto& field : fields) {
    // A size of 1 means that only the opening brace is there, so the first field gets no comma.
    if (text.size() > 1) text += ", ";
    text += "\"" + field.first + "\": " + field.second;
  }
  return text + "}";
}

// Wraps one data object per entry into the JSON that load takes. An entry holds only the
// differences from the healthy data, so an empty entry is a healthy controller, and two entries
// describe two controllers.
std::string description(const std::vector<Fields>& controllers) {
  std::string text = R"({"storage": {"controllers": [)";
  for (const Fields& changes : controllers) {
    // The text ends in '[' before the first controller and in '}' after each one, so a comma is
    // written only between controllers.
    if (text.back() == '}') text += ", ";
    text += R"({"data": )" + dataObject(changes) + "}";
  }
  return text + "]}}";
}

// Takes the name out of a line of the form "type name = value". In "uint16 HealthState = 5" the
// first space is at index 6, so the name starts at 7 and runs 11 characters to the space at 18.
// Array types work too, since "uint16[]" contains no space.
std::string propertyOf(const std::string& line) {
  const std::string::size_type nameStart = line.find(' ') + 1;
  return line.substr(nameStart, line.find(' ', nameStart) - nameStart);
}

class ArrayControllerTest : public StorageFixture {
 protected:
  // The lines of the one controller's instance, by enumeration.
  std::vector<std::string> onlyInstance() {
    const cimom::Reply reply = enumerate("ZEL_VLArrayController");
    EXPECT_TRUE(reply.ok()) << reply.message;
    // The ASSERT macros need a void function, so the count is checked by hand. The early return
    // keeps the index below from reaching into an empty list; the caller's comparison then fails
    // as well.
    if (reply.instances().size() != 1) {
      ADD_FAILURE() << reply.instances().size() << " instances";
      return {};
    }
    return typedLines(reply.instances()[0]);
  }
};

// The inner braces are one controller without changes, not an empty list of controllers.
TEST_F(ArrayControllerTest, HealthyControllerHasEveryPropertyInOrder) {
  load(description({{}}));
  EXPECT_EQ(onlyInstance(), healthyLines(false));
}

// The change overwrites the "false" of the healthy data. The percentages stay in the data, so the
// test also proves that they are not published for a split cache.
TEST_F(ArrayControllerTest, SplitCacheHasItsOwnSizesAndNoShares) {
  load(description({{{"splitCacheSupported", "true"}}}));
  EXPECT_EQ(onlyInstance(), healthyLines(true));
}

// One way of identifying a controller: the data that differs from the healthy controller and the
// identifier expected from it.
struct KeyCase {
  const char* name;
  Fields data;
  std::string controllerId;
};

// GoogleTest finds this function through the namespace of its argument and prints the case name
// instead of the raw bytes of the struct. It must therefore stay in the same namespace as KeyCase.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.name;
}

// Adds the parameter to the common fixture, so that load and the other helpers remain available to
// the parameterized tests.
class ArrayControllerKeyTest : public ArrayControllerTest,
                               public testing::WithParamInterface<KeyCase> {};

// Checks the round trip of a key: enumeration must yield exactly this path, a get with the path
// must find one instance, and that instance must carry the same identifier in Name. Otherwise a
// client could list a controller that it cannot fetch.
TEST_P(ArrayControllerKeyTest, PathNamesTheControllerAndLeadsBackToTheInstance) {
  load(description({GetParam().data}));
  const std::string path =
      R"(root/nvt:ZEL_VLArrayController.CreationClassName="ZEL_VLArrayController",Name=")" +
      GetParam().controllerId + "\"";
  EXPECT_EQ(paths(enumerateNames("ZEL_VLArrayController")), std::vector<std::string>{path});
  const cimom::Reply reply = get(path);
  // These two checks stop the test on failure, because the next step reads the first instance.
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_EQ(reply.instances().size(), 1u);
  const std::vector<std::string> lines = typedLines(reply.instances()[0]);
  EXPECT_NE(
      std::find(lines.begin(), lines.end(), "string Name = \"" + GetParam().controllerId + "\""),
      lines.end());
}

// An empty serial number counts as missing, just like an unreadable one. The identifier is then
// built from the location and the controller number: the bytes 5, 0, 3, 0, 0, 0, 0, 0 become two
// hex digits each, "0500030000000000", and "-1" is the number of the first controller.
INSTANTIATE_TEST_SUITE_P(
    Identifiers, ArrayControllerKeyTest,
    testing::Values(KeyCase{"Serial", {}, "PSN1"},
                    KeyCase{
                        "EmptySerial", {{"serialNumber", R"("")"}}, "PCISLOT-0500030000000000-1"},
                    KeyCase{"SerialUnreadable",
                            {{"fail", R"(["getControllerSerialNumber"])"}},
                            "PCISLOT-0500030000000000-1"}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Both controllers have the same location and no serial number, so the number at the end is all
// that keeps their keys apart.
TEST_F(ArrayControllerTest, EachControllerIsNamedByItsOwnNumber) {
  const Fields noSerial = {{"fail", R"(["getControllerSerialNumber"])"}};
  load(description({noSerial, noSerial}));
  std::vector<std::string> names = paths(enumerateNames("ZEL_VLArrayController"));
  // Sorted so that the test does not depend on the order of enumeration.
  std::sort(names.begin(), names.end());
  const std::string prefix =
      R"(root/nvt:ZEL_VLArrayController.CreationClassName="ZEL_VLArrayController",Name="PCISLOT-0500030000000000-)";
  EXPECT_EQ(names, (std::vector<std::string>{prefix + "1\"", prefix + "2\""}));
}

// A property and its line under the case's data; an empty line means the
// property is left out.
using Changes = std::vector<std::pair<std::string, std::string>>;

// A deviation from the healthy controller and its full effect. Properties not listed in changes
// must keep their healthy line, so an empty list means that the data change must have no effect at
// all.
struct FallbackCase {
  const char* name;
  bool splitCache;
  Fields data;
  Changes changes;
};

// Prints the case name in failure messages, as for KeyCase.
void PrintTo(const FallbackCase& c, std::ostream* out) {
  *out << c.name;
}

// Turns the healthy lines into the expected ones. The vector is taken by value, so the edits touch
// only this copy, and a replaced line keeps its position.
std::vector<std::string> applied(std::vector<std::string> lines, const Changes& changes) {
  for (const auto& change : changes) {
    auto same = [&](const std::string& line) { return propertyOf(line) == change.first; };
    auto found = std::find_if(lines.begin(), lines.end(), same);
    // A property that is missing from the lines means a wrong case, for example a misspelled name
    // or a split cache property in a shared layout case. Without this failure such a change would
    // be dropped silently.
    if (found == lines.end()) {
      ADD_FAILURE() << "no property " << change.first;
    } else if (change.second.empty()) {
      // Erasing invalidates the iterator, which does no harm because each change searches again
      // from the start.
      lines.erase(found);
    } else {
      *found = change.second;
    }
  }
  return lines;
}

// The usual case: one getter fails and its property disappears, with no default in its place. The
// getter's name also serves as the case name. For instance, failing("getCacheStatus",
// "CacheStatus") expects 34 of the 35 shared layout lines.
FallbackCase failing(const char* getter, const char* property, bool splitCache = false) {
  return {getter, splitCache, {{"fail", std::string("[\"") + getter + "\"]"}}, {{property, ""}}};
}

// The three status properties change together. statusLines("10", "3", "Array controller Degraded")
// expects HealthState 10, OperationalStatus {3} and that text; the enabled state lines are
// expected to stay as they are.
Changes statusLines(const char* health, const char* operational, const char* text) {
  return {{"HealthState", std::string("uint16 HealthState = ") + health},
          {"OperationalStatus", std::string("uint16[] OperationalStatus = {") + operational + "}"},
          {"StatusDescriptions", std::string("string[] StatusDescriptions = {\"") + text + "\"}"}};
}

// The location text appears in two properties, which must stay equal. Name is not among them,
// because with a serial number the key does not depend on the location.
Changes locationLines(const std::string& text) {
  return {{"ElementName", "string ElementName = \"" + text + "\""},
          {"OtherIdentifyingInfo", "string[] OtherIdentifyingInfo = {\"" + text + "\"}"}};
}

class ArrayControllerFallbackTest : public ArrayControllerTest,
                                    public testing::WithParamInterface<FallbackCase> {};

// Compares the complete instance rather than just the listed properties, so a failing getter that
// disturbs an unrelated property or the order is caught.
TEST_P(ArrayControllerFallbackTest, OnlyTheAffectedPropertiesChange) {
  Fields data = GetParam().data;
  // Appended to the case's own data; dataObject then overwrites the healthy "false" with it.
  if (GetParam().splitCache) data.emplace_back("splitCacheSupported", "true");
  load(description({data}));
  EXPECT_EQ(onlyInstance(), applied(healthyLines(GetParam().splitCache), GetParam().changes));
}

// Expected for an unreadable operational status as well as for the values 0 and 4.
const char* const kUnknown = "Array controller Unknown";

// A new optional property needs a line here, with true as the third argument if it exists only in
// the split layout. CacheSizeTotal is listed twice because each layout has its own source for it.
INSTANTIATE_TEST_SUITE_P(
    Getters, ArrayControllerFallbackTest,
    testing::Values(
        failing("getVXRSupportedType", "VXRSupported"),
        failing("getRebuildPriority", "RebuildPriority"),
        failing("getBatteryStatus", "BatteryStatus"),
        failing("getCacheBoardPresent", "CacheBoardPresent"),
        failing("getCacheHasBattery", "CacheHasBattery"),
        failing("getCacheParityReadErrors", "CacheParityReadErrors"),
        failing("getCacheParityWriteErrors", "CacheParityWriteErrors"),
        failing("getCacheSerialNumber", "CacheSerialNumber"),
        failing("getCacheReadPercent", "CacheReadPercent"),
        failing("getCacheWritePercent", "CacheWritePercent"),
        failing("getCacheSizeInBytes", "CacheSizeTotal"),
        failing("getControllerTemperature", "ControllerTemperature"),
        failing("getCacheModuleTemperature", "CacheModuleTemperature"),
        failing("getSuperCapTemperature", "SuperCapTemperature"),
        failing("getExpandPriority", "ExpandPriority"),
        failing("getNumberOfSASPorts", "NumberOfPorts"),
        failing("getNumberOfSASInternalPorts", "NumberOfInternalPorts"),
        failing("getNumberOfSASExternalPorts", "NumberOfExternalPorts"),
        failing("getCacheBackupPowerSource", "AcceleratorBackupPowerSource"),
        failing("getCacheStatus", "CacheStatus"), failing("getCacheState", "CacheState"),
        failing("getControllerStatus", "ControllerStatus"),
        failing("getSplitWriteSize", "SplitWriteSize", true),
        failing("getSplitReadSize", "SplitReadSize", true),
        failing("getCacheSizeTotal", "CacheSizeTotal", true),
        failing("getReadCacheStatus", "ReadCacheStatus", true),
        // Each cache layout reads its total size from its own getter only.
        FallbackCase{"SplitIgnoresSizeInBytes", true, {{"fail", R"(["getCacheSizeInBytes"])"}}, {}},
        FallbackCase{"SharedIgnoresSizeTotal", false, {{"fail", R"(["getCacheSizeTotal"])"}}, {}}),
    [](const testing::TestParamInfo<FallbackCase>& info) {
      // GoogleTest requires unique test names made of letters, digits and underscores. The suffix
      // marks the split layout, so getCacheSizeTotal runs as "getCacheSizeTotalSplit".
      return std::string(info.param.name) + (info.param.splitCache ? "Split" : "");
    });

// Cases whose effect is a different value rather than a missing property. The prefix must differ
// from "Getters", as both instantiate the same suite. 0x1000F is 65536 + 15, so 15 remains of it.
// An unreadable location reads "Unknown Enclosure", while a null one reads just "Enclosure". With
// neither serial number nor location, the identifier becomes "UNKNOWN-", sixteen zeros and the
// controller number.
INSTANTIATE_TEST_SUITE_P(
    StatusAndLocation, ArrayControllerFallbackTest,
    testing::Values(
        FallbackCase{"OperationalStatusUnreadable",
                     false,
                     {{"fail", R"(["getControllerOperationalStatus"])"}},
                     statusLines("0", "0", kUnknown)},
        FallbackCase{"Degraded",
                     false,
                     {{"operationalStatus", "2"}},
                     statusLines("10", "3", "Array controller Degraded")},
        FallbackCase{"Failed",
                     false,
                     {{"operationalStatus", "3"}},
                     statusLines("20", "6", "Array controller Failed")},
        FallbackCase{
            "StatusFour", false, {{"operationalStatus", "4"}}, statusLines("0", "0", kUnknown)},
        FallbackCase{
            "StatusZero", false, {{"operationalStatus", "0"}}, statusLines("0", "0", kUnknown)},
        // An enumerated value goes out as its number, cut to 16 bits.
        FallbackCase{"CacheStateBeyond16Bits",
                     false,
                     {{"cacheState", R"("0x1000F")"}},
                     {{"CacheState", "uint16 CacheState = 15"}}},
        FallbackCase{"LocationUnreadable",
                     false,
                     {{"fail", R"(["getPhysloc"])"}},
                     locationLines("Velora Array Unknown Enclosure")},
        // Type 0 is never called external here, whatever the other bytes hold.
        FallbackCase{"LocationTypeZero",
                     false,
                     {{"physloc", "[0, 1, 0, 0, 0, 0, 0, 0]"}},
                     locationLines("Velora Array Enclosure")},
        FallbackCase{"NoLocation",
                     false,
                     {{"physloc", R"("null")"}},
                     locationLines("Velora Array Enclosure")},
        FallbackCase{"OnTheBoard",
                     false,
                     {{"physloc", "[1, 0, 0, 0, 0, 0, 0, 0]"}},
                     locationLines("Velora Array Embedded Controller")},
        FallbackCase{"SerialUnreadable",
                     false,
                     {{"fail", R"(["getControllerSerialNumber"])"}},
                     {{"Name", R"(string Name = "PCISLOT-0500030000000000-1")"}}},
        FallbackCase{"SerialEmptyAndLocationUnreadable",
                     false,
                     {{"serialNumber", R"("")"}, {"fail", R"(["getPhysloc"])"}},
                     {{"ElementName", R"(string ElementName = "Velora Array Unknown Enclosure")"},
                      {"Name", R"(string Name = "UNKNOWN-0000000000000000-1")"},
                      {"OtherIdentifyingInfo",
                       R"(string[] OtherIdentifyingInfo = {"Velora Array Unknown Enclosure"})"}}}),
    [](const testing::TestParamInfo<FallbackCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace storagetest
