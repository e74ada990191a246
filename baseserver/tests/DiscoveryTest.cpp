// The discovery through a real load: what it makes when a data library is missing, when it
// runs again, the hypervisor identity it reads (or does without), and the host name it writes
// into the management processor at construction.
#include "BaseServerFixture.h"
#include "Descriptions.h"

namespace baseservertest {
namespace {

// Runs discovery through loaded JSON descriptions and judges it by two things: how many instances
// each class enumerates and how often given log lines appear. Discovery happens on a request and
// not on the load, so every log count depends on the requests sent before it, and the order of
// calls within a test matters. The class tables split the result into two halves that can fail
// independently, one resting on the computer-system record and one on the firmware images. Later
// tests vary the hypervisor and management-processor sections and check what remains.
const char* const kDiscoveryLine = "ZELBaseServer: _cmpiManagedInstanceFactory\n";
// A full description gives one instance of each, and a missing computer-system library gives none.
// The loops expect one count for the whole table, so a class with another number of instances does
// not belong here.
const char* const kModelClasses[] = {"ZEL_ComputerSystem",
                                     "ZEL_OperatingSystem",
                                     "ZEL_RunningOS",
                                     "ZEL_InstalledOS",
                                     "ZEL_ComputerSystemChassis",
                                     "ZEL_ComputerSystemPackage",
                                     "ZEL_ZELSoftwareIdentity",
                                     "ZEL_ZELInstalledSoftwareIdentity"};
// These have one instance per firmware image, hence 2 with the two default images.
const char* const kFirmwareClasses[] = {"ZEL_SystemFirmware", "ZEL_SystemElementFirmwareIdentity",
                                        "ZEL_SystemInstalledFirmwareIdentity"};

class DiscoveryTest : public BaseServerFixture {
 protected:
  // Enumerating is itself a request and may start a discovery, so calling this before a log check
  // can change the count found there.
  std::size_t count(const char* className) { return names(className).size(); }
};

TEST_F(DiscoveryTest, RunsOnTheFirstRequestOnly) {
  load(server());
  // Has to come before the first count(), which would already discover.
  EXPECT_EQ(logCount(kDiscoveryLine), 0u);
  for (const char* className : kModelClasses) EXPECT_EQ(count(className), 1u) << className;
  for (const char* className : kFirmwareClasses) EXPECT_EQ(count(className), 2u) << className;
  performWork();
  EXPECT_EQ(logCount(kDiscoveryLine), 1u);
}

TEST_F(DiscoveryTest, WithoutTheComputerSystemLibraryOnlyTheFirmwareIsServed) {
  load(R"({"storage": {"controllers": []}, "computerSystem": {"absent": true},
    "systemFirmware": {"images": [{"caption": "A"}, {"caption": "B"}]}})");
  for (const char* className : kModelClasses) EXPECT_EQ(count(className), 0u) << className;
  for (const char* className : kFirmwareClasses) EXPECT_EQ(count(className), 2u) << className;
  // Eleven enumerations have run by now, yet the failure is logged once: the firmware alone makes
  // the collection non-empty, and that is enough to stop further discoveries.
  EXPECT_EQ(logCount("failed to create _computerSystemMRA from factory!"), 1u);
  EXPECT_EQ(logCount(kDiscoveryLine), 1u);
  // The firmware's far end is a computer system nobody holds: answered by its keys.
  cimom::AssocFilter filter;
  filter.assocClass = "ZEL_SystemInstalledFirmwareIdentity";
  const cimom::Reply reply = om->associators(path(kFirmware1).get(), filter);
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_EQ(reply.instances().size(), 1u);
  EXPECT_EQ(
      typedLines(reply.instances()[0]),
      (Lines{"string CreationClassName = \"ZEL_ComputerSystem\"", "string Name = \"testhost\""}));
}

TEST_F(DiscoveryTest, AnUnreadableFirstRecordLeavesOutTheModelButNotTheFirmware) {
  // The library is present here but its first read fails with 5, so the error names getFirstData()
  // and not the factory.
  load(R"({"storage": {"controllers": []}, "computerSystem": {"firstDataResult": 5},
    "systemFirmware": {"images": [{"caption": "A"}]}})");
  EXPECT_EQ(count("ZEL_ComputerSystem"), 0u);
  EXPECT_EQ(count("ZEL_SystemFirmware"), 1u);
  EXPECT_EQ(logCount("failed to _computerSystemMRA::getFirstData()"), 1u);
}

