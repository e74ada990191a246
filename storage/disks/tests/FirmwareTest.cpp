// The firmware identities of a physical disk through the storage library: the
// disk's own firmware (ZEL_VLDiskDriveFirmware) and its drive carrier's
// application and boot-loader images. Which disks have them, their keys from
// the serial number, every property in order with its CIM type, the version
// rules of each, what an empty model or manufacturer leaves out, and a disk
// that has left the last poll while its instances are held.
#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

const char* const kDiskFirmware = "ZEL_VLDiskDriveFirmware";
const char* const kAppFirmware = "ZEL_VLVeloraDriveCarrierAppFirmware";
const char* const kBootFirmware = "ZEL_VLVeloraDriveCarrierBootldrFirmware";
const char* const kAutoStart = "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";
const char* const kNotFound =
    "getInstance, findPhysicalDiskInVector could not find drive based on serial #";
const int kDiskGone = 100;

// A disk whose identity values all differ, with blanks inside and around its
// serial number and inside its model.
const char* const kDisk =
    R"("serialNumber": " 3QK 0AB1 ", "model": "VX 300 GB", "manufacturer": "MakerCo", )"
    R"("firmwareRevision": "4.11", "enclosureBoxNumber": 1, "bay": 3, "paths": [{"port": "1I"}], )"
    R"("carrierAuthStatus": 2, "carrierAppFWRev": 37, "carrierBootLoaderFWRev": 5)";

// One controller, authenticating drive carriers, per entry; each entry holds
// the insides of its disks' objects.
std::string description(const std::vector<std::vector<std::string>>& controllers) {
  std::string text = R"({"storage": {"controllers": [)";
  for (const std::vector<std::string>& disks : controllers) {
    if (text.back() == '}') text += ", ";
    text += R"({"supportsCarrierAuthentication": true, "physicalDisks": [)";
    for (const std::string& disk : disks) {
      if (text.back() == '}') text += ", ";
      text += "{" + disk + "}";
    }
    text += "]}";
  }
  return text + "]}}";
}

std::string diskWith(const std::string& more) {
  return std::string(kDisk) + ", " + more;
}

std::string idPath(const std::string& className, const std::string& serialTail) {
  return "root/nvt:" + className + ".InstanceID=\"NVT:" + className + "-" + serialTail + "\"";
}

// What a firmware identity of a disk reports: the lines before and after the
// class's version lines.
struct Identity {
  std::string className;
  std::string text;
  std::string serialTail;
  std::string manufacturer;  // empty: none
  std::vector<std::string> versionLines;
  std::string model;  // empty: TargetTypes {""} and no identity information
};

std::vector<std::string> linesOf(const Identity& id) {
  std::vector<std::string> lines = {
      "string InstanceID = \"NVT:" + id.className + "-" + id.serialTail + "\"",
      "string Caption = \"" + id.text + "\"",
      "string ElementName = \"" + id.text + "\"",
      "string Name = \"" + id.text + "\"",
      "string Description = \"" + id.text + "\"",
      "boolean IsEntity = true"};
  if (!id.manufacturer.empty()) {
    lines.push_back("string Manufacturer = \"" + id.manufacturer + "\"");
  }
  lines.push_back("uint16[] Classifications = {10}");
  lines.push_back("string[] ClassificationDescriptions = {\"" + id.text + "\"}");
  lines.push_back("uint16[] OperationalStatus = {2}");
  lines.push_back("string[] StatusDescriptions = {\"" + id.text + " Status: OK\"}");
  lines.push_back("uint16 HealthState = 5");
  lines.insert(lines.end(), id.versionLines.begin(), id.versionLines.end());
  lines.push_back("string[] TargetTypes = {\"" + id.model + "\"}");
  if (!id.model.empty()) {
    lines.push_back(
        R"(string[] IdentityInfoType = {"CIM:SoftwareFamily", "NVT:SoftwareCategory"})");
    lines.push_back("string[] IdentityInfoValue = {\"NVT:" + id.model + "\", \"Storage Device\"}");
  }
  return lines;
}

