// The media-access statistics of a physical disk (ZEL_VLMediaAccessStatData)
// through the storage library: created only for a disk that reports them, its
// key with and without a serial number (blanks alone count as none; the
// controller number keeps two controllers' serial-less disks at the same box
// and bay apart), every counter in order as uint64, the counters without a
// value left out, and a disk that has left the last poll.
#include "DiskDescriptions.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

const char* const kStatistics = "ZEL_VLMediaAccessStatData";
const char* const kNotFound =
    "getInstance,findPhysicalDiskInVector could not find drive based on serial # or location";
const int kDiskGone = 100;

// The counters in the order the instance reports them.
const char* const kCounters[] = {"AbortedCommands",
                                 "BadTargetErrors",
                                 "ECCRecoveredReadErrors",
                                 "FormatErrors",
                                 "HardReadErrors",
                                 "HardWriteErrors",
                                 "HardwareErrors",
                                 "HotPlugCount",
                                 "MediaFailures",
                                 "NotReadyErrors",
                                 "OtherTimeOuts",
                                 "SCSIBusFaults",
                                 "SectorsRead",
                                 "SectorsWritten",
                                 "SeekCount",
                                 "SeekErrors",
                                 "SpinUpErrors",
                                 "DRQTimeOuts",
                                 "RetryRecoveredReadErrors",
                                 "RetryRecoveredWriteErrors",
                                 "FailedReadRecovers",
                                 "FailedWriteRecovers",
                                 "ServiceHours"};
const std::size_t kCounterCount = sizeof(kCounters) / sizeof(kCounters[0]);

std::string statisticsPath(const std::string& tail) {
  return std::string("root/nvt:ZEL_VLMediaAccessStatData.InstanceID=") +
         "\"ZEL_VLMediaAccessStatData-" + tail + "\"";
}

// The lines before the counters.
std::vector<std::string> headLines(const std::string& tail, const std::string& elementName) {
  return {"string InstanceID = \"ZEL_VLMediaAccessStatData-" + tail + "\"",
          R"(datetime SampleInterval = "00000000000000.000000:000")",
          "string ElementName = \"" + elementName + "\""};
}

// The "statistics" object of a disk with counter i at values[i]; and the
// lines the instance reports for them ("none" is left out).
std::string statisticsOf(const std::vector<std::string>& values) {
  std::string text = R"("hasMNPData": true, "statistics": {)";
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += std::string(i == 0 ? "" : ", ") + "\"" + kCounters[i] + "\": \"" + values[i] + "\"";
  }
  return text + "}";
}

std::vector<std::string> counterLines(const std::vector<std::string>& values) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < kCounterCount; ++i) {
    const std::string value = i < values.size() ? values[i] : "0";
    if (value != "none") lines.push_back(std::string("uint64 ") + kCounters[i] + " = " + value);
  }
  return lines;
}

