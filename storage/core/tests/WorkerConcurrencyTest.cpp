// Requests from several threads while "PerformWork" runs on a description whose logical
// drive changes its members every round: disks join and leave, a spare takes over a drive and
// goes back, the redundancy set comes and goes. Every request is answered whole.
#include "MembershipDescriptions.h"
#include "StorageFixture.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace storagetest {
namespace {

const int kRounds = 12;

// The descriptions the rounds cycle through.
std::vector<std::string> rounds() {
  return {
      description({{1, 2}, {2, 2}, {3, 1}, {4, 3}}, {{1, 2}, {4}}),
      description({{1, 2}, {2, 2}, {3, 2}, {4, 3, true}}, {{1, 2, 3}, {4}, R"({"4": 2})"}),
      description({{1, 2}, {2, 2}, {4, 3}}, {{1, 2}, {4}}),
      description({{1, 2}, {2, 2}, {4, 2}, {5, 2}}, {{1, 2, 4, 5}, {}}),
  };
}

// The classes whose instances the reading threads enumerate: the membership links and the
// elements they join.
const char* const kReadClasses[] = {
    "ZEL_VLStorageExtentStorageVolume",
    "ZEL_VLStoragePoolStorageExtent",
    "ZEL_VLStorageRedundancySetStorageExtent",
    "ZEL_VLSpareExtentStorageRedundancySet",
    "ZEL_VLSpareExtentStorageExtent",
    "ZEL_VLStorageRedundancySet",
    "ZEL_VLStorageExtent",
    "ZEL_VLDiskDrive",
};

using WorkerConcurrencyTest = StorageFixture;

TEST_F(WorkerConcurrencyTest, RequestsDuringRunsThatChangeTheMembersEveryRound) {
  const std::vector<std::string> descriptions = rounds();
  load(descriptions[0]);
  ASSERT_TRUE(enumerateNames("ZEL_VLStorageExtent").ok());
  std::atomic<bool> done{false};
  std::atomic<int> failures{0};
  std::vector<std::thread> readers;
  for (const char* className : kReadClasses) {
    readers.emplace_back([&, className] {
      while (!done) {
        if (!enumerate(className).ok()) ++failures;
      }
    });
  }
  for (int round = 1; round <= kRounds; ++round) {
    load(descriptions[static_cast<std::size_t>(round) % descriptions.size()]);
    if (!invoke(kAutoStart, "PerformWork").ok()) ++failures;
  }
  done = true;
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(failures.load(), 0);
  // The last round is on the first description again: data disks 1 and 2, spare 4 in the
  // set it made anew.
  EXPECT_EQ(sortedNames("ZEL_VLStorageExtentStorageVolume").size(), 2u);
  EXPECT_EQ(sortedNames("ZEL_VLSpareExtentStorageRedundancySet").size(), 1u);
  EXPECT_EQ(sortedNames("ZEL_VLStorageRedundancySet").size(), 1u);
}

}  // namespace
}  // namespace storagetest