TEST_F(DiscoveryTest, AnEmptyCollectionIsDiscoveredAgainByEveryRequest) {
  load(R"({"storage": {"controllers": []}, "computerSystem": {"absent": true},
    "systemFirmware": {"absent": true}})");
  EXPECT_EQ(count("ZEL_ComputerSystem"), 0u);
  EXPECT_EQ(count("ZEL_SystemFirmware"), 0u);
  performWork();
  // Two enumerations and one periodic run each found nothing and discovered again, which makes
  // three.
  EXPECT_EQ(logCount(kDiscoveryLine), 3u);
  EXPECT_EQ(logCount("failed to create _computerSystemMRA from factory!"), 3u);
  EXPECT_EQ(logCount("failed to create System Firmware MRA from factory!"), 3u);
  load(server());
  EXPECT_EQ(count("ZEL_ComputerSystem"), 1u);
  EXPECT_EQ(count("ZEL_SystemFirmware"), 2u);
}

TEST_F(DiscoveryTest, ADescriptionWithoutAHypervisorServesTheWholeModel) {
  Server parts;
  // The section carries its own trailing comma, so an empty string still leaves valid JSON in
  // server().
  parts.hypervisor = "";
  load(server(parts));
  for (const char* className : kModelClasses) EXPECT_EQ(count(className), 1u) << className;
  for (const char* className : kFirmwareClasses) EXPECT_EQ(count(className), 2u) << className;
  const Lines os = onlyInstance("ZEL_OperatingSystem");
  EXPECT_EQ(lineOf(os, "Caption"), "");
  EXPECT_EQ(lineOf(os, "LastBootUpTime"), "");
  EXPECT_NE(lineOf(os, "LocalDateTime"), "");
  EXPECT_EQ(logCount("Hypervisor Caption"), 0u);
}

TEST_F(DiscoveryTest, AHypervisorWithoutAStartTimeKeepsItsCaption) {
  Server parts;
  parts.hypervisor = R"("hypervisor": {"softwareIdentities": [{"elementName": "HVX 9"}]},)";
  load(server(parts));
  const Lines os = onlyInstance("ZEL_OperatingSystem");
  EXPECT_EQ(lineOf(os, "Caption"), "string Caption = \"HVX 9\"");
  EXPECT_EQ(lineOf(os, "LastBootUpTime"), "");
}

TEST_F(DiscoveryTest, OnlyAlternateBootBanksAreLikeNoHypervisor) {
  Server parts;
  // The skipped entry has a start time, which must not turn up as LastBootUpTime either.
  parts.hypervisor = R"("hypervisor": {"softwareIdentities": [
    {"elementName": "Alt Boot Bank", "lastStartTime": "20241203211507.000000+000"}]},)";
  load(server(parts));
  const Lines os = onlyInstance("ZEL_OperatingSystem");
  EXPECT_EQ(lineOf(os, "Caption"), "");
  EXPECT_EQ(lineOf(os, "LastBootUpTime"), "");
}

TEST_F(DiscoveryTest, TheRecordsOwnBootTimeStandsWhenTheDescriptionGivesOne) {
  // 86400 seconds after the 1970 epoch is midnight on 2 January. The default hypervisor section is
  // still loaded with a 2025 start time, so the record's value is shown to win.
  load(withRecord(R"({"hostOSName": "HVX", "lastBootUpTime": 86400})"));
  EXPECT_EQ(lineOf(onlyInstance("ZEL_OperatingSystem"), "LastBootUpTime"),
            "datetime LastBootUpTime = \"19700102000000.000000+000\"");
}

struct HostNameCase {
  const char* name;
  const char* section;
  const char* error;  // "" when none
};

class HostNamePushTest : public BaseServerFixture,
                         public testing::WithParamInterface<HostNameCase> {};

TEST_P(HostNamePushTest, AFailureIsLoggedAndTheProviderWorks) {
  Server parts;
  parts.extra = GetParam().section;
  load(server(parts));
  EXPECT_EQ(names("ZEL_ComputerSystem"), (Lines{kComputerSystem}));
  // Both messages are counted in every case, so "Refused" also proves that the factory error
  // stayed away, and "Written", whose error is "", expects zero for both.
  for (const char* error :
       {"failed to create MPMRA from factory!", "failed to set Host Name in MP!"}) {
    EXPECT_EQ(logCount(std::string("ERROR ZELBaseServer: ") + error),
              std::string(error) == GetParam().error ? 1u : 0u)
        << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ManagementProcessor, HostNamePushTest,
    testing::Values(HostNameCase{"Written", R"("managementProcessor": {},)", ""},
                    HostNameCase{"Absent", R"("managementProcessor": {"absent": true},)",
                                 "failed to create MPMRA from factory!"},
                    HostNameCase{"Refused", R"("managementProcessor": {"setHostNameResult": 1},)",
                                 "failed to set Host Name in MP!"}),
    [](const testing::TestParamInfo<HostNameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace baseservertest
