// The hypervisor's software identity, served from the hardware description.
#include "TestSupport.h"

#include "LogCapture.h"
#include "cimom/HostFixture.h"
#include "cimom/HypervisorIdentity.h"

#include <hw/HardwareDescription.h>

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace cimom::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Json = nlohmann::json;

const char kClass[] = "root/cimv2:HVX_HypervisorSoftwareIdentity";

class Identities : public TestHost {
 protected:
  // The description is shared by the whole process. Resetting it in the destructor keeps a text
  // set by one test out of the next, even when an assertion ends the test early.
  ~Identities() override { hw::HardwareDescription::resetForTests(); }

  // "InstanceID | ElementName | LastStartTime" of each identity served.
  std::vector<std::string> served() {
    // A failed request becomes a single "error ..." entry, so callers compare one list whether the
    // request worked or not. Texts keep their MOF quotes, which sets an empty name, "", apart from
    // a property without a value, <missing>.
    const Reply reply = om.enumerateInstances(p(kClass).get());
    if (!reply.ok()) return {"error " + std::string(rcName(reply.rc))};
    std::vector<std::string> out;
    for (const CMPIInstance* inst : reply.instances()) {
      out.push_back(property(inst, "InstanceID") + " | " + property(inst, "ElementName") + " | " +
                    property(inst, "LastStartTime"));
    }
    return out;
  }

  Logger logger{"test"};
};

// An empty served list means that publish returns 0 and that the class is then unknown, not that
// an enumeration succeeds with no instances.
struct PublishCase {
  const char* name;
  const char* description;
  std::vector<std::string> served;
  const char* warning;  // a fragment of the one warning logged, or "" for none
};

class Publish : public Identities, public ::testing::WithParamInterface<PublishCase> {};

TEST_P(Publish, ServesOneInstancePerWellFormedEntry) {
  // Created before publish, so that it is in place when the warnings are logged.
  LogCapture log;
  const size_t count = HypervisorIdentity::publish(om, Json::parse(GetParam().description), logger);
  EXPECT_EQ(count, GetParam().served.size());
  if (GetParam().served.empty()) {
    EXPECT_THAT(served(), ElementsAre("error CMPI_RC_ERR_INVALID_NAMESPACE"))
        << "without identities the class is unknown";
  } else {
    EXPECT_EQ(served(), GetParam().served);
  }
  const auto warnings = log.texts(LogLevel::Warning);
  if (*GetParam().warning) {
    // Matches exactly one warning: a second one fails the test even if the first holds the
    // fragment.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(GetParam().warning)));
  } else {
    EXPECT_THAT(warnings, IsEmpty());
  }
}

