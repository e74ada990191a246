/*
 * Checks how operational status numbers are ranked, converted, named and mapped to health states.
 * Two tests pin the ranking behind updateWorst, one with chosen pairs and one with every pairing
 * of a grouped list, and a third folds it over lists of statuses. The rest check that
 * opstatusFromUint16 keeps the number, and use it to feed the text and health state lookups. The
 * tests share no state, so their order does not matter.
 */
#include "ZEL/OperationalStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ZEL::operationalStatus;

// One call and its result. Argument order matters on a tie, where the first argument stays: {1, 8,
// 1} and {8, 1, 8} are both right.
struct WorstCase {
  int worst;
  int candidate;
  int expected;
};

// The facts the consolidations rely on, then edges of the ranking.
const WorstCase kWorstCases[] = {
    {2, 3, 3},           {3, 2, 3},
    {3, 6, 6},           {6, 3, 6},
    {2, 6, 6},           {6, 2, 6},
    {2, 7, 7},           {2, 10, 10},
    {10, 2, 10},         {7, 6, 7},
    {6, 7, 7},           {2, 0, 0},
    {0, 3, 3},           {1, 8, 1},
    {8, 1, 8},           {12, 13, 12},
    {16, 6, 6},          {6, 19, 19},
    {19, 6, 19},         {19, 7, 7},
    {2, 0x8000, 0x8000}, {0x8000, 19, 0x8000},
    {2, -1, -1},         {-1, 7, 7},
};

class UpdateWorstTest : public ::testing::TestWithParam<WorstCase> {};

TEST_P(UpdateWorstTest, IntAndEnumOverloadsAgree) {
  const WorstCase& c = GetParam();
  EXPECT_EQ(ZEL::updateWorst(c.worst, c.candidate), c.expected);
  // Negative values go to the int overload only. Cast to unsigned short, -1 would become 0xFFFF
  // and the result could no longer equal -1.
  if (c.worst >= 0 && c.candidate >= 0) {
    const operationalStatus worst = ZEL::opstatusFromUint16(static_cast<unsigned short>(c.worst));
    const operationalStatus candidate =
        ZEL::opstatusFromUint16(static_cast<unsigned short>(c.candidate));
    EXPECT_EQ(ZEL::updateWorst(worst, candidate), c.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Ranking, UpdateWorstTest, ::testing::ValuesIn(kWorstCases));

// The whole ranking, best group first: every value beats the groups before it and ties with
// its own group.
TEST(UpdateWorst, FollowsTheRankingOfAllValues) {
  // The position of a group is its rank, not the size of the number: 4 ranks better than 3, and 0
  // worse than 1. A status moved to another rank must move here too.
  const std::vector<std::vector<int>> groups = {
      {2}, {1, 8, 9, 11, 15, 17, 18},    {0}, {4}, {3}, {5}, {10}, {12, 13, 14}, {16},
      {6}, {19, 0x7FFF, 0x8000, 0xFFFF}, {7}};
  for (std::size_t i = 0; i < groups.size(); ++i) {
    for (std::size_t j = 0; j < groups.size(); ++j) {
      for (int a : groups[i]) {
        for (int b : groups[j]) {
          // Only a strictly worse candidate replaces the current value. With a = 6 (group 9) and b
          // = 19 (group 10) the result is 19; with a = 12 and b = 13, both in group 7, it stays
          // 12.
          const int expected = j > i ? b : a;
          EXPECT_EQ(ZEL::updateWorst(a, b), expected) << "updateWorst(" << a << ", " << b << ")";
        }
      }
    }
  }
}

TEST(UpdateWorst, FoldOverArraySystemStatuses) {
  auto fold = [](const std::vector<int>& statuses) {
    // The seed is the sole member of the best group, so any other listed status replaces it and an
    // empty list gives 2. For {3, 6, 2} the value goes 2, 3, 6, 6.
    int worst = 2;
    for (int status : statuses) worst = ZEL::updateWorst(worst, status);
    return worst;
  };
  EXPECT_EQ(fold({}), 2);
  EXPECT_EQ(fold({2, 2}), 2);
  EXPECT_EQ(fold({2, 3, 2}), 3);
  EXPECT_EQ(fold({3, 6, 2}), 6);
  EXPECT_EQ(fold({6, 3}), 6);
}

TEST(OpstatusFromUint16, KeepsTheValue) {
  EXPECT_EQ(ZEL::opstatusFromUint16(0), ZEL::OpStatusUnknown);
  EXPECT_EQ(ZEL::opstatusFromUint16(18), ZEL::OpStatusPowerMode);
  // A value above 0x7FFF shows that nothing is narrowed to a signed 16-bit number, which would
  // turn 40000 into -25536.
  EXPECT_EQ(static_cast<int>(ZEL::opstatusFromUint16(40000)), 40000);
}

TEST(OpstatusToString, GivesTheCimValueMapTexts) {
  const std::vector<std::string> texts = {"Unknown",
                                          "Other",
                                          "OK",
                                          "Degraded",
                                          "Stressed",
                                          "Predictive Failure",
                                          "Error",
                                          "Non-Recoverable Error",
                                          "Starting",
                                          "Stopping",
                                          "Stopped",
                                          "In Service",
                                          "No Contact",
                                          "Lost Communication",
                                          "Aborted",
                                          "Dormant",
                                          "Supporting Entity in Error",
                                          "Completed",
                                          "Power Mode"};
  // The index is the status number, so the order of the texts is part of the check.
  for (unsigned short value = 0; value < texts.size(); ++value) {
    EXPECT_EQ(ZEL::opstatusToString(ZEL::opstatusFromUint16(value)), texts[value]) << value;
  }
  // Both ends of each reserved range are tested, as the text changes between 0x7FFF and 0x8000.
  EXPECT_EQ(ZEL::opstatusToString(ZEL::opstatusFromUint16(19)), "DMTF Reserved");
  EXPECT_EQ(ZEL::opstatusToString(ZEL::opstatusFromUint16(0x7FFF)), "DMTF Reserved");
  EXPECT_EQ(ZEL::opstatusToString(ZEL::opstatusFromUint16(0x8000)), "Vendor Reserved");
  EXPECT_EQ(ZEL::opstatusToString(ZEL::opstatusFromUint16(0xFFFF)), "Vendor Reserved");
}

TEST(OpstatusToHealthState, MapsEachStatus) {
  // Health does not follow the ranking: 19 outranks 6 in updateWorst, yet maps to 0 while 6 maps
  // to 20.
  const std::vector<std::pair<unsigned short, unsigned short>> cases = {
      {2, 5},  {3, 10}, {4, 10}, {5, 10}, {10, 10}, {6, 20}, {16, 20},
      {7, 30}, {0, 0},  {1, 0},  {8, 0},  {9, 0},   {11, 0}, {12, 0},
      {13, 0}, {14, 0}, {15, 0}, {17, 0}, {18, 0},  {19, 0}, {0x8000, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZEL::opstatusToHealthState(ZEL::opstatusFromUint16(c.first)), c.second)
        << "status " << c.first;
  }
}

}  // namespace
