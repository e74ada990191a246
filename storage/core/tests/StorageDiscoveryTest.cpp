// The storage provider's discovery walk: one array system and one array
// controller per controller, numbered in walk order; no controller gives an
// empty collection and the error line.
#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

class StorageDiscoveryTest : public StorageFixture {};

TEST_F(StorageDiscoveryTest, ControllersAreNumberedInWalkOrder) {
  // Both controllers have an empty serial number and the same eight physloc bytes, so their names
  // can differ only by the number each controller gets in the walk.
  load(R"({"storage": {"controllers": [
      {"data": {"serialNumber": "", "physloc": [1, 0, 0, 0, 0, 0, 0, 0]}},
      {"data": {"serialNumber": "", "physloc": [1, 0, 0, 0, 0, 0, 0, 0]}}]}})");
  // With no serial number, the expected Name is "EMBEDDED-", the physloc bytes at two digits each
  // (1, 0, 0 and so on give 0100000000000000), and the controller number, here 1 and 2.
  EXPECT_EQ(paths(enumerateNames("ZEL_VLArraySystem")),
            (std::vector<std::string>{
                "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\","
                "Name=\"EMBEDDED-0100000000000000-1\"",
                "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\","
                "Name=\"EMBEDDED-0100000000000000-2\""}));
  EXPECT_EQ(enumerateNames("ZEL_VLArrayController").paths().size(), 2u);
}

TEST_F(StorageDiscoveryTest, NoControllerGivesAnEmptyCollectionAndTheErrorLine) {
  load(R"({"storage": {"controllers": []}})");
  const cimom::Reply reply = enumerateNames("ZEL_VLArraySystem");
  // A machine without controllers is no failure to the client: the request succeeds with nothing
  // in it, and only the log tells that no first controller was found.
  ASSERT_TRUE(reply.ok()) << reply.message;
  EXPECT_TRUE(reply.paths().empty());
  EXPECT_NE(logText().find("failed to _internalVLControllerMRA::getFirstData()"), std::string::npos)
      << logText();
  // A worker run that follows an empty discovery has to succeed too.
  EXPECT_TRUE(
      invoke("root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"", "PerformWork")
          .ok());
}

TEST_F(StorageDiscoveryTest, BaselinesAreLogged) {
  // One disk with one path and one logical drive that names no member disks: hence the counts 1,
  // 1, 1 and 0 expected below.
  load(R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"},
      "physicalDisks": [{"serialNumber": "D1", "paths": [{"port": "1I", "status": 2}]}],
      "logicalDisks": [{"serialNumber": "L1"}]}]}})");
  // The enumeration makes the discovery run, so the log is read only after it.
  ASSERT_TRUE(enumerateNames("ZEL_VLArraySystem").ok());
  const std::string log = logText();
  for (const char* line :
       {"all logicals right after getFirst: 1", "all physicals right after getFirst: 1",
        "previous paths for physical right after getFirst 0: 1",
        "previous physicals for logical right after getFirst 0: 0"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace storagetest