// A malformed entry is dropped alone, but a repeated instanceId refuses the whole list. Default
// ids use the position in the list, counting dropped entries: in FieldNotAText entry 0 goes and
// entry 1 is still "HVX:image:1". Defaults take part in the duplicate check too, so an explicit
// "HVX:image:1" in entry 0 clashes with the default of entry 1.
INSTANTIATE_TEST_SUITE_P(
    Entries, Publish,
    ::testing::Values(
        PublishCase{"InListOrder",
                    R"({"hypervisor": {"softwareIdentities": [
                      {"instanceId": "a", "elementName": "HVX 8", "lastStartTime": "20250614062233.000000+000"},
                      {"instanceId": "b", "elementName": "Alt Boot Bank", "lastStartTime": "20241203211507.000000+060"}]}})",
                    {R"("a" | "HVX 8" | "20250614062233.000000+000")",
                     R"("b" | "Alt Boot Bank" | "20241203211507.000000+060")"},
                    ""},
        PublishCase{"Defaults",
                    R"({"hypervisor": {"softwareIdentities": [{}, {"elementName": "x"}]}})",
                    {R"("HVX:image:0" | "" | <missing>)", R"("HVX:image:1" | "x" | <missing>)"},
                    ""},
        PublishCase{"NotAnObject",
                    R"({"hypervisor": {"softwareIdentities": ["HVX", {"instanceId": "b"}]}})",
                    {R"("b" | "" | <missing>)"},
                    "softwareIdentities[0] is not an object"},
        PublishCase{"FieldNotAText",
                    R"({"hypervisor": {"softwareIdentities": [{"elementName": 8}, {}]}})",
                    {R"("HVX:image:1" | "" | <missing>)"},
                    "softwareIdentities[0] has a field that is not a text"},
        PublishCase{"BadDateTime",
                    R"({"hypervisor": {"softwareIdentities": [{"lastStartTime": "2025-06-14"}]}})",
                    {},
                    "lastStartTime that is not a CIM datetime: \"2025-06-14\""},
        PublishCase{"DuplicateInstanceId",
                    R"({"hypervisor": {"softwareIdentities": [
                      {"instanceId": "a"}, {"instanceId": "b"}, {"instanceId": "a"}]}})",
                    {},
                    "softwareIdentities[0] and [2] have the same instanceId \"a\""},
        PublishCase{
            "DuplicateOfADefault",
            R"({"hypervisor": {"softwareIdentities": [{"instanceId": "HVX:image:1"}, {}]}})",
            {},
            "softwareIdentities[0] and [1] have the same instanceId \"HVX:image:1\""},
        PublishCase{"NoSection", R"({"storage": {}})", {}, ""},
        PublishCase{"EmptyList", R"({"hypervisor": {"softwareIdentities": []}})", {}, ""},
        PublishCase{"SectionNotAnObject",
                    R"({"hypervisor": []})",
                    {},
                    "section \"hypervisor\" is not an object"},
        PublishCase{"ListNotAList",
                    R"({"hypervisor": {"softwareIdentities": {}}})",
                    {},
                    "softwareIdentities is not a list"}),
    [](const ::testing::TestParamInfo<PublishCase>& info) { return info.param.name; });

TEST_F(Identities, PublishingAgainReplacesTheEarlierIdentities) {
  HypervisorIdentity::publish(
      om,
      Json::parse(
          R"({"hypervisor": {"softwareIdentities": [{"instanceId": "a"}, {"instanceId": "b"}]}})"),
      logger);
  HypervisorIdentity::publish(
      om, Json::parse(R"({"hypervisor": {"softwareIdentities": [{"instanceId": "c"}]}})"), logger);
  // The second list replaces the first one whole; nothing is merged, so "a" and "b" are both gone.
  EXPECT_THAT(served(), ElementsAre(R"("c" | "" | <missing>)"));
  const Reply gone = om.getInstance(p(std::string(kClass) + ".InstanceID=\"a\"").get());
  // The class is still known through "c", so a missing instance gives NOT_FOUND and not the
  // INVALID_NAMESPACE of an unknown class.
  EXPECT_EQ(gone.rc, CMPI_RC_ERR_NOT_FOUND);
}

TEST_F(Identities, ARefusedListLeavesTheEarlierIdentities) {
  HypervisorIdentity::publish(
      om, Json::parse(R"({"hypervisor": {"softwareIdentities": [{"instanceId": "a"}]}})"), logger);
  // The return value 0 counts what this call published. It does not mean that nothing is served,
  // as the next check shows.
  EXPECT_EQ(HypervisorIdentity::publish(om, Json::parse(R"({"hypervisor": {"softwareIdentities": [
                                          {"instanceId": "c"}, {"instanceId": "c"}]}})"),
                                        logger),
            0u);
  EXPECT_THAT(served(), ElementsAre(R"("a" | "" | <missing>)"));
}

