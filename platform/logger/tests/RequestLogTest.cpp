// Tests of the default sink within requests: lines held until the request ends, written
// out whole and in order, at the bound, on an error line, at exit; the log file followed
// from one request to the next.
#include "LogFileFixture.h"
#include "LogSink.h"
#include "Logger.h"
#include "RequestScope.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using logtest::LogFileTest;

// Group 1 is the level and group 2 the text. The source is fixed, so tests that read lines through
// textsOf must log as "ZELTest".
const std::regex kWholeLine(
    R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z (INFO|WARN|ERROR) ZELTest: (.*)$)");

// The texts of `lines`, each of which must be one whole line of the default sink.
std::vector<std::string> textsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> texts;
  for (const std::string& line : lines) {
    std::smatch match;
    // A check that does not stop the test, since the fatal kind can only be used in functions
    // returning void.
    EXPECT_TRUE(std::regex_match(line, match, kWholeLine)) << line;
    // A line that does not match leaves `match` empty. The raw line is then kept, so the result
    // still has one entry per line and a failed comparison shows it.
    texts.push_back(match.size() > 2 ? match[2].str() : line);
  }
  return texts;
}

struct HoldCase {
  const char* name;
  // Whether the test opens a RequestScope around the call of `log`.
  bool inRequest;
  // Logs inside the request (or with none open).
  std::function<void(const Logger&)> log;
  // The texts in the file before the request ends, then after it.
  std::vector<std::string> before;
  // The whole content of the file, so the texts of `before` are repeated here.
  std::vector<std::string> after;
};

TEST_F(LogFileTest, RequestLinesAppearAtItsEndInOrder) {
  const std::vector<HoldCase> cases = {
      {"no request: at once",
       false,
       [](const Logger& log) {
         log.info("a");
         log.warn("b");
       },
       {"a", "b"},
       {"a", "b"}},
      {"request: at its end",
       true,
       [](const Logger& log) {
         log.info("a");
         log.warn("b\nc");
       },
       {},
       {"a", "b c"}},
      {"nested request: at the outermost end",
       true,
       [](const Logger& log) {
         log.info("a");
         {
           // Not the outermost scope, so its destructor returns without flushing and "b" stays
           // held along with "a".
           const RequestScope inner;
           log.info("b");
         }
         log.info("c");
       },
       {},
       {"a", "b", "c"}},
      {"error line: what is held so far at once",
       true,
       [](const Logger& log) {
         log.info("a");
         // Writes out the held "a" and then itself, which keeps the order. The "c" after it is
         // held again until the request ends.
         log.error("b");
         log.info("c");
       },
       {"a", "b"},
       {"a", "b", "c"}},
  };
  for (const HoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the file between cases while keeping its name, so ZEL_LOG_FILE stays valid.
    ASSERT_EQ(truncate(_path.c_str(), 0), 0);
    std::vector<std::string> before;
    {
      // The optional opens a scope only for the cases that ask for one. Leaving the block destroys
      // it, which ends the request.
      std::optional<RequestScope> request;
      if (c.inRequest) request.emplace();
      c.log(Logger("ZELTest"));
      // Must be read inside the block, while the request is still open.
      before = textsOf(lines());
    }
    EXPECT_EQ(before, c.before);
    EXPECT_EQ(textsOf(lines()), c.after);
  }
}

// The text of the `index`th line of the bound test.
std::string numbered(int index, const std::string& payload) {
  char number[16];
  // Four digits and a space for every index up to 9999, so all lines of the test have equal length
  // and their bytes can be counted by multiplying.
  std::snprintf(number, sizeof number, "%04d ", index);
  return number + payload;
}

TEST_F(LogFileTest, RequestPastTheBoundIsWrittenBeforeItEnds) {
  const Logger log("ZELTest");
  const std::string payload(100, 'p');
  // The sample timestamp only supplies its length. The prefix is 39 bytes, the text 105 and the
  // line break 1, so a line takes 145 bytes.
  const std::size_t lineBytes = std::string("2024-05-01T12:34:56.789Z INFO ZELTest: ").size() +
                                numbered(0, payload).size() + 1;
  // Ends the loop if the sink never writes. 4000 lines are about 580000 bytes, far beyond the
  // 65536 of the bound.
  constexpr int kMostLines = 4000;
  int logged = 0;
  {
    const RequestScope request;
    // Reads the file after every call, so the loop stops at the very line that made the sink
    // write.
    while (lines().empty() && logged < kMostLines) {
      log.info("%s", numbered(logged++, payload).c_str());
    }
    const std::size_t loggedBytes = logged * lineBytes;
    ASSERT_FALSE(lines().empty()) << "nothing written after " << loggedBytes << " bytes";
    EXPECT_GE(loggedBytes, kLogBufferBytes) << "written before the buffer was full";
    // Together with the check above this leaves room for one line count only: 451 lines are 65395
    // bytes, still below the bound, and 452 are 65540.
    EXPECT_LT(loggedBytes, kLogBufferBytes + lineBytes) << "held past the bound";
    // The line that passed the bound is written with the others; nothing is kept back.
    EXPECT_EQ(textsOf(lines()).size(), static_cast<std::size_t>(logged));
    // The buffer is empty again after the write, so this short line has to wait for the end of the
    // request.
    log.info("tail");
    EXPECT_EQ(lines().size(), static_cast<std::size_t>(logged)) << "the tail was not held";
  }
  const std::vector<std::string> texts = textsOf(lines());
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(logged) + 1);
  for (int i = 0; i < logged; ++i) EXPECT_EQ(texts[i], numbered(i, payload));
  EXPECT_EQ(texts.back(), "tail");
}

