// The cimhost program, run as a subprocess against the test provider.
#include "Cimhost.h"
#include "JsonFormat.h"
#include "TestDefinitions.h"
#include "files/RefusedFiles.h"

#include <hw/HardwareDescription.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace cimom::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Json = nlohmann::json;

// The exit code stays -1 unless the run ended in a normal exit.
struct Outcome {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Makes one shell word of any text. Inside single quotes the shell leaves everything alone but the
// quote itself, so a quote closes the string, adds an escaped quote and opens it again: it's
// becomes 'it'\''s'.
std::string shellQuote(const std::string& word) {
  std::string out = "'";
  for (char c : word) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// Reads a whole file. One that cannot be opened gives an empty string, not an error.
std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Owns a file in /tmp from construction to destruction. It cannot be copied, because two owners
// would remove the same path.
class TempFile {
 public:
  explicit TempFile(const std::string& contents = "") {
    // Must be a writable array: mkstemp replaces the six X characters in place with the name it
    // chose.
    char name[] = "/tmp/cimhost_test_XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    _path = name;
    // The unnamed stream is closed at the end of this statement, so a process started afterwards
    // finds the contents complete.
    std::ofstream(_path) << contents;
  }
  ~TempFile() { std::remove(_path.c_str()); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const std::string& path() const { return _path; }

 private:
  std::string _path;
};

// Runs cimhost with `args` (and `env` assignments, `input` on stdin).
Outcome runRaw(const std::vector<std::string>& args, const std::string& input = "",
               const std::string& env = "") {
  // These three files stand in for standard input, output and error. They are removed on return,
  // after their contents have been copied into the outcome.
  TempFile in(input), out, err;
  // The assignments go in front of the command unquoted, since the shell must see them as
  // assignments. A caller has to quote the values itself.
  std::string cmd = env + " " + shellQuote(CIMHOST_EXE);
  for (const auto& a : args) cmd += " " + shellQuote(a);
  cmd += " <" + in.path() + " >" + out.path() + " 2>" + err.path();
  // Waits for the command to finish, so both output files are complete when they are read.
  const int status = std::system(cmd.c_str());
  Outcome o;
  // The status is in the form that wait gives, not the bare exit code, so the code has to be
  // extracted first.
  o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  o.out = slurp(out.path());
  o.err = slurp(err.path());
  return o;
}

// Runs cimhost on the test registration and provider.
Outcome run(std::vector<std::string> args, const std::string& input = "") {
  // These options must stand before the command, so they are inserted at the front. The parameter
  // is taken by value for that reason.
  args.insert(args.begin(), {"--registration", TEST_REGISTRATION, "--libdir", TEST_PROVIDER_DIR});
  return runRaw(args, input);
}

const char kAlpha[] = "root/test:TST_Widget.Name=\"alpha\"";
// The two ends of the association are paths inside quoted key values, so their own quotes carry
// backslashes. The raw literal shows the text just as cimhost prints it.
const char kLink[] =
    R"(root/test:TST_WidgetLink.Left="root/test:TST_Widget.Name=\"alpha\"",Right="root/test:TST_Widget.Name=\"beta\"")";

// The full text expected for the alpha widget, down to the last newline. Tests compare with it
// exactly, so a change in the provider's data or in the MOF layout must be made here too.
const char kAlphaMof[] =
    "instance of TST_Widget\n"
    "{\n"
    "    Name = \"alpha\";\n"
    "    Size = 7;\n"
    "    Enabled = true;\n"
    "    Tags = {\"red\", \"small\"};\n"
    "    Created = \"20240102030405.000000+000\";\n"
    "    Description = NULL;\n"
    "};\n";

TEST(Cimhost, HelpDocumentsEverything) {
  // Started without a registration or a provider directory: help must work before either is set
  // up.
  const Outcome o = runRaw({"--help"});
  EXPECT_EQ(o.exitCode, 0);
  for (const char* word : {"ein NS:CLASS",
                           "ei NS:CLASS",
                           "gi PATH",
                           "ain PATH",
                           "ai PATH",
                           "rin PATH",
                           "ri PATH",
                           "--assoc-class",
                           "--result-class",
                           "--role",
                           "--result-role",
                           "cm PATH METHOD",
                           "mi PATH",
                           "work [N]",
                           "run [--seconds S]",
                           "script FILE|-",
                           "indications",
                           "subscribe",
                           "--registration",
                           "--libdir",
                           "--format mof|json",
                           "CIMHOST_REGISTRATION",
                           "CIMHOST_LIBDIR",
                           "provider:",
                           "location:",
                           "type:",
                           "namespace:",
                           "autostart: true",
                           "datetime",
                           "WorkerPollIntervalStagger",
                           "--hardware FILE",
                           "hardware FILE",
                           "hardware --sample",
                           "ZEL_HARDWARE_DESCRIPTION",
                           "softwareIdentities",
                           "--schema FILE",
                           "schema:    FILE",
                           "Class definitions",
                           "schema check: ...",
                           "#pragma include",
                           "Exit status"}) {
    EXPECT_THAT(o.out, HasSubstr(word));
  }
  // The function linked into this test and the program must give the same text, so nothing may be
  // printed before or after it.
  EXPECT_EQ(o.out, Cimhost::helpText());
}

// A command line and a part of the error text it must produce. The words come after the
// registration options that run adds.
struct UsageCase {
  std::vector<std::string> args;
  const char* message;
};

class Usage : public ::testing::TestWithParam<UsageCase> {};

// A wrong command line exits with 2, while a request that fails exits with 1. The hint to --help
// goes with the former, and standard output stays empty so that a caller never takes a message for
// an answer.
TEST_P(Usage, ExitsWithTwo) {
  const Outcome o = run(GetParam().args);
  EXPECT_EQ(o.exitCode, 2) << o.err;
  EXPECT_THAT(o.err, HasSubstr(GetParam().message));
  EXPECT_THAT(o.err, HasSubstr("Try 'cimhost --help'."));
  EXPECT_EQ(o.out, "");
}

// The first case adds no words, so cimhost gets options but no command. Among the path cases, one
// lacks the namespace before the class and another lacks the quotes around the key value.
INSTANTIATE_TEST_SUITE_P(
    Errors, Usage,
    ::testing::Values(
        UsageCase{{}, "no command given"},
        UsageCase{{"frobnicate"}, "unknown command 'frobnicate'"},
        UsageCase{{"--verbose", "ein", "root/test:TST_Widget"}, "unknown option --verbose"},
        UsageCase{{"--format", "xml", "ein", "root/test:TST_Widget"},
                  "--format must be mof or json"},
        UsageCase{{"ein"}, "usage: ein NS:CLASS"},
        UsageCase{{"gi", "TST_Widget.Name=\"a\""}, "expected NAMESPACE:CLASS"},
        UsageCase{{"gi", "root/test:TST_Widget.Name=a"}, "needs a quoted string"},
        UsageCase{{"cm", kAlpha}, "usage: cm PATH METHOD"},
        UsageCase{{"cm", kAlpha, "Echo", "X=int:1"}, "unknown type 'int'"},
        UsageCase{{"mi", kAlpha}, "usage: mi PATH NAME=TYPE:VALUE"},
        UsageCase{{"work", "0"}, "N must be a positive whole number"},
        UsageCase{{"run", "--seconds", "soon"}, "--seconds must be a positive number"},
        UsageCase{{"ain", kAlpha, "--depth", "2"}, "unknown option --depth"},
        UsageCase{{"rin", kAlpha, "--result-role", "Right"}, "rin takes no --result-role"},
        UsageCase{{"--libdir"}, "--libdir needs a value"},
        UsageCase{{"--hardware"}, "--hardware needs a value"},
        UsageCase{{"hardware", "a.json", "b.json"}, "usage: hardware [FILE|--sample]"},
        UsageCase{{"hardware", "--embedded"}, "unknown option --embedded for hardware"}));

TEST(Cimhost, EnumeratesInMof) {
  const Outcome names = run({"ein", "root/test:TST_Widget"});
  EXPECT_EQ(names.exitCode, 0) << names.err;
  EXPECT_EQ(names.out, "root/test:TST_Widget.Name=\"alpha\"\nroot/test:TST_Widget.Name=\"beta\"\n");
  EXPECT_EQ(names.err, "");

  const Outcome instances = run({"ei", "root/test:TST_Widget"});
  EXPECT_EQ(instances.exitCode, 0);
  // The expected text of alpha already ends in a newline, so the one added here is the blank line
  // between two instances.
  EXPECT_THAT(instances.out, StartsWith(std::string(kAlphaMof) + "\ninstance of TST_Widget\n"));
  // The value holds real quotes and a real newline. MOF output must print them as escapes, so that
  // the value stays on one line.
  EXPECT_THAT(instances.out, HasSubstr("    Description = \"second \\\"quoted\\\" widget\\n\";\n"));

  const Outcome one = run({"gi", kAlpha});
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_EQ(one.out, kAlphaMof);
}

TEST(Cimhost, FailedRequestPrintsItsStatus) {
  // No widget has this name. The provider's status goes to standard error with its number, its
  // name and its message.
  const Outcome o = run({"gi", "root/test:TST_Widget.Name=\"gamma\""});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "error: CMPI status 6 (CMPI_RC_ERR_NOT_FOUND): no TST_Widget named gamma\n");

  // The message begins with "schema check", so the refusal comes from comparing the call with the
  // class definitions.
  const Outcome method = run({"cm", kAlpha, "Nope"});
  EXPECT_EQ(method.exitCode, 1);
  EXPECT_EQ(method.err,
            "error: CMPI status 17 (CMPI_RC_ERR_METHOD_NOT_FOUND): schema check: method "
            "TST_Widget.Nope is not declared\n");
}

TEST(Cimhost, AssociationsRoundTripTheirPaths) {
  const Outcome refs = run({"rin", kAlpha, "--assoc-class", "TST_WidgetLink"});
  ASSERT_EQ(refs.exitCode, 0) << refs.err;
  EXPECT_EQ(refs.out, std::string(kLink) + "\n");

  // Beta is the Right end of the link. Asking from beta in that role must therefore lead back to
  // alpha, the Left end.
  const Outcome back = run({"ain", "root/test:TST_Widget.Name=\"beta\"", "--role", "Right"});
  EXPECT_EQ(back.out, std::string(kAlpha) + "\n");

  // With no filter the helper appears as well, which shows that the role in the request before had
  // an effect.
  const Outcome all = run({"ain", kAlpha});
  EXPECT_EQ(all.out, "root/test:TST_Widget.Name=\"beta\"\nroot/test:TST_Helper.Name=\"helper\"\n");
  // The option is written here with an equals sign and in the next request as a separate word;
  // both forms must work.
  const Outcome filtered = run({"ai", kAlpha, "--result-class=TST_Helper"});
  EXPECT_EQ(filtered.out, "instance of TST_Helper\n{\n    Name = \"helper\";\n};\n");
  const Outcome references = run({"ri", kAlpha, "--result-class", "TST_WidgetLink"});
  // A reference prints as a quoted path, so the quotes inside that path are escaped once more.
  EXPECT_THAT(references.out,
              HasSubstr("    Left = \"root/test:TST_Widget.Name=\\\"alpha\\\"\";\n"
                        "    Right = \"root/test:TST_Widget.Name=\\\"beta\\\"\";\n"));
}

TEST(Cimhost, InvokesMethodsWithTypedArguments) {
  // Echo gives its in-arguments back as out-arguments and returns their number, so the fourteen
  // arguments here give ReturnValue = 14. The real values 0.5 and 2.25 have exact binary forms and
  // so print without rounding.
  const Outcome o =
      run({"cm", kAlpha, "Echo", "S=string:two words", "B=boolean:true", "U8=uint8:8",
           "U16=uint16:16", "U32=uint32:32", "U64=uint64:64", "S8=sint8:-8", "S16=sint16:-16",
           "S32=sint32:-32", "S64=sint64:-64", "F=real32:0.5", "D=real64:2.25",
           "T=datetime:20250101000000.000000+000", "R=ref:root/test:TST_Widget.Name=\"beta\""});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.out,
            "uint32 ReturnValue = 14;\n"
            "string S = \"two words\";\n"
            "boolean B = true;\n"
            "uint8 U8 = 8;\n"
            "uint16 U16 = 16;\n"
            "uint32 U32 = 32;\n"
            "uint64 U64 = 64;\n"
            "sint8 S8 = -8;\n"
            "sint16 S16 = -16;\n"
            "sint32 S32 = -32;\n"
            "sint64 S64 = -64;\n"
            "real32 F = 0.5;\n"
            "real64 D = 2.25;\n"
            "datetime T = \"20250101000000.000000+000\";\n"
            "ref R = \"root/test:TST_Widget.Name=\\\"beta\\\"\";\n");
}

