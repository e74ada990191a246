// Tests of Logger, the capture sink and the default file sink.
#include "LogCapture.h"
#include "LogFileFixture.h"
#include "Logger.h"
#include "files/RegularFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using logtest::LogFileTest;

// Each call here uses a different level and kind of argument. The capture is built first, so the
// three calls reach it instead of the default sink.
TEST(Logger, FormatsArgumentsIntoOneRecordPerCall) {
  LogCapture capture;
  Logger log("ZELTest");
  log.info("%s=%d", "count", 5);
  log.warn("unsigned %u", 7u);
  // The percent sign arrives inside an argument, so it must come out unchanged. The same text
  // passed as the format would have its "% l" read as the start of a conversion.
  log.error("%s", "100% literal, not a format");

  const std::vector<LogRecord> records = capture.records();
  // An assertion that stops the test, because the lines below index three records.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].level, LogLevel::Info);
  EXPECT_EQ(records[0].source, "ZELTest");
  EXPECT_EQ(records[0].text, "count=5");
  EXPECT_EQ(records[1].level, LogLevel::Warning);
  EXPECT_EQ(records[1].text, "unsigned 7");
  EXPECT_EQ(records[2].level, LogLevel::Error);
  EXPECT_EQ(records[2].text, "100% literal, not a format");
}

// A text made by the logger and the one vsnprintf makes of the same format and arguments.
struct FormatCase {
  // Printed when the comparison fails, to tell which case it was.
  std::string name;
  std::string made;
  std::string expected;
};

// Declared apart from its definition because the format attribute may not follow the parameter
// list of a function definition. With it, the compiler checks the arguments of every case against
// the case's format.
FormatCase formatCase(const std::string& name, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Walks the arguments three times: once for the logger's text, once to measure the expected text
// and once to write it. Each walk needs a fresh va_list, since a list is used up by the function
// it was handed to.
FormatCase formatCase(const std::string& name, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  // Copied before formatText reads `args`; afterwards `args` could no longer be copied from its
  // start.
  va_copy(again, args);
  FormatCase result{name, Logger::formatText(format, args), std::string()};
  va_end(args);
  // With no buffer and size 0, vsnprintf writes nothing and returns the length without the
  // terminator: "%d" with 42 gives 2.
  const int length = std::vsnprintf(nullptr, 0, format, again);
  va_end(again);
  result.expected.resize(static_cast<std::size_t>(length));
  va_start(args, format);
  // The size passed counts the terminator, which lands on the string's own closing null. For "42"
  // it is 3; with 2, the last digit would be cut off.
  std::vsnprintf(&result.expected[0], result.expected.size() + 1, format, args);
  va_end(args);
  return result;
}

// Plain formats and plain conversions are made without vsnprintf: the text must still be the
// one it makes, at the integer limits, around the inline buffer's size, and for every other
// conversion (which goes through vsnprintf after all).
TEST(Logger, TextIsTheOneVsnprintfMakes) {
  // The first case has a line break and no conversion. formatText must keep the break, as it is
  // the file sink that turns breaks into spaces.
  std::vector<FormatCase> cases = {
      formatCase("plain, line break kept", "found storage pool\nnext"),
      formatCase("empty", "%s", ""),
      formatCase("int limits", "%d %i %d %d", INT_MIN, INT_MAX, 0, -7),
      formatCase("unsigned limits", "%u %u", 0u, UINT_MAX),
      formatCase("lengths", "%ld %lld %zd|%lu %llu %zu", LONG_MIN, LLONG_MIN,
                 static_cast<ssize_t>(-3), ULONG_MAX, ULLONG_MAX, SIZE_MAX),
      formatCase("strings and percent", "%s%d: 100%% of %s", "removing instances ", 3, ""),
      formatCase("argument is not a format", "%s|%%d", "50% %d %s"),
      formatCase("conversion only", "%d", 42),
      formatCase("flags and widths", "[%5d|%-4s|%05u|%+d|% d]", 42, "ab", 7u, 3, 4),
      formatCase("other conversions", "%x %c %.2f %hd %p %.3s", 255u, 'q', 2.5, 12,
                 static_cast<void*>(nullptr), "abcdef"),
  };
  // The sizes 510 to 513 move the end of the text across 512 one byte at a time, so that a length
  // or terminator counted wrongly by one shows up.
  for (const std::size_t size : {500u, 510u, 511u, 512u, 513u, 4000u}) {
    const std::string payload(size, 'p');
    cases.push_back(formatCase("payload " + std::to_string(size), "%s", payload.c_str()));
    // "-1" adds two characters after the payload, so a payload of 511 ends at 513: the text
    // crosses 512 inside the number instead of inside the string.
    cases.push_back(
        formatCase("payload and number " + std::to_string(size), "%s%d", payload.c_str(), -1));
    // The width makes "    1", five characters, so here the long payload is combined with a
    // conversion that is left to vsnprintf.
    cases.push_back(
        formatCase("payload and wide number " + std::to_string(size), "%s%5d", payload.c_str(), 1));
  }
  for (const FormatCase& c : cases) EXPECT_EQ(c.made, c.expected) << c.name;
}

TEST(Logger, LongTextIsNotTruncated) {
  LogCapture capture;
  const std::string longText(100000, 'x');
  // The brackets mark both ends: the text is 100002 characters long, and a missing "]" would show
  // that its end was cut.
  Logger("ZELTest").info("[%s]", longText.c_str());
  ASSERT_EQ(capture.records().size(), 1u);
  EXPECT_EQ(capture.records()[0].text, "[" + longText + "]");
}

TEST(Logger, AppendLogSourceExtendsOnlyThisLogger) {
  LogCapture capture;
  Logger base("ZELBaseServer");
  // The copy starts with the same shared source text as `base`, so an append made in place would
  // show up in `base` too.
  Logger worker(base);
  worker.appendLogSource("::Worker");
  EXPECT_EQ(worker.getLogSource(), "ZELBaseServer::Worker");
  EXPECT_EQ(base.getLogSource(), "ZELBaseServer");

  worker.info("tick");
  base.info("tock");
  const std::vector<LogRecord> records = capture.records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].source, "ZELBaseServer::Worker");
  EXPECT_EQ(records[1].source, "ZELBaseServer");
}

