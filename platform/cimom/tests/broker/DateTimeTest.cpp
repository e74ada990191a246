// CMPIDateTime through the broker and its function table: the CIM text form,
// the binary form, intervals, and refusal of malformed text.
#include <vector>

#include "BrokerTestSupport.h"

namespace cimom::testing {
namespace {

using DateTimeTest = ScopedBrokerTest;

// One row ties a CIM text to its binary form. The tests use it both ways: text to number, and
// number back to text.
struct TextCase {
  const char* text;
  // Microseconds: counted from 1970-01-01 UTC for a point in time, or the whole length for an
  // interval.
  CMPIUint64 binary;
  bool interval;
};

// The offset is subtracted to reach UTC: 12:34:56 at +060 is 11:34:56 UTC, second 1709206496, plus
// 1 microsecond. An interval adds up its fields: 1 day 02:03:04.000005 is 93784 seconds and 5
// microseconds.
TEST_F(DateTimeTest, TextReadsBackAsWrittenWithTheRightBinaryForm) {
  const std::vector<TextCase> cases = {
      {"19700101000000.000000+000", 0, false},
      {"19700101010000.000000+060", 0, false},
      {"20240229123456.000001+060", 1709206496000001ULL, false},
      {"19991231235959.999999-300", 946702799999999ULL, false},
      {"99991231235959.999999+000", 253402300799999999ULL, false},
      {"00000000000000.000000:000", 0, true},
      {"00000001020304.000005:000", 93784000005ULL, true},
      {"99999999235959.999999:000", 8639999999999999999ULL, true},
  };
  for (const TextCase& c : cases) {
    CMPIDateTime* dt = dateTime(c.text);
    ASSERT_NE(dt, nullptr) << c.text;
    EXPECT_EQ(dt->ft->getBinaryFormat(dt, nullptr), c.binary) << c.text;
    EXPECT_EQ(dt->ft->isInterval(dt, nullptr), c.interval ? 1 : 0) << c.text;
    // The text must come back with its own offset, not rewritten to UTC, so the binary form alone
    // is not enough to rebuild it.
    EXPECT_EQ(text(dt->ft->getStringFormat(dt, nullptr)), c.text);
    CMPIDateTime* copy = dt->ft->clone(dt, nullptr);
    EXPECT_EQ(text(copy->ft->getStringFormat(copy, nullptr)), c.text) << "clone";
    copy->ft->release(copy);
  }
}

// A number carries no offset, so points in time come out with +000: the count that +060 text gives
// for 12:34:56 reads 11:34:56 here.
TEST_F(DateTimeTest, BinaryFormsReadAsUtcText) {
  const std::vector<TextCase> cases = {
      {"19700101000000.000000+000", 0, false},
      {"20240229113456.000001+000", 1709206496000001ULL, false},
      {"00000000000000.000001:000", 1, true},
      {"00000003000000.000001:000", 3 * 86400000000ULL + 1, true},
  };
  for (const TextCase& c : cases) {
    CMPIStatus rc;
    CMPIDateTime* dt = mb->eft->newDateTimeFromBinary(mb, c.binary, c.interval ? 1 : 0, &rc);
    ASSERT_EQ(rc.rc, CMPI_RC_OK) << c.text;
    EXPECT_EQ(text(dt->ft->getStringFormat(dt, nullptr)), c.text);
    // Parsing the expected text again closes the round trip.
    CMPIDateTime* parsed = dateTime(c.text);
    EXPECT_EQ(parsed->ft->getBinaryFormat(parsed, nullptr), c.binary) << c.text;
  }
}

TEST_F(DateTimeTest, MalformedOrUnrepresentableValuesAreRefused) {
  const char* malformed[] = {
      "",
      "2024",
      "20240101000000.000000+0000",
      "20241301000000.000000+000",  // month 13
      "20240001000000.000000+000",  // month 0
      "20240132000000.000000+000",  // day 32
      "20230229000000.000000+000",  // not a leap year
      "20240101240000.000000+000",  // hour 24
      "20240101006000.000000+000",  // minute 60
      "2024010100000a.000000+000",
      "20240101000000,000000+000",
      "20240101000000.000000*000",
      "********000000.000000+000",
      "00000001000000.000000:001",
      "00000001240000.000000:000",
      "19691231235959.000000+000",  // before the epoch
      "19700101000000.000000+001",  // also before the epoch, in UTC
      nullptr,
  };
  // The null pointer at the end of the list is a case of its own, not a terminator; the loop
  // visits it too. Inside the loop, text is the row and hides the helper function of that name.
  for (const char* text : malformed) {
    CMPIStatus rc;
    EXPECT_EQ(mb->eft->newDateTimeFromChars(mb, text, &rc), nullptr)
        << (text != nullptr ? text : "(null)");
    EXPECT_EQ(rc.rc, CMPI_RC_ERR_INVALID_PARAMETER) << (text != nullptr ? text : "(null)");
  }
  CMPIStatus rc;
  // One microsecond past 99991231235959.999999, the last moment a four-digit year can hold.
  EXPECT_EQ(mb->eft->newDateTimeFromBinary(mb, 253402300800000000ULL, 0, &rc), nullptr);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_INVALID_PARAMETER);
  // 100000000 days fit in 64 bits but need nine digits, and the text form has eight for days.
  EXPECT_EQ(mb->eft->newDateTimeFromBinary(mb, 100000000ULL * 86400000000ULL, 1, &rc), nullptr);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_INVALID_PARAMETER);
}

TEST_F(DateTimeTest, NowIsAPointInTime) {
  CMPIStatus rc;
  CMPIDateTime* now = mb->eft->newDateTime(mb, &rc);
  ASSERT_EQ(rc.rc, CMPI_RC_OK);
  EXPECT_EQ(now->ft->isInterval(now, nullptr), 0);
  // The bound is in microseconds, so a clock read in seconds or milliseconds would fail it.
  EXPECT_GT(now->ft->getBinaryFormat(now, nullptr), 1577836800000000ULL);  // after 2020
  const std::string s = text(now->ft->getStringFormat(now, nullptr));
  // 14 digits, a point, 6 digits, a sign and 3 offset digits make 25, which puts the sign at index
  // 21.
  EXPECT_EQ(s.size(), 25u);
  EXPECT_EQ(s.substr(21), "+000");
}

}  // namespace
}  // namespace cimom::testing