std::vector<std::string> joined(std::vector<std::string> lines,
                                const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

class StatisticsTest : public StorageFixture {
 protected:
  void performWork() { ASSERT_TRUE(invoke(kAutoStart, "PerformWork").ok()); }
};

// --- creation, key and properties -------------------------------------------

TEST_F(StatisticsTest, OnlyADiskThatReportsStatisticsHasThem) {
  load(description({{diskWith(R"("hasMNPData": false)"),
                     R"("serialNumber": "S2", "model": "M", "hasMNPData": true)"}}));
  EXPECT_EQ(sortedNames(kStatistics), std::vector<std::string>{statisticsPath("M-S2")});
}

TEST_F(StatisticsTest, CountersInOrderEachAsUint64AndThoseWithoutValueLeftOut) {
  std::vector<std::string> values;
  for (std::size_t i = 0; i < kCounterCount; ++i) values.push_back(std::to_string(i + 1));
  values[3] = "none";
  values[12] = "18446744073709551614";  // one below "no value" is a value
  values[22] = "none";
  load(oneDisk(diskWith(statisticsOf(values))));
  const std::vector<std::string> expected =
      joined(headLines("VX300GB-3QK0AB1", "Port 1I Bay 3"), counterLines(values));
  EXPECT_EQ(onlyInstance(kStatistics), expected);
  EXPECT_EQ(got(statisticsPath("VX300GB-3QK0AB1")), expected);
}

struct CountersCase {
  const char* name;
  std::vector<std::string> values;
};

class StatisticsCountersTest : public StatisticsTest,
                               public testing::WithParamInterface<CountersCase> {};

TEST_P(StatisticsCountersTest, EveryCounterAtZeroIsReportedAndNoneWithoutValue) {
  load(oneDisk(R"("serialNumber": "S1", "model": "M", )" + statisticsOf(GetParam().values)));
  EXPECT_EQ(onlyInstance(kStatistics),
            joined(headLines("M-S1", ""), counterLines(GetParam().values)));
}

INSTANTIATE_TEST_SUITE_P(
    Counters, StatisticsCountersTest,
    testing::Values(CountersCase{"AllZero", {}},
                    CountersCase{"NoneHasAValue", std::vector<std::string>(kCounterCount, "none")}),
    [](const testing::TestParamInfo<CountersCase>& info) { return std::string(info.param.name); });

TEST_F(StatisticsTest, DiskWithoutModelKeepsBothDashes) {
  load(oneDisk(R"("serialNumber": "S1", "hasMNPData": true)"));
  EXPECT_EQ(sortedNames(kStatistics), std::vector<std::string>{statisticsPath("-S1")});
}

class SerialLessStatisticsTest : public StatisticsTest,
                                 public testing::WithParamInterface<const char*> {};

TEST_P(SerialLessStatisticsTest, ControllerBoxAndBayNameTheStatisticsOfEachController) {
  const std::string disk = std::string(R"("serialNumber": ")") + GetParam() +
                           R"(", "enclosureBoxNumber": 1, "bay": 5, "hasMNPData": true, )";
  load(description({{disk + R"("statistics": {"SeekCount": 11})"},
                    {disk + R"("statistics": {"SeekCount": 22})"}}));
  EXPECT_EQ(sortedNames(kStatistics),
            (std::vector<std::string>{statisticsPath("1-1:5"), statisticsPath("2-1:5")}));
  // Each finds its own controller's disk.
  for (const auto& [controller, seekCount] : {std::pair<std::string, std::string>{"1", "11"},
                                              std::pair<std::string, std::string>{"2", "22"}}) {
    SCOPED_TRACE(controller);
    std::vector<std::string> values(kCounterCount, "0");
    values[14] = seekCount;
    EXPECT_EQ(got(statisticsPath(controller + "-1:5")),
              joined(headLines(controller + "-1:5", ""), counterLines(values)));
  }
}

INSTANTIATE_TEST_SUITE_P(Serials, SerialLessStatisticsTest, testing::Values("", "   "),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param == '\0' ? "Empty" : "Blanks");
                         });

// --- a disk that has left the poll ------------------------------------------

TEST_F(StatisticsTest, DiskGoneFromThePollStaysNamedAndItsGetFailsWithStatus100) {
  // The same key: the poll changes the disk rather than removing it, so the
  // statistics stay while the last polled list no longer holds their identity.
  load(oneDisk(R"("key": "d", "serialNumber": "S1", "model": "M", "hasMNPData": true)"));
  ASSERT_EQ(sortedNames(kStatistics).size(), 1u);
  load(oneDisk(R"("key": "d", "serialNumber": "S2", "model": "M", "hasMNPData": true)"));
  performWork();
  const cimom::Reply reply = get(statisticsPath("M-S1"));
  EXPECT_EQ(static_cast<int>(reply.rc), kDiskGone);
  EXPECT_EQ(reply.message, kNotFound);
  EXPECT_EQ(sortedNames(kStatistics), std::vector<std::string>{statisticsPath("M-S1")});
}

}  // namespace
}  // namespace storagetest
