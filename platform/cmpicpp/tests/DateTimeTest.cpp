// The datetime factories and CmpiDateTime.
#include "TestBroker.h"

#include <ctime>
#include <string>
#include <type_traits>

namespace cmpicpp_test {
namespace {

using namespace CmpiCpp;

// Checks the datetime factories, which take whole seconds, microseconds with an interval flag, or
// text, by reading the results back as binary, time_t and text. The binary form counts
// microseconds and getTimeT cuts it to whole seconds. The assert guards the overload choice, since
// a literal 0 is also a null pointer constant and could fit a text parameter.
static_assert(std::is_same<decltype(makeCmpiDateTime(std::declval<const CmpiBroker&>(), 0)),
                           CmpiDateTime>::value,
              "a literal 0 picks the seconds form without ambiguity");

class DateTime : public BrokerTest {};

TEST_F(DateTime, SecondsZeroIsTheEpoch) {
  const CmpiDateTime epoch = makeCmpiDateTime(broker, 0);
  EXPECT_FALSE(epoch.isInterval());
  EXPECT_EQ(epoch.getBinary(), 0u);
  EXPECT_EQ(epoch.getTimeT(), 0);
  EXPECT_EQ(epoch.str(), "19700101000000.000000+000");
}

TEST_F(DateTime, BinaryZeroIntervalIsAZeroLengthInterval) {
  // The third argument selects the binary form, so the same 0 now means no duration; the text has
  // a colon where a point in time has its sign.
  const CmpiDateTime interval = makeCmpiDateTime(broker, 0, true);
  EXPECT_TRUE(interval.isInterval());
  EXPECT_EQ(interval.getBinary(), 0u);
  EXPECT_EQ(interval.str(), "00000000000000.000000:000");
}

TEST_F(DateTime, SecondsAreWholeSecondsOfTheBinaryForm) {
  const CmpiDateTime when = makeCmpiDateTime(broker, 1700000000L);
  EXPECT_EQ(when.getBinary(), 1700000000ULL * 1000000ULL);
  EXPECT_EQ(when.getTimeT(), 1700000000);
  // 1500000 microseconds are 1.5 seconds, and the half is dropped.
  EXPECT_EQ(makeCmpiDateTime(broker, 1500000ULL, false).getTimeT(), 1);
}

TEST_F(DateTime, TextRoundTripsThroughAProperty) {
  const std::string text = "20240501123456.789012+060";
  const CmpiDateTime parsed = makeCmpiDateTime(broker, text);
  EXPECT_EQ(parsed.str(), text);
  // 1714566896 is 12:34:56 read as UTC; the offset +060 is in minutes, so the real instant is 3600
  // seconds earlier.
  EXPECT_EQ(parsed.getTimeT(), 1714566896 - 3600);  // 12:34:56 at UTC+1

  const CmpiInstance instance =
      makeCmpiInstance(broker, makeCmpiObjectPath(broker, "root/cimv2", "HVX_Identity"));
  instance.addProperty("LastStartTime", parsed);
  const std::string copied = instance.getProperty("LastStartTime").str();
  EXPECT_EQ(copied, text);
  EXPECT_EQ(makeCmpiDateTime(broker, copied).getTimeT(), parsed.getTimeT());
}

TEST_F(DateTime, MalformedTextThrows) {
  // Empty, too short, wrong separator, wrong sign character, and one digit too many.
  for (const char* text : {"", "2024", "20240501123456x789012+060", "20240501123456.789012*060",
                           "20240501123456.789012+0600"}) {
    SCOPED_TRACE(text);
    try {
      makeCmpiDateTime(broker, std::string(text));
      ADD_FAILURE() << "no exception";
    } catch (const CmpiStatus& status) {
      EXPECT_EQ(status.getRC(), CMPI_RC_ERR_INVALID_PARAMETER);
    }
  }
  // The right shape but no such date: the broker's answer is passed on.
  EXPECT_THROW(makeCmpiDateTime(broker, std::string("20241341123456.000000+000")), CmpiStatus);
}

TEST_F(DateTime, NegativeSecondsThrow) {
  EXPECT_THROW(makeCmpiDateTime(broker, -1L), CmpiStatus);
}

TEST_F(DateTime, CurrentDateTimeIsNow) {
  // Both bounds are whole seconds, as is getTimeT, so the test holds even when a second ticks over
  // between the calls.
  const std::time_t before = std::time(nullptr);
  const CmpiDateTime now = makeCurrentDateTime(broker);
  const std::time_t after = std::time(nullptr);
  EXPECT_FALSE(now.isInterval());
  EXPECT_GE(now.getTimeT(), before);
  EXPECT_LE(now.getTimeT(), after);
}

}  // namespace
}  // namespace cmpicpp_test
