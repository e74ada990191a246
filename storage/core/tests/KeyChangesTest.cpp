// Keys that change under a loaded library: a stored change of what a key reads
// (a controller data field, the host name) shows in the element's path and in
// the path of an association over it on the very next request, and the old
// path names nothing any more.
#include "StorageFixture.h"

#include "cimom/Handles.h"

#include <stdlib.h>

#include <string>
#include <vector>

namespace storagetest {
namespace {

const char* const kAutoStart = "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";

// One controller with one disk, its data as `data` gives it.
std::string server(const std::string& data) {
  return R"({"storage": {"controllers": [{"data": )" + data +
         R"(, "physicalDisks": [{"serialNumber": "D1", "model": "M"}]}]}})";
}

std::string arraySystem(const std::string& name) {
  return "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"" + name + "\"";
}

std::string hostOf(const CMPIObjectPath* op) {
  cimom::CallScope scope;
  return cimom::cmpiText(op->ft->getHostname(op, nullptr));
}

struct Case {
  const char* name;
  const char* before;  // the controller's data at discovery
  const char* after;   // and after the change (the same: only the host changes)
  const char* host;    // the host name after the change
  const char* oldName;
  const char* newName;
};

const Case kCases[] = {
    {"SerialNumber", R"({"serialNumber": "PSN1"})", R"({"serialNumber": "PSN2"})", "testhost",
     "PSN1", "PSN2"},
    {"LocationOfAControllerWithoutSerialNumber",
     R"({"serialNumber": "", "physloc": [1, 0, 0, 0, 0, 0, 0, 0]})",
     R"({"serialNumber": "", "physloc": [5, 0, 3, 0, 0, 0, 0, 0]})", "testhost",
     "EMBEDDED-0100000000000000-1", "PCISLOT-0500030000000000-1"},
    {"HostName", R"({"serialNumber": "PSN1"})", R"({"serialNumber": "PSN1"})", "renamedhost",
     "PSN1", "PSN1"},
};

class KeyChangesTest : public StorageFixture, public testing::WithParamInterface<Case> {
 protected:
  // The names and hosts of the paths of a reply.
  static std::vector<std::string> hosts(const cimom::Reply& reply) {
    std::vector<std::string> found;
    for (const CMPIObjectPath* op : reply.paths()) found.push_back(hostOf(op));
    return found;
  }
};

TEST_P(KeyChangesTest, AStoredChangeShowsOnTheNextRequest) {
  const Case& c = GetParam();
  load(server(c.before));
  // Every path asked for once, so that each is kept before the change.
  ASSERT_EQ(sortedNames("ZEL_VLArraySystem"), std::vector<std::string>{arraySystem(c.oldName)});
  ASSERT_EQ(sortedNames("ZEL_VLDiskDrive").size(), 1u);
  ASSERT_EQ(associators(arraySystem(c.oldName), {"ZEL_VLArraySystemDiskDrive", "", "", ""}).size(),
            1u);

  load(server(c.after));
  setenv("ZEL_HOSTNAME", c.host, 1);
  ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok());

  const cimom::Reply systems = enumerateNames("ZEL_VLArraySystem");
  EXPECT_EQ(paths(systems), std::vector<std::string>{arraySystem(c.newName)});
  EXPECT_EQ(hosts(systems), std::vector<std::string>{c.host});

  const cimom::Reply drives = enumerateNames("ZEL_VLDiskDrive");
  ASSERT_EQ(drives.paths().size(), 1u);
  const std::string drive = paths(drives)[0];
  EXPECT_NE(drive.find("SystemName=\"" + std::string(c.newName) + "\""), std::string::npos)
      << drive;

  // The association's path carries both ends' new paths and the new host.
  const cimom::Reply links = enumerateNames("ZEL_VLArraySystemDiskDrive");
  ASSERT_EQ(links.paths().size(), 1u);
  const std::vector<Key> keys = keysOf(links.paths()[0]);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].value, arraySystem(c.newName));
  EXPECT_EQ(keys[1].value, drive);
  EXPECT_EQ(hosts(links), std::vector<std::string>{c.host});

  // Walking from the new ends finds the other end; the old array system path, when it is
  // no longer the new one, names nothing.
  const cimom::AssocFilter link = {"ZEL_VLArraySystemDiskDrive", "", "", ""};
  EXPECT_EQ(associators(arraySystem(c.newName), link), std::vector<std::string>{drive});
  EXPECT_EQ(associators(drive, link), std::vector<std::string>{arraySystem(c.newName)});
  EXPECT_EQ(references(drive, {"", "ZEL_VLArraySystemDiskDrive", "", ""}), paths(links));
  if (std::string(c.oldName) != c.newName) {
    EXPECT_TRUE(associators(arraySystem(c.oldName), link).empty());
  }
}

INSTANTIATE_TEST_SUITE_P(EachKeyInput, KeyChangesTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace storagetest
