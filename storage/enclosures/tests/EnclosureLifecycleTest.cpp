// The instances of enclosures across polls through the storage library: an
// enclosure removed from one controller takes its six elements and every
// association that names them, while the other controller's enclosure of the
// same box number stays whole; an enclosure that appears in a later poll gets
// its instances, and disks that come later are tied to the cage of their own
// controller and box, whether the cage is old or new.
#include "EnclosureDescriptions.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace storagetest {
namespace {

typedef std::vector<std::string> Names;

const std::string kBox1 = R"("enclosureBoxNumber": 1, "paths": [{"port": "1I"}])";
const std::string kBox3 = R"("enclosureBoxNumber": 3, "paths": [{"port": "2E"}])";

std::string disk(const std::string& serial, int box) {
  return "\"serialNumber\": \"" + serial +
         "\", \"model\": \"M\", \"enclosureBoxNumber\": " + std::to_string(box) + ", \"bay\": 1";
}

// The provider's own log lines (the text after "ZELVeloraArray: "), in order.
Names providerLines(const std::string& log) {
  Names lines;
  std::istringstream in(log);
  const std::string marker = " INFO ZELVeloraArray: ";
  for (std::string line; std::getline(in, line);) {
    const std::string::size_type at = line.find(marker);
    if (at != std::string::npos) lines.push_back(line.substr(at + marker.size()));
  }
  return lines;
}

class EnclosureLifecycleTest : public StorageFixture {
 protected:
  // Loads the description and has the library discover it (the object
  // manager loads the library at the first request).
  void discover(const std::string& json) {
    load(json);
    ASSERT_FALSE(sortedNames(kEnclosureClass).empty());
  }
  // A poll of the edited description; the provider's log lines it wrote.
  Names poll(const std::string& json) {
    const std::size_t before = providerLines(logText()).size();
    load(json);
    EXPECT_TRUE(invoke(kAutoStart, "PerformWork").ok());
    const Names all = providerLines(logText());
    return Names(all.begin() + static_cast<long>(std::min(before, all.size())), all.end());
  }
  // The paths of every instance of the eight association classes that name `end`.
  Names associationsNaming(const std::string& end) {
    Names found;
    for (const std::string& className : enclosureAssociationClasses()) {
      const cimom::Reply reply = enumerateNames(className);
      EXPECT_TRUE(reply.ok()) << reply.message;
      for (const CMPIObjectPath* op : reply.paths()) {
        for (const Key& key : keysOf(op)) {
          if (key.value == end) found.push_back(cimom::formatObjectPath(op));
        }
      }
    }
    return found;
  }
  Names cagesOf(const std::string& package) {
    const cimom::Reply reply = om->associatorNames(
        path(package).get(), {"ZEL_VLDriveCageDiskPhysicalPackage", "", "", ""});
    EXPECT_TRUE(reply.ok()) << reply.message;
    return paths(reply);
  }
};

TEST_F(EnclosureLifecycleTest, RemovedEnclosureTakesItsModelAndLeavesTheOtherControllersBox) {
  discover(description({{{kBox1}, {disk("D1", 1)}}, {{kBox1}, {disk("D3", 1)}}}));
  ASSERT_EQ(cagesOf(diskPackagePath("M-D1")), Names{cagePath("1-1")});
  // Box 1 of the first controller goes; its disk stays.
  const Names lines = poll(description({{{}, {disk("D1", 1)}}, {{kBox1}, {disk("D3", 1)}}}));

  for (const char* text :
       {"found drive cage to remove", "found drive cage location to remove",
        "found enclosure to remove", "found enclosure location to remove",
        "found enclosure processor to remove", "found enclosure processor firmware to remove"}) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), text), 1) << text;
  }
  // Six elements; the seven associations of the enclosure and the cage's link
  // to the disk package, five of them with both ends leaving, so listed twice.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "removing instances 6:"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "removing association instances 13:"),
            lines.end());

  const Names classes = enclosureElementClasses();
  const Names gone = elementPaths("1-1");
  const Names kept = elementPaths("2-1");
  for (std::size_t i = 0; i < classes.size(); ++i) {
    EXPECT_EQ(sortedNames(classes[i]), Names{kept[i]}) << classes[i];
    EXPECT_EQ(associationsNaming(gone[i]), Names{}) << gone[i];
    EXPECT_FALSE(got(kept[i]).empty()) << kept[i];
  }
  for (const std::string& className : enclosureAssociationClasses()) {
    EXPECT_EQ(sortedNames(className).size(), 1u) << className;
  }
  EXPECT_EQ(cagesOf(diskPackagePath("M-D1")), Names{});
  EXPECT_EQ(cagesOf(diskPackagePath("M-D3")), Names{cagePath("2-1")});
}

TEST_F(EnclosureLifecycleTest, EnclosureOfALaterPollGetsItsInstancesAndItsDisksTheirCage) {
  discover(description({{{kBox1}, {}}}));
  const Names lines = poll(description({{{kBox1, kBox3}, {disk("D1", 1), disk("D5", 3)}}}));
  // The cage that stays is recorded, the new one joins it.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "found current vlDriveCage"), 1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "driveCagePaths size 2:"), lines.end());

  const Names classes = enclosureElementClasses();
  const Names made = elementPaths("1-3");
  for (std::size_t i = 0; i < classes.size(); ++i) {
    const Names names = sortedNames(classes[i]);
    EXPECT_EQ(names.size(), 2u) << classes[i];
    EXPECT_NE(std::find(names.begin(), names.end(), made[i]), names.end()) << made[i];
    EXPECT_FALSE(got(made[i]).empty()) << made[i];
  }
  for (const std::string& className : enclosureAssociationClasses()) {
    EXPECT_EQ(sortedNames(className).size(), 2u) << className;
  }
  EXPECT_EQ(cagesOf(diskPackagePath("M-D1")), Names{cagePath("1-1")});
  EXPECT_EQ(cagesOf(diskPackagePath("M-D5")), Names{cagePath("1-3")});
}

TEST_F(EnclosureLifecycleTest, DiskOfALaterPollIsHeldByTheHeldCageOfItsOwnController) {
  discover(description({{{kBox1}, {}}, {{kBox1}, {}}}));
  const Names lines = poll(description({{{kBox1}, {}}, {{kBox1}, {disk("D3", 1)}}}));
  // Only the second controller saw a disk come: only its cage is recorded.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "found current vlDriveCage"), 1);
  EXPECT_EQ(cagesOf(diskPackagePath("M-D3")), Names{cagePath("2-1")});
  EXPECT_EQ(sortedNames("ZEL_VLDriveCageDiskPhysicalPackage").size(), 1u);
}

}  // namespace
}  // namespace storagetest