TEST(Cimhost, PrintsJson) {
  const Outcome names = run({"--format", "json", "ein", "root/test:TST_Widget"});
  ASSERT_EQ(names.exitCode, 0);
  const Json paths = Json::parse(names.out);
  ASSERT_EQ(paths.size(), 2u);
  // Parsed documents are compared instead of text, so key order and white space do not matter.
  EXPECT_EQ(paths[0], Json::parse(R"({"namespace": "root/test", "classname": "TST_Widget",
                                      "keys": {"Name": {"type": "string", "value": "alpha"}}})"));

  const Json alpha = Json::parse(run({"--format=json", "gi", kAlpha}).out);
  EXPECT_EQ(alpha["classname"], "TST_Widget");
  EXPECT_EQ(alpha["properties"]["Size"], Json::parse(R"({"type": "uint16", "value": 7})"));
  EXPECT_EQ(alpha["properties"]["Tags"],
            Json::parse(R"({"type": "string[]", "value": ["red", "small"]})"));
  // A null value keeps its declared type, so a reader can tell a null string from a null of
  // another type.
  EXPECT_EQ(alpha["properties"]["Description"],
            Json::parse(R"({"type": "string", "value": null})"));
  EXPECT_EQ(alpha["properties"]["Created"]["type"], "datetime");

  const Json refs =
      Json::parse(run({"--format", "json", "rin", kAlpha, "--assoc-class", "TST_WidgetLink"}).out);
  // In JSON a reference is a nested path object, not a quoted string as in MOF, so its keys can be
  // reached directly.
  EXPECT_EQ(refs[0]["keys"]["Left"]["type"], "ref");
  EXPECT_EQ(refs[0]["keys"]["Left"]["value"]["keys"]["Name"]["value"], "alpha");

  // This is 2^64 - 1, the largest uint64. It would come back changed if it passed through a signed
  // integer or a double on the way.
  const Json method = Json::parse(
      run({"--format", "json", "cm", kAlpha, "Echo", "U64=uint64:18446744073709551615"}).out);
  EXPECT_EQ(method["returnValue"], Json::parse(R"({"type": "uint32", "value": 1})"));
  EXPECT_EQ(method["outArgs"]["U64"]["value"].get<unsigned long long>(), 18446744073709551615ull);

  // The JSON format applies to answers. A failure is still reported as text on standard error, and
  // standard output stays empty instead of holding half a document.
  const Outcome failed = run({"--format", "json", "gi", "root/test:TST_Widget.Name=\"gamma\""});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_EQ(failed.out, "");
  EXPECT_THAT(failed.err, HasSubstr("CMPI status 6"));
}