const char* const kDiskText = "Disk Drive Firmware";
const char* const kAppText = "Velora Drive Carrier Application Firmware";
const char* const kBootText = "Velora Drive Carrier Bootloader Firmware";

class DiskFirmwareTest : public StorageFixture {
 protected:
  // Every path of the class, sorted.
  std::vector<std::string> names(const char* className) { return sortedNames(className); }
};

// --- which disks have firmware identities ---------------------------------

TEST_F(DiskFirmwareTest, DiskFirmwareForEveryDiskWithASerialNumberCarrierImagesForStatusTwo) {
  load(description({{R"("serialNumber": "S1", "carrierAuthStatus": 2)",
                     R"("serialNumber": "S2", "carrierAuthStatus": 3)",
                     R"("serialNumber": "S3", "carrierAuthStatus": 0)",
                     // No serial number, and one of blanks alone: neither has any.
                     R"("serialNumber": "", "carrierAuthStatus": 2, "bay": 7)",
                     R"("serialNumber": "   ", "carrierAuthStatus": 2, "bay": 8)"},
                    {R"("serialNumber": "T1", "carrierAuthStatus": 2)"}}));
  EXPECT_EQ(names(kDiskFirmware),
            (std::vector<std::string>{idPath(kDiskFirmware, "S1"), idPath(kDiskFirmware, "S2"),
                                      idPath(kDiskFirmware, "S3"), idPath(kDiskFirmware, "T1")}));
  EXPECT_EQ(names(kAppFirmware),
            (std::vector<std::string>{idPath(kAppFirmware, "S1"), idPath(kAppFirmware, "T1")}));
  EXPECT_EQ(names(kBootFirmware),
            (std::vector<std::string>{idPath(kBootFirmware, "S1"), idPath(kBootFirmware, "T1")}));
}

TEST_F(DiskFirmwareTest, CarrierImagesFollowTheDiskAloneNotTheControllersAuthentication) {
  load(R"({"storage": {"controllers": [{"supportsCarrierAuthentication": false,
           "physicalDisks": [{"serialNumber": "S1", "carrierAuthStatus": 2}]}]}})");
  EXPECT_EQ(names(kAppFirmware), std::vector<std::string>{idPath(kAppFirmware, "S1")});
  EXPECT_EQ(names(kBootFirmware), std::vector<std::string>{idPath(kBootFirmware, "S1")});
}

TEST_F(DiskFirmwareTest, CarrierStatusChangeOfAStayingDiskCreatesAndRemovesNothing) {
  load(description({{R"("serialNumber": "S1", "carrierAuthStatus": 2)",
                     R"("serialNumber": "S2", "carrierAuthStatus": 0)"}}));
  ASSERT_EQ(names(kAppFirmware), std::vector<std::string>{idPath(kAppFirmware, "S1")});
  load(description({{R"("serialNumber": "S1", "carrierAuthStatus": 3)",
                     R"("serialNumber": "S2", "carrierAuthStatus": 2)"}}));
  ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok());
  EXPECT_EQ(names(kAppFirmware), std::vector<std::string>{idPath(kAppFirmware, "S1")});
  EXPECT_EQ(names(kBootFirmware), std::vector<std::string>{idPath(kBootFirmware, "S1")});
}

// --- the disk's own firmware -----------------------------------------------

TEST_F(DiskFirmwareTest, DiskFirmwareHasEveryPropertyInOrderOnTheJoinedSerialNumber) {
  load(description({{kDisk}}));
  const std::vector<std::string> expected = linesOf(
      {kDiskFirmware,
       kDiskText,
       "3QK0AB1",
       "MakerCo",
       {R"(string VersionString = "4.11")", "uint16 MajorVersion = 4", "uint16 MinorVersion = 11"},
       "VX 300 GB"});
  EXPECT_EQ(onlyInstance(kDiskFirmware), expected);
  const std::string path = idPath(kDiskFirmware, "3QK0AB1");
  EXPECT_EQ(names(kDiskFirmware), std::vector<std::string>{path});
  EXPECT_EQ(got(path), expected);
}

