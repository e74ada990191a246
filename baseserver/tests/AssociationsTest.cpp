// The six associations of the base server through a real load: their paths, their instances
// and the other end from each end, the firmware associations' extra properties, and the
// computer system reached through an association without the consolidated status.
#include "BaseServerFixture.h"
#include "Descriptions.h"

namespace baseservertest {
namespace {

// A path text as a reference key's value inside another path text.
std::string quoted(const std::string& path) {
  // Quotes and backslashes inside the path get a backslash, since the path becomes a string within
  // a string: Tag="1" turns into Tag=\"1\" before the outer quotes are added.
  std::string text;
  for (char c : path) {
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  return "\"" + text + "\"";
}

// One association class with its expected ends. Key and end belong together by number, and key1
// must be the key that comes first in the path, because the tests build the expected text in this
// order.
struct Family {
  const char* className;
  const char* key1;
  std::string end1;
  const char* key2;
  std::string end2;
  Lines extra;  // the lines after the two references
};

// The ends are objects that the default description yields. Just the package and the firmware
// element association carry properties beyond their two references, and those must be listed in
// the order in which the instance gives them.
std::vector<Family> families() {
  return {
      {"ZEL_RunningOS", "Antecedent", kOperatingSystem, "Dependent", kComputerSystem, {}},
      {"ZEL_InstalledOS", "PartComponent", kOperatingSystem, "GroupComponent", kComputerSystem, {}},
      {"ZEL_ComputerSystemPackage",
       "Antecedent",
       kChassis,
       "Dependent",
       kComputerSystem,
       {"string PlatformGUID = \"53494d53-5256-4000-8000-000000000001\""}},
      {"ZEL_ZELInstalledSoftwareIdentity",
       "InstalledSoftware",
       kSoftwareIdentity,
       "System",
       kComputerSystem,
       {}},
      {"ZEL_SystemElementFirmwareIdentity",
       "Antecedent",
       kFirmware1,
       "Dependent",
       kComputerSystem,
       {"uint16 UpgradeCondition = 3", "uint16[] ElementSoftwareStatus = {6, 2}"}},
      {"ZEL_SystemInstalledFirmwareIdentity",
       "System",
       kComputerSystem,
       "InstalledSoftware",
       kFirmware1,
       {}},
  };
}

// Runs each test once per association class, with a new object manager and a fresh load for every
// run.
class AssociationFamilyTest : public BaseServerFixture, public testing::WithParamInterface<Family> {
 protected:
  void SetUp() override { load(server()); }

  // Follows one association class from an end and returns the paths on the other side. A failed
  // request is recorded as a test failure, but the paths are still returned, so the caller's own
  // checks run too.
  Lines associatorNames(const std::string& from, const std::string& assocClass) {
    cimom::AssocFilter filter;
    filter.assocClass = assocClass;
    const cimom::Reply reply = om->associatorNames(path(from).get(), filter);
    EXPECT_TRUE(reply.ok()) << reply.message;
    return paths(reply);
  }
};

TEST_P(AssociationFamilyTest, PathAndInstanceCarryBothEndsAsReferences) {
  const Family& f = GetParam();
  const std::string expected = std::string("root/nvt:") + f.className + "." + f.key1 + "=" +
                               quoted(f.end1) + "," + f.key2 + "=" + quoted(f.end2);
  // The expected path only has to be among the names, since a class can have several instances:
  // the firmware associations have one per image. The emptiness check must come first because the
  // failure message reads all[0].
  const Lines all = names(f.className);
  ASSERT_FALSE(all.empty());
  EXPECT_NE(std::find(all.begin(), all.end(), expected), all.end()) << all[0];
  Lines lines = got(expected);
  Lines wanted = {std::string("ref ") + f.key1 + " = " + quoted(f.end1),
                  std::string("ref ") + f.key2 + " = " + quoted(f.end2)};
  wanted.insert(wanted.end(), f.extra.begin(), f.extra.end());
  // Compares the whole list, so a missing, additional or reordered property fails as well as a
  // wrong value.
  EXPECT_EQ(lines, wanted);
}

// Checks navigation both ways. From the computer system the answer may hold more than the expected
// end, for example both firmware images, so the first checks only look for membership; the exact
// check is made from the part's side.
TEST_P(AssociationFamilyTest, EachEndReachesTheOther) {
  const Family& f = GetParam();
  const Lines fromEnd1 = associatorNames(f.end1, f.className);
  const Lines fromEnd2 = associatorNames(f.end2, f.className);
  EXPECT_NE(std::find(fromEnd1.begin(), fromEnd1.end(), f.end2), fromEnd1.end());
  EXPECT_NE(std::find(fromEnd2.begin(), fromEnd2.end(), f.end1), fromEnd2.end());
  // The part (not the computer system) is named by exactly one association of the class.
  const std::string part = f.end1 == kComputerSystem ? f.end2 : f.end1;
  EXPECT_EQ(associatorNames(part, f.className), (Lines{std::string(kComputerSystem)}));
  // For reference requests the association class goes into resultClass, not assocClass, because
  // the references themselves are the result.
  cimom::AssocFilter filter;
  filter.resultClass = f.className;
  const cimom::Reply references = om->referenceNames(path(part).get(), filter);
  ASSERT_TRUE(references.ok()) << references.message;
  EXPECT_EQ(references.paths().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Members, AssociationFamilyTest, testing::ValuesIn(families()),
                         [](const testing::TestParamInfo<Family>& info) {
                           // The class name becomes part of the test name, which must be unique
                           // within the suite, so a class can have only one row in families().
                           return std::string(info.param.className);
                         });

class AssociationsTest : public BaseServerFixture {};

// Asks without a class filter, so a path comes back once for each association that leads to it.
// The operating system counts twice (running and installed), each of the two firmware images twice
// (element and installed identity), and the chassis and software identity once: 2 + 4 + 2 = 8
// paths. Both sides are sorted because the order of the answer does not matter here.
TEST_F(AssociationsTest, TheComputerSystemReachesEveryPartOfTheModel) {
  load(server());
  const cimom::Reply reply = om->associatorNames(path(kComputerSystem).get());
  ASSERT_TRUE(reply.ok()) << reply.message;
  Lines own;
  for (const std::string& each : paths(reply)) {
    // The storage and management-processor libraries link their own elements to it too.
    if (each.find("ZEL_VL") == std::string::npos && each.find("ZEL_MP") == std::string::npos) {
      own.push_back(each);
    }
  }
  EXPECT_EQ(sorted(own), sorted({kOperatingSystem, kOperatingSystem, kChassis, kSoftwareIdentity,
                                 kFirmware1, kFirmware1, kFirmware2, kFirmware2}));
}

// The chassis exists and is an end of ZEL_ComputerSystemPackage, but not of the class asked for.
// The right answer is then a successful, empty reply rather than an error.
TEST_F(AssociationsTest, AnEndNamedByNoAssociationReachesNothing) {
  load(server());
  cimom::AssocFilter filter;
  filter.assocClass = "ZEL_RunningOS";
  const cimom::Reply reply = om->associatorNames(path(kChassis).get(), filter);
  ASSERT_TRUE(reply.ok()) << reply.message;
  EXPECT_TRUE(reply.paths().empty());
}

// The image is the JSON of a single firmware image, and status is the expected array as the
// fixture prints it.
struct ActiveCase {
  const char* name;
  const char* image;
  const char* status;
};

class ElementSoftwareStatusTest : public BaseServerFixture,
                                  public testing::WithParamInterface<ActiveCase> {};

TEST_P(ElementSoftwareStatusTest, OnlyAnImageReadAsInactiveIsTheFallback) {
  Server parts;
  // Replaces the default images with a single one, because onlyInstance() fails unless exactly one
  // association exists.
  parts.images = std::string("[") + GetParam().image + "]";
  load(server(parts));
  const Lines lines = onlyInstance("ZEL_SystemElementFirmwareIdentity");
  EXPECT_EQ(lineOf(lines, "UpgradeCondition"), "uint16 UpgradeCondition = 3");
  EXPECT_EQ(lineOf(lines, "ElementSoftwareStatus"),
            std::string("uint16[] ElementSoftwareStatus = ") + GetParam().status);
}

// The unreadable case sets active to false and also makes the read fail; expecting {6, 2} proves
// that the failed read decides, not the value behind it.
INSTANTIATE_TEST_SUITE_P(
    Activity, ElementSoftwareStatusTest,
    testing::Values(ActiveCase{"Active", R"({"active": true})", "{6, 2}"},
                    ActiveCase{"Inactive", R"({"active": false})", "{6, 4}"},
                    ActiveCase{"Unreadable", R"({"active": false, "fail": ["getSFWActive"]})",
                               "{6, 2}"}),
    [](const testing::TestParamInfo<ActiveCase>& info) { return std::string(info.param.name); });

// When the UUID read fails, the property must be absent altogether, not present with an empty
// value, so the test compares the full list of property names.
TEST_F(AssociationsTest, PackageWithoutAReadableUUIDHasNoPlatformGUID) {
  load(withRecord(R"({"hostOSName": "HVX", "fail": ["getSystemUUID"]})"));
  EXPECT_EQ(namesOf(onlyInstance("ZEL_ComputerSystemPackage")), (Lines{"Antecedent", "Dependent"}));
}

TEST_F(AssociationsTest, TheComputerSystemThroughAnAssociationHasOnlyItsOwnStatus) {
  load(server());
  // Posts a status for a storage class first, so that there is something a consolidated status
  // could pick up; without it the checks below would show less.
  ASSERT_TRUE(post("ZEL_VLStorageSpecificCollection", 3).ok());
  cimom::AssocFilter filter;
  filter.assocClass = "ZEL_RunningOS";
  const cimom::Reply reply = om->associators(path(kOperatingSystem).get(), filter);
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_EQ(reply.instances().size(), 1u);
  const Lines lines = typedLines(reply.instances()[0]);
  EXPECT_EQ(lineOf(lines, "Status"), "string Status = \"OK\"");
  EXPECT_EQ(lineOf(lines, "TimeOfLastStateChange"),
            "datetime TimeOfLastStateChange = \"00000000000000.000000:000\"");
  for (const char* name :
       {"OperationalStatus", "OperationalStatusClassNames", "StatusDescriptions", "HealthState"}) {
    // lineOf() returns an empty string for a property that is not in the instance, so this asserts
    // absence.
    EXPECT_EQ(lineOf(lines, name), "") << name;
  }
}

TEST_F(AssociationsTest, FirmwareAssociationsTraceTheirRequests) {
  load(server());
  names("ZEL_SystemInstalledFirmwareIdentity");
  // Marks the end of the log after the names request, so that its getPath() lines cannot satisfy
  // the checks on the instance request.
  const std::size_t before = logText().size();
  instancesOf("ZEL_SystemInstalledFirmwareIdentity");
  const std::string log = logText().substr(before);
  const std::size_t instance = log.find("ZEL_SystemInstalledFirmwareIdentity: getInstance()");
  ASSERT_NE(instance, std::string::npos) << log;
  // The search starts at the getInstance() line, so it passes only if a getPath() line follows:
  // building the instance also asks for the path.
  EXPECT_NE(log.find("ZEL_SystemInstalledFirmwareIdentity: getPath()", instance),
            std::string::npos);
  EXPECT_EQ(log.find("ZEL_RunningOS: getPath()"), std::string::npos);
}

}  // namespace
}  // namespace baseservertest