TEST_F(Identities, FollowingServesTheDescriptionInForceAsItChanges) {
  hw::HardwareDescription::setTextForTests(
      R"({"hypervisor": {"softwareIdentities": [{"instanceId": "a", "elementName": "HVX 7"}]}})");
  // Unlike publish, follow is given no description: it ties the object manager to whichever one is
  // in force.
  HypervisorIdentity::follow(om);
  EXPECT_THAT(served(), ElementsAre(R"("a" | "HVX 7" | <missing>)"));

  // No second call to follow or publish: the changed text has to be picked up by the request
  // itself.
  hw::HardwareDescription::setTextForTests(
      R"({"hypervisor": {"softwareIdentities": [{"instanceId": "b", "elementName": "HVX 8"}]}})");
  EXPECT_THAT(served(), ElementsAre(R"("b" | "HVX 8" | <missing>)")) << "seen at the next request";
  // The same identities must be visible to a provider that asks through the broker, not just to a
  // client of the object manager.
  const MethodReply upcall = call(kAlpha, "ListOwn");
  ASSERT_TRUE(upcall.ok()) << upcall.message;
  EXPECT_EQ(arg(upcall.out.get(), "Names"), "string[] {\"HVX 8\"}") << "providers see them too";

  // A description without the section takes the identities away, and the class with them.
  hw::HardwareDescription::setTextForTests(R"({"storage": {}})");
  EXPECT_THAT(served(), ElementsAre("error CMPI_RC_ERR_INVALID_NAMESPACE"));

  // Removing the refresh hook stops the following but leaves the served set as it is, here empty,
  // so the new text with "c" stays unseen until follow is called again.
  om.setOwnInstanceRefresh(nullptr);
  hw::HardwareDescription::setTextForTests(
      R"({"hypervisor": {"softwareIdentities": [{"instanceId": "c"}]}})");
  EXPECT_THAT(served(), ElementsAre("error CMPI_RC_ERR_INVALID_NAMESPACE")) << "no longer followed";
  HypervisorIdentity::follow(om);
  om.refreshOwnInstances();
  EXPECT_THAT(served(), ElementsAre(R"("c" | "" | <missing>)"));
}

// The sets share no id and differ in size, 2 against 3, so a reply that mixes them, such as "a"
// with "d", equals neither and counts as torn.
TEST_F(Identities, ConcurrentRequestsSeeOneWholeSetWhileIdentitiesAreReplaced) {
  const Json one = Json::parse(
      R"({"hypervisor": {"softwareIdentities": [{"instanceId": "a"}, {"instanceId": "b"}]}})");
  const Json other = Json::parse(R"({"hypervisor": {"softwareIdentities": [{"instanceId": "c"},
      {"instanceId": "d"}, {"instanceId": "e"}]}})");
  const std::vector<std::string> oneSet = {R"("a" | "" | <missing>)", R"("b" | "" | <missing>)"};
  const std::vector<std::string> otherSet = {R"("c" | "" | <missing>)", R"("d" | "" | <missing>)",
                                             R"("e" | "" | <missing>)"};
  // Published before the readers start; otherwise a first read could return the error entry and be
  // counted as torn.
  HypervisorIdentity::publish(om, one, logger);
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  std::atomic<int> reads{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 4; ++i) {
    readers.emplace_back([&] {
      while (!stop) {
        const auto seen = served();
        if (seen != oneSet && seen != otherSet) ++torn;
        ++reads;
      }
    });
  }
  // Runs for at least 200 replacements and goes on until 2000 reads are done, so slow readers
  // still overlap with the writer. Round 0 publishes the other set, so every round really changes
  // what is served.
  for (int i = 0; i < 200 || reads < 2000; ++i) {
    HypervisorIdentity::publish(om, i % 2 ? one : other, logger);
  }
  // Has to be set before the joins, since the readers loop until they see it.
  stop = true;
  for (auto& t : readers) t.join();
  EXPECT_EQ(torn, 0);
}

TEST_F(Identities, HostFixtureServesTheEmbeddedSampleByDefault) {
  // Clears a text set earlier, and the next line the environment variable, so that neither takes
  // the place of the embedded sample.
  hw::HardwareDescription::resetForTests();
  ::unsetenv("ZEL_HARDWARE_DESCRIPTION");
  const Json sample = Json::parse(hw::HardwareDescription::sampleText());
  std::vector<std::string> expected;
  // at() and get() throw on a missing or mistyped field, so every identity in the sample has to
  // carry all three texts. The expected lines are built in the same form and order as served()
  // returns them.
  for (const auto& id : sample.at("hypervisor").at("softwareIdentities")) {
    expected.push_back(quoteMof(id.at("instanceId").get<std::string>()) + " | " +
                       quoteMof(id.at("elementName").get<std::string>()) + " | " +
                       quoteMof(id.at("lastStartTime").get<std::string>()));
  }
  // With fewer than two entries the comparison below would say nothing about order.
  ASSERT_GE(expected.size(), 2u);
  addHypervisorIdentity(om);
  EXPECT_EQ(served(), expected);
}

}  // namespace
}  // namespace cimom::test