struct RevisionCase {
  const char* name;
  const char* revision;
  std::vector<std::string> lines;
};

class DiskFirmwareRevisionTest : public DiskFirmwareTest,
                                 public testing::WithParamInterface<RevisionCase> {};

TEST_P(DiskFirmwareRevisionTest, RevisionGivesTheVersionPropertiesItAllows) {
  load(description(
      {{diskWith(std::string(R"("firmwareRevision": ")") + GetParam().revision + "\"")}}));
  EXPECT_EQ(onlyInstance(kDiskFirmware), linesOf({kDiskFirmware, kDiskText, "3QK0AB1", "MakerCo",
                                                  GetParam().lines, "VX 300 GB"}));
}

INSTANTIATE_TEST_SUITE_P(
    Revisions, DiskFirmwareRevisionTest,
    testing::Values(
        RevisionCase{"Empty", "", {}},
        // The revisions the sample disks carry: no dotted numbers.
        RevisionCase{"Undotted", "4C2Q", {R"(string VersionString = "4C2Q")"}},
        RevisionCase{"Dotted",
                     "2.05",
                     {R"(string VersionString = "2.05")", "uint16 MajorVersion = 2",
                      "uint16 MinorVersion = 5"}},
        RevisionCase{"Blanks",
                     " 3.1 ",
                     {R"(string VersionString = " 3.1 ")", "uint16 MajorVersion = 3",
                      "uint16 MinorVersion = 1"}},
        // A number that does not fit 16 bits fails only its own split.
        RevisionCase{"MajorTooLarge",
                     "70000.3",
                     {R"(string VersionString = "70000.3")", "uint16 MinorVersion = 3"}},
        RevisionCase{"MinorTooLarge",
                     "3.70000",
                     {R"(string VersionString = "3.70000")", "uint16 MajorVersion = 3"}}),
    [](const testing::TestParamInfo<RevisionCase>& info) { return std::string(info.param.name); });

// --- the drive carrier's images ----------------------------------------------

struct CarrierCase {
  const char* name;
  const char* className;
  const char* text;
  const char* field;  // the description field of the class's revision
  int revision;
  const char* major;
  const char* versionString;
};

class CarrierFirmwareTest : public DiskFirmwareTest,
                            public testing::WithParamInterface<CarrierCase> {};

TEST_P(CarrierFirmwareTest, RevisionGivesTheRawMajorVersionAndTheClampedText) {
  const CarrierCase& c = GetParam();
  // The other image's revision differs, so each class shows it reads its own.
  const std::string revisions = std::string(R"("carrierAppFWRev": 991, )") +
                                R"("carrierBootLoaderFWRev": 992, ")" + c.field +
                                "\": " + std::to_string(c.revision);
  load(description({{diskWith(revisions)}}));
  const std::vector<std::string> expected =
      linesOf({c.className,
               c.text,
               "3QK0AB1",
               "MakerCo",
               {std::string("uint16 MajorVersion = ") + c.major,
                std::string("string VersionString = \"") + c.versionString + "\""},
               "VX 300 GB"});
  EXPECT_EQ(onlyInstance(c.className), expected);
  const std::string path = idPath(c.className, "3QK0AB1");
  EXPECT_EQ(names(c.className), std::vector<std::string>{path});
  EXPECT_EQ(got(path), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Revisions, CarrierFirmwareTest,
    testing::Values(
        CarrierCase{"AppSample", kAppFirmware, kAppText, "carrierAppFWRev", 37, "37", "37"},
        CarrierCase{"AppZero", kAppFirmware, kAppText, "carrierAppFWRev", 0, "0", "0"},
        CarrierCase{"AppMinusOne", kAppFirmware, kAppText, "carrierAppFWRev", -1, "65535", "0"},
        CarrierCase{"AppLarge", kAppFirmware, kAppText, "carrierAppFWRev", 300, "300", "300"},
        // Beyond 16 bits: MajorVersion keeps the low 16 bits, the text the whole number.
        CarrierCase{"AppBeyondSixteenBits", kAppFirmware, kAppText, "carrierAppFWRev", 70000,
                    "4464", "70000"},
        CarrierCase{"BootSample", kBootFirmware, kBootText, "carrierBootLoaderFWRev", 5, "5", "5"},
        CarrierCase{"BootMinusOne", kBootFirmware, kBootText, "carrierBootLoaderFWRev", -1, "65535",
                    "0"}),
    [](const testing::TestParamInfo<CarrierCase>& info) { return std::string(info.param.name); });