TEST(Logger, LoggersOfOneSourceStayApartWhenOneAppends) {
  // Loggers made apart with one source, and a copy: an append changes only the one it is made on.
  Logger first("ZELVeloraArray");
  Logger second("ZELVeloraArray");
  Logger copy(first);
  first.appendLogSource(":ZEL_VLDiskDrive");
  second.appendLogSource(":ZEL_VLDiskDrive");
  // Before this append both loggers have equal sources again, each reached by its own append. The
  // "#2" must still not reach `first`.
  second.appendLogSource("#2");
  EXPECT_EQ(first.getLogSource(), "ZELVeloraArray:ZEL_VLDiskDrive");
  EXPECT_EQ(second.getLogSource(), "ZELVeloraArray:ZEL_VLDiskDrive#2");
  EXPECT_EQ(copy.getLogSource(), "ZELVeloraArray");
  // Assignment replaces the whole source of `copy`, and what it held before leaves no trace.
  copy = second;
  EXPECT_EQ(copy.getLogSource(), "ZELVeloraArray:ZEL_VLDiskDrive#2");
  // getLogSource dereferences the shared pointer, so a default-made logger must hold an empty text
  // and not a null pointer.
  EXPECT_EQ(Logger().getLogSource(), "");
}

TEST(LogCapture, NestedCaptureRestoresThePreviousSink) {
  LogCapture outer;
  Logger log("ZELTest");
  {
    // Replaces `outer` as the process-wide sink until the block ends, when its destructor puts
    // `outer` back.
    LogCapture inner;
    log.warn("inner");
    EXPECT_EQ(inner.count(LogLevel::Warning, "inner"), 1u);
  }
  log.warn("outer");
  // Comparing the full list shows two things: the line logged in the block did not reach `outer`,
  // and the later one did.
  EXPECT_EQ(outer.texts(LogLevel::Warning), std::vector<std::string>{"outer"});
  EXPECT_EQ(outer.count(LogLevel::Info, "outer"), 0u);
  outer.clear();
  EXPECT_TRUE(outer.records().empty());
}

// No RequestScope is open here, so each line is in the file as soon as its call returns and can be
// read straight away.
TEST_F(LogFileTest, DefaultSinkAppendsIsoTimeLevelSourceAndText) {
  Logger log("ZELMPLite");
  log.warn("disk %s gone", "A1");
  log.error("multi\nline");

  const std::vector<std::string> got = lines();
  // The second text contains a line break, so a break written as it stands would give three lines
  // instead of two.
  ASSERT_EQ(got.size(), 2u);
  const std::regex warnLine(
      R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z WARN ZELMPLite: disk A1 gone$)");
  EXPECT_TRUE(std::regex_match(got[0], warnLine)) << got[0];
  EXPECT_NE(got[1].find(" ERROR ZELMPLite: multi line"), std::string::npos) << got[1];
}