// Bytes that are not UTF-8 in a value are written as \xHH in valid JSON; cimhost never
// aborts on them.
TEST(Cimhost, JsonWritesBytesThatAreNotUtf8Escaped) {
  // The printed text is checked twice for each case: straight from validUtf8, and through the
  // program after its JSON has been parsed.
  struct Case {
    const char* name;
    std::string text;
    std::string printed;
  };
  // Good sequences of two, three and four bytes pass unchanged. In a bad one each byte is escaped
  // on its own: C0 AF is a two-byte form of a slash, ED A0 80 would be U+D800, F4 90 80 80 would
  // be U+110000, and E2 82 lacks its third byte. The literal with the lone continuation is split
  // because the compiler would read the b as another hex digit.
  const std::vector<Case> cases = {
      {"plain", "host", "host"},
      {"well-formed", "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80",
       "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80"},
      {"stray byte", "host\xFF", "host\\xFF"},
      {"lone continuation",
       "a\x80"
       "b",
       "a\\x80b"},
      {"overlong", "\xC0\xAF", "\\xC0\\xAF"},
      {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
      {"cut short", "ab\xE2\x82", "ab\\xE2\\x82"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cimom::validUtf8(c.text), c.printed);
    const Outcome o = run({"--format", "json", "cm", kAlpha, "Echo", "S=string:" + c.text});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(Json::parse(o.out)["outArgs"]["S"]["value"], c.printed);
  }
  // Object keys need the same treatment as values. The backslash is doubled here because this is
  // the JSON text itself, not the parsed string.
  EXPECT_EQ(cimom::dumpJson(cimom::Json{{"k\xFF", {"v\xFE"}}}), R"({"k\\xFF":["v\\xFE"]})");
}

// A key value with an embedded NUL is refused, not cut to "alpha" and matched.
TEST(Cimhost, KeyValueWithANulIsRefused) {
  // The raw literal passes a backslash, x and two zeros as plain characters. A real NUL byte could
  // not be part of a command-line argument.
  const Outcome o = run({"gi", R"(root/test:TST_Widget.Name="alpha\x00x")"});
  EXPECT_NE(o.exitCode, 0);
  EXPECT_EQ(o.out, "");
  EXPECT_THAT(o.err, HasSubstr("a string cannot hold a NUL character"));
}

// cimhost run as a child with pipes on its standard input and output, so that a test can
// wait for a point in its output and signal it there.
class Child {
 public:
  // Starts cimhost with its input and output on pipes and its errors in a file. When a pipe or the
  // fork fails, _pid stays at -1, so callers must check started() first.
  explicit Child(const std::vector<std::string>& args) {
    int in[2];
    int out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    _pid = ::fork();
    // In the child, the pipe ends become its standard streams. It then closes its copies of the
    // parent's ends: a child that held the write end of its own input would never see that input
    // end.
    if (_pid == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      ::freopen(_err.path().c_str(), "w", stderr);
      ::close(in[1]);
      ::close(out[0]);
      // These strings own the characters that argv points to, so they must stay alive until execv
      // has been called.
      std::vector<std::string> words = {CIMHOST_EXE, "--registration", TEST_REGISTRATION,
                                        "--libdir", TEST_PROVIDER_DIR};
      words.insert(words.end(), args.begin(), args.end());
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      // execv finds the end of the list by this null pointer. It returns only on failure, and then
      // _exit leaves at once, without running the exit handlers that the fork copied from the test
      // program.
      argv.push_back(nullptr);
      ::execv(CIMHOST_EXE, argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // The parent has given up its copies of the child's ends. If it kept the write end of the
    // output, reading would not reach the end after the child had exited.
    _in = in[1];
    _out = out[0];
  }
  // Ends a child that is still running, so a failed assertion leaves no process behind. The pid is
  // used only if it is positive and not yet waited for: kill with -1 would signal every process
  // the user may signal, and a reaped pid may belong to another process by now.
  ~Child() {
    if (_in >= 0) ::close(_in);
    if (_out >= 0) ::close(_out);
    if (_pid > 0 && !_reaped) {
      ::kill(_pid, SIGKILL);
      ::waitpid(_pid, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return _pid > 0; }
  // A short or failed write is not reported. The negation counts as a use of the result, where GCC
  // would still warn about a plain cast to void.
  void write(const std::string& text) { (void)!::write(_in, text.data(), text.size()); }
  void signal(int signalNumber) { ::kill(_pid, signalNumber); }

  // Reads the output until it holds `text`; false after `kWaitMillis`.
  bool waitFor(const std::string& text) {
    // The output is gathered in one string and searched afresh each round, so text split over two
    // reads is found. The limit counts rounds, 10000 / 20 = 500, and a round that returns early
    // with data counts as a full 20 ms. The end of the output also gives false.
    for (int waited = 0; _output.find(text) == std::string::npos; waited += kPollMillis) {
      if (waited >= kWaitMillis || !readSome()) return false;
    }
    return true;
  }

  // The exit code, reading the rest of the output; -1 when it does not end in time.
  int exitCode() {
    // The output is read to its end before the wait, because a child blocked on a full pipe could
    // not exit.
    while (readSome()) {
    }
    for (int waited = 0; waited < kWaitMillis; waited += kPollMillis) {
      int status = 0;
      // With WNOHANG the call returns 0 while the child still runs, and the loop then sleeps for
      // one interval and asks again.
      if (::waitpid(_pid, &status, WNOHANG) == _pid) {
        // From here on the pid is no longer ours, and the destructor must not signal it.
        _reaped = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      ::usleep(kPollMillis * 1000);
    }
    return -1;
  }

  const std::string& output() const { return _output; }
  // Errors go to a file, not to a pipe, so nobody has to drain them while the child runs. The text
  // is complete once the child has exited.
  std::string errors() const { return slurp(_err.path()); }

 private:
  static constexpr int kPollMillis = 20;
  static constexpr int kWaitMillis = 10000;

  // Reads what is there within one poll interval; false at the end of the output.
  bool readSome() {
    pollfd ready{_out, POLLIN, 0};
    // Neither a timeout nor an interrupted poll is the end of the output, so both count as nothing
    // yet and the caller's loop goes on.
    if (::poll(&ready, 1, kPollMillis) <= 0) return true;
    char buffer[4096];
    const ssize_t got = ::read(_out, buffer, sizeof buffer);
    // Zero means that every write end is closed. A read error is treated the same way, since
    // nothing more can be had.
    if (got <= 0) return false;
    _output.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  // Members are destroyed after the destructor's body has run, so the child is already gone when
  // its error file is removed.
  TempFile _err;
  pid_t _pid = -1;
  int _in = -1;
  int _out = -1;
  bool _reaped = false;
  std::string _output;
};

// SIGINT and SIGTERM stop a script before its next command, whether it waits for its next
// line or is inside a long command, and the script exits 1 saying why.
TEST(Cimhost, ScriptStopsOnASignalBeforeItsNextCommand) {
  // The run command gives the signal a long command to arrive in, and the gi after it is what the
  // script still has left to do.
  TempFile runThenGet(std::string("run\ngi ") + kAlpha + "\n");
  struct Case {
    const char* name;
    int signalNumber;
    std::vector<std::string> args;
    std::string waitFor;  // the output seen before the signal
  };
  // The first two cases read commands from the pipe and are signalled once the first answer has
  // appeared. The other two read them from the file and are signalled once run has been echoed.
  const std::vector<Case> cases = {
      {"SIGTERM waiting for a line", SIGTERM, {"script", "-"}, "Name = \"alpha\""},
      {"SIGINT waiting for a line", SIGINT, {"script", "-"}, "Name = \"alpha\""},
      {"SIGTERM inside run", SIGTERM, {"script", runThenGet.path()}, "> run"},
      {"SIGINT inside run", SIGINT, {"script", runThenGet.path()}, "> run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Child child(c.args);
    ASSERT_TRUE(child.started());
    // In the pipe cases this is the first command. The pipe is left open after it, so the script
    // then waits for a line instead of ending.
    child.write(std::string("gi ") + kAlpha + "\n");
    ASSERT_TRUE(child.waitFor(c.waitFor)) << child.output();
    child.signal(c.signalNumber);
    // Offers one more command after the signal. The script must stop without echoing it.
    child.write(std::string("ein root/test:TST_Widget\n"));
    EXPECT_EQ(child.exitCode(), 1) << child.output();
    EXPECT_THAT(child.output(), Not(HasSubstr("> ein")));
    EXPECT_THAT(child.output(), Not(HasSubstr("> gi root/test:TST_Widget.Name=\"alpha\"\n> gi")));
    EXPECT_THAT(child.errors(), HasSubstr("interrupted by SIGINT or SIGTERM: the script stopped "
                                          "before its next command"));
  }
}

TEST(Cimhost, ScriptKeepsStateAndGoesOnAfterAFailure) {
  // One script mixes working commands with two failures: a string for a boolean property, and a
  // command that does not exist. The last command must still run after both.
  TempFile script(
      "# modify, then read back\n"
      "gi root/test:TST_Widget.Name=\"beta\"\n"
      "\n"
      "mi root/test:TST_Widget.Name=\"beta\" Enabled=boolean:true\n"
      "mi root/test:TST_Widget.Name=\"beta\" Enabled=string:\"no way\"\n"
      "gi 'root/test:TST_Widget.Name=\"beta\"'\n"
      "bogus\n"
      "cm root/test:TST_Widget.Name=\"alpha\" Echo S=string:\"a b\"\n");
  const Outcome o = run({"script", script.path()});
  // The last command succeeds, yet the exit code is 1: an earlier failure is not forgotten.
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_THAT(o.out,
              StartsWith("> gi root/test:TST_Widget.Name=\"beta\"\ninstance of TST_Widget\n"));
  // The value before the change. The later read must show true, which proves that the commands
  // share one provider with its state.
  EXPECT_THAT(o.out, HasSubstr("    Enabled = false;\n"));
  // A successful mi prints nothing, so the echo of the next command follows at once.
  EXPECT_THAT(o.out,
              HasSubstr("> mi root/test:TST_Widget.Name=\"beta\" Enabled=boolean:true\n> mi "));
  // Read after both changes: the first one holds, and the refused one has altered neither Enabled
  // nor Size.
  EXPECT_THAT(
      o.out,
      HasSubstr("> gi 'root/test:TST_Widget.Name=\"beta\"'\ninstance of TST_Widget\n{\n    Name = "
                "\"beta\";\n    Size = 300;\n    Enabled = true;\n"));
  // Errors go to the other stream, so on standard output the echo of the failed command is
  // followed directly by the next echo.
  EXPECT_THAT(o.out,
              HasSubstr("> bogus\n> cm root/test:TST_Widget.Name=\"alpha\" Echo S=string:\"a b\"\n"
                        "uint32 ReturnValue = 1;\nstring S = \"a b\";\n"));
  EXPECT_THAT(o.out, Not(HasSubstr("# modify")));
  // Inside a script an unknown command is a failure like any other: it prints no hint to --help,
  // and the script exits with 1 where the same mistake on the command line gives 2.
  EXPECT_EQ(o.err,
            "error: CMPI status 4 (CMPI_RC_ERR_INVALID_PARAMETER): Enabled must be a boolean\n"
            "error: unknown command 'bogus'\n");

  // A dash stands for standard input, and a script without failures exits with 0.
  const Outcome clean = run({"script", "-"}, "ein root/test:TST_Helper\n");
  EXPECT_EQ(clean.exitCode, 0);
  EXPECT_EQ(clean.out, "> ein root/test:TST_Helper\nroot/test:TST_Helper.Name=\"helper\"\n");

  const Outcome missing = run({"script", "/nonexistent/script"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_THAT(missing.err, HasSubstr("cannot open script /nonexistent/script"));
}

TEST(Cimhost, WorkPrintsTheIndicationsDelivered) {
  // Without a subscription the work is done but no indication is shown, and one round is the
  // default.
  const Outcome quiet = run({"work"});
  EXPECT_EQ(quiet.exitCode, 0) << quiet.err;
  EXPECT_EQ(quiet.out,
            "// round 1: PerformWork on root/test:TST_AutoStart.Name=\"worker\" returned 0\n");

  // The commands must share one script, because a subscription lasts no longer than its process.
  const Outcome o = run({"script", "-"}, "subscribe --all\nwork 2\nindications\n");
  ASSERT_EQ(o.exitCode, 0) << o.err;
  // The indication of the second round; its number appears both in the identifier and in the
  // count.
  const std::string indication =
      "// indication in root/nvt\n"
      "instance of TST_Indication\n"
      "{\n"
      "    IndicationIdentifier = \"work-2\";\n"
      "    Source = \"PerformWork\";\n"
      "    WorkCount = 2;\n"
      "};\n";
  EXPECT_THAT(o.out,
              HasSubstr("> subscribe --all\n// subscribed to root/nvt:TST_Indication\n> work 2\n"));
  // An indication is printed before the line that reports the round that caused it.
  EXPECT_THAT(o.out, HasSubstr(indication +
                               "// round 2: PerformWork on root/test:TST_AutoStart.Name=\"worker\" "
                               "returned 0\n> indications\n"));
  EXPECT_THAT(o.out, HasSubstr("> indications\n// indication in root/nvt\n"));

  const Outcome json =
      run({"--format", "json", "script", "-"}, "subscribe root/nvt:TST_Indication\nwork\n");
  // The echo of a command is plain text even in JSON format, so parsing starts after it. The echo
  // and its newline take up seven characters.
  const std::string doc = json.out.substr(json.out.find("> work\n") + 7);
  const Json work = Json::parse(doc);
  ASSERT_EQ(work["calls"].size(), 1u);
  EXPECT_EQ(work["calls"][0]["round"], 1);
  EXPECT_EQ(work["calls"][0]["rc"], 0);
  EXPECT_EQ(work["calls"][0]["path"]["keys"]["Name"]["value"], "worker");
  // A subscription to this one class is enough to get the indication, just as --all was above.
  ASSERT_EQ(work["indications"].size(), 1u);
  EXPECT_EQ(work["indications"][0]["namespace"], "root/nvt");
  EXPECT_EQ(work["indications"][0]["instance"]["properties"]["WorkCount"]["value"], 1);
}

TEST(Cimhost, RunStopsAfterItsSeconds) {
  // The time may be a fraction of a second. Running out of time is a normal end, so the exit code
  // is 0.
  const Outcome o = run({"run", "--seconds", "0.2"});
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.out, "") << "nothing is due before the stagger";
}

TEST(Cimhost, DefaultsComeFromTheEnvironment) {
  // The library path is a list separated by colons. Its first directory does not exist, so the
  // search must go on to the second.
  const std::string env = "CIMHOST_REGISTRATION=" + shellQuote(TEST_REGISTRATION) +
                          " CIMHOST_LIBDIR=/nonexistent:" + shellQuote(TEST_PROVIDER_DIR);
  // Uses runRaw because run would add the very options whose defaults are tested here.
  const Outcome o = runRaw({"ein", "root/test:TST_Helper"}, "", env);
  EXPECT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.out, "root/test:TST_Helper.Name=\"helper\"\n");

  // The environment still names a good directory, so this failure shows that the option replaces
  // the variable and is not added to it.
  const Outcome noLib =
      runRaw({"--libdir", "/nonexistent", "ein", "root/test:TST_Helper"}, "", env);
  EXPECT_EQ(noLib.exitCode, 1);
  EXPECT_THAT(noLib.err, HasSubstr("libcimom_testprovider.so not found in /nonexistent"));
}

TEST(Cimhost, MalformedRegistrationNamesFileAndLine) {
  // The unknown key stands on the third line, and lines are counted from 1, hence the 3 in the
  // message.
  TempFile reg("[TST_Widget]\nprovider: TestProvider\nflavour: mild\n");
  const Outcome o = runRaw({"--registration", reg.path(), "ein", "root/test:TST_Widget"});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.err, "error: " + reg.path() +
                       ":3: unknown key 'flavour:' (expected provider, location, type, "
                       "namespace, autostart)\n");
}

// ---- class definitions ---------------------------------------------------------------

TEST(CimhostSchema, TheRegistrationsDefinitionsAreCheckedUnlessTheOptionNamesOthers) {
  // Echo hands the argument back with the type it was given, so the mistake shows up in the
  // out-argument: uint8 where the class declares string.
  const Outcome own = run({"cm", kAlpha, "Echo", "S=uint8:1"});
  EXPECT_EQ(own.exitCode, 1) << "test.reg names testprovider.mof";
  EXPECT_EQ(own.err,
            "error: CMPI status 13 (CMPI_RC_ERR_TYPE_MISMATCH): schema check: out-argument "
            "TST_Widget.Echo(S) is uint8, declared string\n");

  // The test definitions with the declaration of Size taken out, while the provider still sets
  // that property.
  TempFile classes(testDefinitionsWith("    uint16 Size;\n", ""));
  // Works because a path carries the key Name and not Size, so nothing in the answer lacks a
  // declaration.
  const Outcome names = run({"--schema", classes.path(), "ein", "root/test:TST_Widget"});
  EXPECT_EQ(names.exitCode, 0) << names.err;
  EXPECT_THAT(names.out, HasSubstr("TST_Widget.Name=\"alpha\""));

  // The whole instance includes Size, so the same definitions now make the request fail.
  const Outcome instance = run({"--schema=" + classes.path(), "gi", kAlpha});
  EXPECT_EQ(instance.exitCode, 1);
  EXPECT_EQ(instance.out, "") << "a failed request prints no answer";
  EXPECT_EQ(instance.err,
            "error: CMPI status 12 (CMPI_RC_ERR_NO_SUCH_PROPERTY): schema check: property Size "
            "of TST_Widget is not declared in the class or a superclass\n");
  EXPECT_EQ(run({"gi", kAlpha}).exitCode, 0) << "the registration's own definitions declare Size";
}

TEST(CimhostSchema, DefinitionsThatDoNotServeAreErrorsBeforeAnyCommand) {
  // The misspelt type is on the second line. The error must name the file and that line.
  TempFile broken("class TST_Widget {\n  strin Name;\n};\n");
  const Outcome o = run({"--schema", broken.path(), "ein", "root/test:TST_Widget"});
  EXPECT_EQ(o.exitCode, 1);
  EXPECT_EQ(o.err, "error: " + broken.path() + ":2: unknown type 'strin'\n");

  // Cuts the definitions off where TST_Foreign begins, so that class and whatever follows it are
  // missing.
  const std::string all = testDefinitions();
  TempFile partial(all.substr(0, all.find("class TST_Foreign")));
  const Outcome missing = run({"--schema", partial.path(), "ein", "root/test:TST_Widget"});
  EXPECT_EQ(missing.exitCode, 1);
  // One message names the missing classes together with their namespaces, so they can be put right
  // in one go.
  EXPECT_THAT(missing.err, StartsWith("error: registered classes not declared in the class "
                                      "definitions: TST_Indication in root/nvt ("));
  EXPECT_THAT(missing.err, HasSubstr(", TST_Foreign in root/test ("));
  EXPECT_THAT(missing.err, HasSubstr(", TST_Missing in root/test ("));
  EXPECT_EQ(missing.out, "");
}

// ---- the hardware description ------------------------------------------------------

const char kIdentities[] = "root/cimv2:HVX_HypervisorSoftwareIdentity";
// Makes the provider read the variable in its own library. The tests below expect ReturnValue 1
// with the value when it is set, and 0 when it is not.
const char kGetEnv[] =
    "cm root/test:TST_Widget.Name=\"alpha\" GetEnv Name=string:ZEL_HARDWARE_DESCRIPTION";
const char kListOwn[] = "cm root/test:TST_Widget.Name=\"alpha\" ListOwn";

// A description whose hypervisor has these images (named by their ElementName).
std::string imagesDescription(const std::vector<std::string>& names) {
  // Numbers the images by position: the first gets the id img0 and a start time on 20250101. The
  // day is a single digit after a fixed zero, so the times are valid for up to nine names.
  Json list = Json::array();
  for (size_t i = 0; i < names.size(); ++i) {
    list.push_back({{"instanceId", "img" + std::to_string(i)},
                    {"elementName", names[i]},
                    {"lastStartTime", "2025010" + std::to_string(i + 1) + "120000.000000+000"}});
  }
  return Json{{"hypervisor", {{"softwareIdentities", list}}}}.dump(2);
}

// The ElementNames that `ei` of the identities printed as JSON.
std::vector<std::string> servedNames(const Outcome& o) {
  // Needs the output of a successful request in JSON format; other text makes the parser throw.
  std::vector<std::string> names;
  for (const auto& inst : Json::parse(o.out)) {
    names.push_back(inst["properties"]["ElementName"]["value"]);
  }
  return names;
}

// "ListOwn" through a provider: the names it heard in an up-call.
std::string listed(const std::vector<std::string>& names) {
  // Builds the MOF line for an array, with a comma before each name but the first: the names A and
  // B give string Names[] = {"A", "B"}; and a newline.
  std::string out = "string Names[] = {";
  for (size_t i = 0; i < names.size(); ++i) out += (i ? ", \"" : "\"") + names[i] + "\"";
  return out + "};\n";
}

TEST(CimhostHardware, OptionNamesTheDescriptionForTheWholeProcess) {
  TempFile description(imagesDescription({"HVX 8.0.2", "Alt Boot Bank"}));
  const Outcome o = run({"--format", "json", "--hardware", description.path(), "ei", kIdentities});
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(o.err, "");
  const Json served = Json::parse(o.out);
  ASSERT_EQ(served.size(), 2u);
  EXPECT_EQ(served[0]["keys"]["InstanceID"]["value"], "img0");
  // The first image has index 0 and so starts on day 1.
  EXPECT_EQ(served[0]["properties"]["LastStartTime"],
            Json::parse(R"({"type": "datetime", "value": "20250101120000.000000+000"})"));
  EXPECT_EQ(servedNames(o), (std::vector<std::string>{"HVX 8.0.2", "Alt Boot Bank"}));

  // Both commands run in one process, so they show that the option reaches the provider through
  // the environment and not just the command that was named with it.
  const Outcome seen = run({"--hardware", description.path(), "script", "-"},
                           std::string(kGetEnv) + "\n" + kListOwn + "\n");
  ASSERT_EQ(seen.exitCode, 0) << seen.err;
  EXPECT_THAT(seen.out, HasSubstr("uint32 ReturnValue = 1;\nstring Value = \"" +
                                  description.path() + "\";\n"))
      << "the provider libraries see the variable";
  EXPECT_THAT(seen.out, HasSubstr(listed({"HVX 8.0.2", "Alt Boot Bank"})))
      << "and their up-calls get the identities";

  // The variable alone must have the same effect as the option, so the option is left out here.
  const Outcome fromEnvironment =
      runRaw({"--registration", TEST_REGISTRATION, "--libdir", TEST_PROVIDER_DIR, "--format",
              "json", "ei", kIdentities},
             "", "ZEL_HARDWARE_DESCRIPTION=" + shellQuote(description.path()));
  EXPECT_EQ(servedNames(fromEnvironment), (std::vector<std::string>{"HVX 8.0.2", "Alt Boot Bank"}));
}

TEST(CimhostHardware, WithNoneNamedTheEmbeddedSampleIsServed) {
  // The expected names come from the sample itself, so the test still holds when the sample is
  // edited.
  const Json sample = Json::parse(hw::HardwareDescription::sampleText());
  std::vector<std::string> sampleNames;
  for (const auto& id : sample.at("hypervisor").at("softwareIdentities")) {
    sampleNames.push_back(id.at("elementName"));
  }
  // With no names the comparison at the end would prove nothing.
  ASSERT_FALSE(sampleNames.empty());
  // The assignment hides a description that the environment of the test run may name already.
  const Outcome o = runRaw({"--registration", TEST_REGISTRATION, "--libdir", TEST_PROVIDER_DIR,
                            "--format", "json", "ei", kIdentities},
                           "", "ZEL_HARDWARE_DESCRIPTION=");
  ASSERT_EQ(o.exitCode, 0) << o.err;
  EXPECT_EQ(servedNames(o), sampleNames);
}

TEST(CimhostHardware, CommandSwitchesDescriptionsBetweenCommands) {
  TempFile first(imagesDescription({"HVX 7.0.3"}));
  TempFile second(imagesDescription({"Alt Boot Bank", "HVX 8.0.2"}));
  TempFile none("{\"storage\": {}}");
  // One process goes from the first file to the second, asks which one is in force, takes a file
  // without a hypervisor and ends with the sample. The provider is asked along the way, so a
  // switch that changed only the printed name would be noticed.
  const Outcome o = run({"--hardware", first.path(), "script", "-"},
                        std::string(kListOwn) + "\nhardware " + second.path() + "\n" + kListOwn +
                            "\n" + kGetEnv + "\nhardware\nhardware " + none.path() + "\n" +
                            kListOwn + "\nhardware --sample\n" + kGetEnv + "\n");
  EXPECT_EQ(o.exitCode, 1) << "the last ListOwn finds no identities";
  const std::string afterFirst = listed({"HVX 7.0.3"});
  const std::string switched =
      "> hardware " + second.path() + "\n// hardware description: " + second.path() + "\n";
  const std::string afterSecond = listed({"Alt Boot Bank", "HVX 8.0.2"});
  // The positions matter as well as the texts: the old names must come before the switch and the
  // new ones after it.
  const auto a = o.out.find(afterFirst), b = o.out.find(switched), c = o.out.find(afterSecond);
  ASSERT_NE(a, std::string::npos) << o.out;
  ASSERT_NE(b, std::string::npos) << o.out;
  ASSERT_NE(c, std::string::npos) << o.out;
  EXPECT_TRUE(a < b && b < c) << o.out;
  // The provider sees the new path in its environment, and the command without an argument prints
  // the description in force.
  EXPECT_THAT(o.out, HasSubstr("string Value = \"" + second.path() +
                               "\";\n> hardware\n"
                               "// hardware description: " +
                               second.path() + "\n"));
  EXPECT_THAT(o.err, HasSubstr("no class is registered in namespace root/cimv2"))
      << "a description without a hypervisor section has no identities";
  // Choosing the sample must also remove the variable: GetEnv then returns 0, so providers do not
  // go on using the old path.
  EXPECT_THAT(o.out, HasSubstr("> hardware --sample\n// hardware description: the embedded "
                               "sample\n> " +
                               std::string(kGetEnv) + "\nuint32 ReturnValue = 0;\n"));

  // The command also works on its own, outside a script. In JSON it gives the path, or null for
  // the sample, which has no file.
  const Json named = Json::parse(run({"--format", "json", "hardware", first.path()}).out);
  EXPECT_EQ(named, Json({{"hardware", first.path()}}));
  const Json sample = Json::parse(run({"--format", "json", "hardware", "--sample"}).out);
  EXPECT_EQ(sample, Json::parse(R"({"hardware": null})"));
}

// A FIFO, a device, a directory or an oversized file named with --hardware or the script
// command hardware is refused at once with the reason, never a hang or a read without end.
TEST(CimhostHardware, FilesThatAreNotSmallRegularFilesAreRefused) {
  // Kept in a variable for the whole loop, because the cases belong to it.
  const files::RefusedFiles refused;
  for (const files::RefusedFile& c : refused.cases()) {
    SCOPED_TRACE(c.path);
    // The command itself does not need the description, so the failure must come from the option.
    const Outcome option = run({"--hardware", c.path, "indications"});
    EXPECT_EQ(option.exitCode, 1);
    EXPECT_THAT(option.err, HasSubstr("cannot read hardware description " + c.path));
    EXPECT_THAT(option.err, HasSubstr(c.reason));
    // The same file is named inside a script, where it has to fail with the same reason.
    const Outcome command = run({"script", "-"}, "hardware " + c.path + "\n");
    EXPECT_EQ(command.exitCode, 1);
    EXPECT_THAT(command.err, HasSubstr(c.reason));
  }
}

TEST(CimhostHardware, AFileThatCannotBeUsedIsAClearErrorAndChangesNothing) {
  TempFile good(imagesDescription({"HVX 8.0.2"}));
  TempFile broken("{\"hypervisor\": ");
  // The reason is the start of the expected message. For the broken file it stops after the colon,
  // because the JSON parser's own words follow.
  struct Case {
    std::string file;
    std::string reason;
  };
  for (const Case& c :
       {Case{"/nonexistent/server.json",
             "cannot read hardware description /nonexistent/server.json: "
             "No such file or directory"},
        Case{broken.path(), "hardware description " + broken.path() + " is not JSON: "},
        Case{"/tmp",
             "cannot read hardware description /tmp: /tmp is a directory, not a regular file"}}) {
    // At the start there is no earlier description to fall back on, so the request is not carried
    // out and prints nothing.
    const Outcome atStart = run({"--hardware", c.file, "ei", kIdentities});
    EXPECT_EQ(atStart.exitCode, 1) << c.file;
    EXPECT_EQ(atStart.out, "");
    EXPECT_THAT(atStart.err, StartsWith("error: " + c.reason));

    // Starts with a good description, fails to replace it and then asks for the identities. The
    // exit code is 1 because of the failed command, although the last one gets its answer.
    const Outcome inScript = run({"--format", "json", "--hardware", good.path(), "script", "-"},
                                 "hardware " + c.file + "\nei " + kIdentities + "\n");
    EXPECT_EQ(inScript.exitCode, 1) << c.file;
    EXPECT_THAT(inScript.err, StartsWith("error: " + c.reason));
    // Looks at the output from the last command on, so the name found there was served after the
    // failed switch.
    const std::string last = inScript.out.substr(inScript.out.rfind("> ei"));
    EXPECT_THAT(last, HasSubstr("\"HVX 8.0.2\"")) << "the description in force stays";
  }
}

TEST(SplitCommandLine, KeepsDoubleQuotesAndRemovesSingleOnes) {
  // Double quotes stay because a path needs them around its key values. Single quotes only group,
  // so 'x y'z becomes the one word x yz. An escaped quote inside double quotes does not end them,
  // and extra blanks make no empty words.
  EXPECT_EQ(splitCommandLine("  gi root/t:C.Name=\"a b\"  'x y'z \"\\\"q\" "),
            (std::vector<std::string>{"gi", "root/t:C.Name=\"a b\"", "x yz", "\"\\\"q\""}));
  // A quote that is never closed is an error, whichever kind it is, instead of a word that runs to
  // the end of the line.
  EXPECT_THROW(splitCommandLine("gi \"open"), std::invalid_argument);
  EXPECT_THROW(splitCommandLine("gi 'open"), std::invalid_argument);
}

}  // namespace
}  // namespace cimom::test