// --- an empty model and manufacturer ------------------------------------------

struct NoModelCase {
  const char* name;
  const char* className;
  const char* text;
  std::vector<std::string> versionLines;  // with the revision "" and 37, 5
};

class FirmwareWithoutModelTest : public DiskFirmwareTest,
                                 public testing::WithParamInterface<NoModelCase> {};

TEST_P(FirmwareWithoutModelTest, EmptyModelLeavesOneEmptyTargetTypeAndNoIdentityInformation) {
  load(description({{diskWith(R"("model": "", "manufacturer": "", "firmwareRevision": "")")}}));
  const NoModelCase& c = GetParam();
  EXPECT_EQ(onlyInstance(c.className),
            linesOf({c.className, c.text, "3QK0AB1", "", c.versionLines, ""}));
}

INSTANTIATE_TEST_SUITE_P(
    Classes, FirmwareWithoutModelTest,
    testing::Values(NoModelCase{"Disk", kDiskFirmware, kDiskText, {}},
                    NoModelCase{"CarrierApp",
                                kAppFirmware,
                                kAppText,
                                {"uint16 MajorVersion = 37", R"(string VersionString = "37")"}},
                    NoModelCase{"CarrierBoot",
                                kBootFirmware,
                                kBootText,
                                {"uint16 MajorVersion = 5", R"(string VersionString = "5")"}}),
    [](const testing::TestParamInfo<NoModelCase>& info) { return std::string(info.param.name); });

// --- a disk gone from the last poll ---------------------------------------------

TEST_F(DiskFirmwareTest, DiskGoneFromThePollStaysNamedAndItsGetFailsWithStatus100) {
  // The same key under a new serial number: the poll changes the disk rather
  // than removing it, so the instances made for the old serial number stay
  // while the last polled list no longer holds it.
  load(description({{R"("key": "d", "serialNumber": "OLD 1", "carrierAuthStatus": 2)"}}));
  ASSERT_EQ(names(kDiskFirmware).size(), 1u);
  load(description({{R"("key": "d", "serialNumber": "NEW 1", "carrierAuthStatus": 2)"}}));
  ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok());
  for (const char* className : {kDiskFirmware, kAppFirmware, kBootFirmware}) {
    SCOPED_TRACE(className);
    const std::string path = idPath(className, "OLD1");
    EXPECT_EQ(names(className), std::vector<std::string>{path});
    const cimom::Reply reply = get(path);
    EXPECT_EQ(static_cast<int>(reply.rc), kDiskGone);
    EXPECT_EQ(reply.message, kNotFound);
    EXPECT_TRUE(reply.instances().empty());
  }
  // Each class logs the failure as its own error.
  const std::string log = logText();
  for (const char* className : {kDiskFirmware, kAppFirmware, kBootFirmware}) {
    const std::string line = std::string(":") + className + ": " + kNotFound + "\n";
    const std::string::size_type at = log.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    const std::string::size_type start = log.rfind('\n', at) + 1;
    EXPECT_NE(log.substr(start, at - start).find(" ERROR "), std::string::npos);
  }
}

}  // namespace
}  // namespace storagetest