// Every line break of a text becomes a space, whichever way the text was made and wherever
// the break is, so that each call is one line of the file.
TEST_F(LogFileTest, LineBreaksInATextBecomeSpaces) {
  Logger log("ZELTest");
  log.info("plain\rcarriage");
  log.info("\nfirst and last\n");
  // Each break character is replaced by one space of its own, so "\r\n" leaves two spaces.
  log.info("%s|%d", "made\r\nformatted", 1);
  // The width pads the line break to four spaces and the break, which then becomes the fifth space
  // in front of the bar.
  log.info("%5s|%s", "\n", "through\rprintf");
  const std::vector<std::string> expected = {"plain carriage", " first and last ",
                                             "made  formatted|1", "     |through printf"};
  const std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    // Skips the timestamp, which differs on every run. The rest is compared in full, including
    // spaces at either end.
    const std::string::size_type at = got[i].find(" INFO ZELTest: ");
    ASSERT_NE(at, std::string::npos) << got[i];
    EXPECT_EQ(got[i].substr(at + std::string(" INFO ZELTest: ").size()), expected[i]);
  }
}

// A log file that is not a regular file, or is already above the size limit, never blocks
// or takes the records: one line on standard error says so and the records go there.
TEST(LogFileRefused, FallsBackToStandardErrorWithOneLine) {
  // A writable array, because mkdtemp puts the chosen name over the X characters in place.
  char pattern[] = "/tmp/zel_logger_refused_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  const std::string fifo = dir + "/fifo";
  const std::string oversized = dir + "/oversized";
  // Nothing reads this FIFO, so a plain blocking open for writing would wait forever and hang the
  // test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int fd = open(oversized.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  // Extends the file to one byte above the limit without writing any data.
  ASSERT_EQ(ftruncate(fd, files::kMaxFileBytes + 1), 0);
  close(fd);
  struct Case {
    std::string path;
    // A part of the notice that tells why this path was refused.
    const char* reason;
  };
  const std::vector<Case> cases = {{fifo, "is a FIFO"},
                                   {"/dev/zero", "is a character device"},
                                   {dir, "is a directory"},
                                   {oversized, "more than the limit"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    setenv("ZEL_LOG_FILE", c.path.c_str(), 1);
    // Starts before the first log call, so that the notice is captured along with the lines.
    testing::internal::CaptureStderr();
    Logger log("ZELTest");
    log.warn("first");
    log.warn("second");
    const std::string err = testing::internal::GetCapturedStderr();
    // Reset before the assertions, since one that fails leaves the test at once and would pass the
    // variable on to later tests.
    unsetenv("ZEL_LOG_FILE");
    const std::string notice = "log file not used, logging to standard error: " + c.path;
    const std::string::size_type at = err.find(notice);
    ASSERT_NE(at, std::string::npos) << err;
    // Searching again from one past the first hit finds only a second notice. Two lines were
    // logged, so a notice per line would be caught here.
    EXPECT_EQ(err.find(notice, at + 1), std::string::npos) << "said more than once: " << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    EXPECT_NE(err.find("WARN ZELTest: first"), std::string::npos) << err;
    EXPECT_NE(err.find("WARN ZELTest: second"), std::string::npos) << err;
  }
  struct stat info;
  ASSERT_EQ(stat(oversized.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, files::kMaxFileBytes + 1) << "the oversized log file was appended to";
  std::system(("rm -rf '" + dir + "'").c_str());
}

TEST_F(LogFileTest, ConcurrentCallsWriteWholeLines) {
  constexpr int kThreads = 8;
  constexpr int kLines = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // `t` is captured by value, because the loop changes it while the threads are running.
    threads.emplace_back([t] {
      Logger log("T" + std::to_string(t));
      // Each thread repeats its own letter, "a" for thread 0 and "c" for thread 2, so a piece of
      // another thread's line inside this one is visible.
      const std::string payload(300, static_cast<char>('a' + t));
      for (int i = 0; i < kLines; ++i) log.info("%d %s", i, payload.c_str());
    });
  }
  for (std::thread& thread : threads) thread.join();

  const std::vector<std::string> got = lines();
  // 8 threads with 200 lines each make 1600.
  ASSERT_EQ(got.size(), static_cast<std::size_t>(kThreads * kLines));
  // One digit is enough for the thread number as long as kThreads is at most 10.
  const std::regex prefix(R"(^\S+ INFO T(\d): (\d+) )");
  std::set<std::string> seen;
  for (const std::string& text : got) {
    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, prefix)) << text;
    const char expected = static_cast<char>('a' + std::stoi(match[1].str()));
    EXPECT_EQ(match.suffix().str(), std::string(300, expected)) << text;
    seen.insert(match[1].str() + "/" + match[2].str());
  }
  // The set drops repeated thread and line numbers. Together with the line count above, 1600
  // distinct pairs mean that no line was lost and none written twice.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kThreads * kLines));
}

TEST(LogCaptureConcurrency, RecordsEveryCallFromManyThreads) {
  LogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      Logger log("ZELTest");
      for (int i = 0; i < 500; ++i) log.info("line %d", i);
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(capture.records().size(), 2000u);
  // Of the numbers 0 to 499 only 499 itself contains "499", so each of the four threads adds
  // exactly one match.
  EXPECT_EQ(capture.count(LogLevel::Info, "line 499"), 4u);
}

}  // namespace