TEST_F(LogFileTest, ConcurrentRequestsWriteWholeLinesInOrder) {
  constexpr int kThreads = 6;
  constexpr int kRequests = 40;
  constexpr int kLinesPerRequest = 10;
  constexpr std::size_t kPayloadBytes = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      const Logger log("ZELTest");
      const std::string payload(kPayloadBytes, static_cast<char>('a' + t));
      for (int r = 0; r < kRequests; ++r) {
        const RequestScope request;
        for (int i = 0; i < kLinesPerRequest; ++i) {
          log.info("T%d %d %s", t, r * kLinesPerRequest + i, payload.c_str());
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();

  const std::vector<std::string> texts = textsOf(lines());
  ASSERT_EQ(texts.size(), static_cast<std::size_t>(kThreads * kRequests * kLinesPerRequest));
  const std::regex text(R"(^T(\d) (\d+) (.*)$)");
  // The number expected next from each thread. Lines of different threads may come in any order;
  // only those of one thread must count up without a gap.
  std::vector<int> next(kThreads, 0);
  for (const std::string& line : texts) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(line, match, text)) << line;
    const int t = std::stoi(match[1].str());
    ASSERT_LT(t, kThreads) << line;
    EXPECT_EQ(std::stoi(match[2].str()), next[t]++) << "out of order: " << line;
    EXPECT_EQ(match[3].str(), std::string(kPayloadBytes, static_cast<char>('a' + t))) << line;
  }
}

TEST_F(LogFileTest, NextRequestFollowsAChangedLogFile) {
  const std::string other = logtest::freshFile("zel_logger_other");
  ASSERT_FALSE(other.empty());
  const Logger log("ZELTest");
  {
    const RequestScope request;
    log.info("one");
  }
  // Changed between two requests, when no lines are held, so "one" is already in the first file.
  setenv("ZEL_LOG_FILE", other.c_str(), 1);
  {
    const RequestScope request;
    log.info("two");
  }
  unsetenv("ZEL_LOG_FILE");
  // Must start before the request closes, because "three" is held and reaches standard error only
  // then.
  testing::internal::CaptureStderr();
  {
    const RequestScope request;
    log.info("three");
  }
  const std::string err = testing::internal::GetCapturedStderr();
  setenv("ZEL_LOG_FILE", _path.c_str(), 1);
  {
    const RequestScope request;
    log.info("four");
  }
  // "four" follows "one", so going back to the first file adds to it and does not empty it.
  EXPECT_EQ(textsOf(lines()), (std::vector<std::string>{"one", "four"}));
  EXPECT_EQ(textsOf(logtest::linesOf(other)), std::vector<std::string>{"two"});
  EXPECT_NE(err.find("INFO ZELTest: three"), std::string::npos) << err;
  std::remove(other.c_str());
}

// The moment a line of the sink names, in milliseconds since the epoch.
long long stampMillis(const std::string& line) {
  std::tm utc{};
  int millis = 0;
  // All seven fields must be read. Otherwise -1 is returned, which is below every real time and
  // fails the caller's lower limit.
  if (std::sscanf(line.c_str(), "%d-%d-%dT%d:%d:%d.%dZ", &utc.tm_year, &utc.tm_mon, &utc.tm_mday,
                  &utc.tm_hour, &utc.tm_min, &utc.tm_sec, &millis) != 7) {
    return -1;
  }
  // std::tm counts years from 1900 and months from 0, so 2024-05 becomes 124 and 4.
  utc.tm_year -= 1900;
  utc.tm_mon -= 1;
  // timegm takes the fields as UTC, as the "Z" of the stamp says; mktime would shift them by the
  // local time zone.
  return static_cast<long long>(timegm(&utc)) * 1000 + millis;
}

long long nowMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The text of the second is kept between lines: it must still change with the second.
TEST_F(LogFileTest, TimestampsFollowTheClockAcrossSeconds) {
  constexpr int kLines = 4;
  // Four lines with three pauses between them span at least 1050 ms, so a second boundary falls
  // between the first and the last.
  constexpr std::chrono::milliseconds kPause(350);
  const Logger log("ZELTest");
  std::vector<long long> earliest;
  std::vector<long long> latest;
  {
    // One request holds all four lines until after the last pause. A stamp taken when the lines
    // are written, not when they are logged, would exceed its `latest`.
    const RequestScope request;
    for (int i = 0; i < kLines; ++i) {
      earliest.push_back(nowMillis());
      log.info("line %d", i);
      latest.push_back(nowMillis());
      std::this_thread::sleep_for(kPause);
    }
  }
  const std::vector<std::string> got = lines();
  ASSERT_EQ(got.size(), static_cast<std::size_t>(kLines));
  ASSERT_GT(latest.back() / 1000, earliest.front() / 1000) << "no second boundary crossed";
  for (int i = 0; i < kLines; ++i) {
    const long long stamp = stampMillis(got[i]);
    EXPECT_GE(stamp, earliest[i]) << got[i];
    EXPECT_LE(stamp, latest[i]) << got[i];
  }
}

// A process that ends with std::exit inside a request (its scope never closes) still has
// its held lines written, by the sink's destruction at exit.
TEST_F(LogFileTest, LinesHeldAtExitAreWritten) {
  // The child inherits any unwritten stdio output and would write it a second time in std::exit,
  // so the buffers are emptied before the fork.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const RequestScope request;
    const Logger log("ZELTest");
    log.info("held");
    log.warn("until exit");
    // std::exit destroys static objects but does not unwind the stack, so the destructor of
    // `request` never runs. It also keeps the child from going on with the remaining tests.
    std::exit(0);
  }
  int status = 0;
  // The lines are written while the child exits, so the file may be read only after the wait.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(textsOf(lines()), (std::vector<std::string>{"held", "until exit"}));
}

}  // namespace
