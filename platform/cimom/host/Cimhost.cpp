// The cimhost program (see Cimhost.h and cimhost --help).
#include "Cimhost.h"

#include "CimhostDefaults.h"
#include "HardwareSwitch.h"
#include "JsonFormat.h"
#include "cimom/HypervisorIdentity.h"
#include "cimom/ObjectManager.h"
#include "cimom/Registration.h"
#include "cimom/Scheduler.h"
#include "cimom/Schema.h"
#include "cimom/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace cimom {

namespace {

// Implements a command-line program that loads a registration and schema, builds one object
// manager and one scheduler over them, and runs a single command or a script of commands against
// that pair. Cimhost::main parses the global options, applies a hardware choice, then builds a
// Session, whose execute passes the words to dispatch and from there to one method for each kind
// of command. Those methods parse their own words, call the object manager or scheduler and print
// the reply as MOF text or JSON. Usage errors and failures travel up as exceptions, which execute
// turns into exit codes. State such as subscriptions and the started scheduler lives in the
// Session, so the commands of one script share it.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr int kJsonIndent = 2;
constexpr char kInterruptedText[] = "interrupted by SIGINT or SIGTERM";

// Thrown for words the user got wrong, before or inside a command. Cimhost::main and
// Session::execute both turn it into exit code 2, whereas Failure gives 1.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Format { Mof, Json };

// What stands before the command word. An empty registration or libraryDirs means the option was
// not given; parseGlobalOptions then fills it from the environment or the built-in default before
// returning.
struct GlobalOptions {
  std::string registration;
  std::vector<std::string> schemaFiles;  // --schema: in place of the registration's
  std::vector<std::string> libraryDirs;
  Format format = Format::Mof;
  std::optional<std::string> hardware;      // --hardware FILE
  MIPattern miPattern = MIPattern::Shared;  // --mi-per-class
  bool help = false;
  std::vector<std::string> command;  // the command and its words
};

// Empty items are dropped, so "/a::/b:" split at ':' gives "/a" and "/b", and an empty text gives
// an empty list.
std::vector<std::string> splitList(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string item;
  std::istringstream in(text);
  while (std::getline(in, item, sep)) {
    if (!item.empty()) out.push_back(item);
  }
  return out;
}

// Takes the value of option `name` from `--name=value` or the next word.
std::string optionValue(const std::vector<std::string>& args, size_t& i, const std::string& name) {
  // With "--format=json" the value is cut from the word itself and i stays put. With "--format"
  // "json" i moves on to the value, so the caller's own ++i then steps past both words.
  const std::string& word = args[i];
  // The size test and the "=" in the comparison keep a longer option with the same beginning from
  // matching. "--role=" matches and gives an empty value.
  if (word.size() > name.size() && word.compare(0, name.size() + 1, name + "=") == 0) {
    return word.substr(name.size() + 1);
  }
  if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
  return args[++i];
}

// Matches the bare name or "name=...", so "--schema" does not match "--schemas". A word shorter
// than the name fails both comparisons without reading past its end.
bool isOption(const std::string& word, const std::string& name) {
  return word == name || word.compare(0, name.size() + 1, name + "=") == 0;
}

// Reads options up to the first word that does not start with '-'; that word and all after it
// become the command, so a command's own options are left for the command to parse. For "--format
// json ei NS:C" the value moves i to 1, the loop moves it to 2, and command is "ei", "NS:C".
GlobalOptions parseGlobalOptions(const std::vector<std::string>& args) {
  GlobalOptions o;
  size_t i = 0;
  for (; i < args.size() && args[i].compare(0, 1, "-") == 0; ++i) {
    const std::string& word = args[i];
    if (word == "--help" || word == "-h") {
      // Parsing goes on after --help, so a wrong option later in the line is still reported as a
      // usage error instead of the help text.
      o.help = true;
    } else if (isOption(word, "--registration")) {
      o.registration = optionValue(args, i, "--registration");
    } else if (isOption(word, "--schema")) {
      o.schemaFiles.push_back(optionValue(args, i, "--schema"));
    } else if (isOption(word, "--libdir")) {
      o.libraryDirs.push_back(optionValue(args, i, "--libdir"));
    } else if (isOption(word, "--hardware")) {
      o.hardware = optionValue(args, i, "--hardware");
    } else if (word == "--mi-per-class") {
      o.miPattern = MIPattern::PerClass;
    } else if (isOption(word, "--format")) {
      const std::string f = optionValue(args, i, "--format");
      if (f == "mof") {
        o.format = Format::Mof;
      } else if (f == "json") {
        o.format = Format::Json;
      } else {
        throw UsageError("--format must be mof or json, not '" + f + "'");
      }
    } else {
      throw UsageError("unknown option " + word);
    }
  }
  o.command.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  if (o.registration.empty()) {
    const char* env = std::getenv("CIMHOST_REGISTRATION");
    // A variable that is set but empty counts as unset. The option wins over the variable, and the
    // variable over the default.
    o.registration = env && *env ? env : CIMHOST_DEFAULT_REGISTRATION;
  }
  if (o.libraryDirs.empty()) {
    const char* env = std::getenv("CIMHOST_LIBDIR");
    // The variable and the default are lists split at ':', whereas each --libdir value is one
    // directory taken whole. A single --libdir replaces the whole list and does not add to it.
    o.libraryDirs = splitList(env && *env ? env : CIMHOST_DEFAULT_LIBDIR, ':');
  }
  return o;
}

// Accepts 1 to 999999999. The length is tested first, so std::stoul cannot overflow and the result
// fits a 32-bit unsigned; leading zeros count towards the nine digits. Signs, blanks and "0" are
// refused.
unsigned parseCount(const std::string& text, const std::string& what) {
  if (text.empty() || text.size() > 9 ||
      text.find_first_not_of("0123456789") != std::string::npos || std::stoul(text) == 0) {
    throw UsageError(what + " must be a positive whole number, not '" + text + "'");
  }
  return static_cast<unsigned>(std::stoul(text));
}

// A request failure or another error that makes the command fail (exit 1).
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Loads the registration together with the --schema files and moves its parts into the object
// manager's options. It runs in Session's initializer list, so a RegistrationError or SchemaError
// from loading leaves the constructor and is caught in Cimhost::main.
ObjectManager::Options objectManagerOptions(const GlobalOptions& options) {
  Registration registration = loadRegistration(options.registration, options.schemaFiles);
  ObjectManager::Options o;
  o.registration = std::move(registration.classes);
  o.schema = std::move(registration.schema);
  o.libraryDirs = options.libraryDirs;
  o.miPattern = options.miPattern;
  return o;
}

// One object manager and scheduler, and the commands run against them.
class Session {
 public:
  // The streams and the interrupted flag are kept by reference, so they must outlive the session.
  // The scheduler is built on _om, which is why the members are initialized in this order.
  Session(const GlobalOptions& options, std::ostream& out, std::ostream& err,
          const std::atomic<bool>& interrupted)
      : _om(objectManagerOptions(options)),
        _scheduler(_om),
        _format(options.format),
        _out(out),
        _err(err),
        _interrupted(interrupted) {
    HypervisorIdentity::follow(_om);
  }

  // Runs one command; returns its exit code.
  int execute(const std::vector<std::string>& words, bool inScript) {
    // Other exception types pass through: script catches std::invalid_argument for its own lines,
    // and main catches the registration and schema errors.
    try {
      const int code = dispatch(words, inScript);
      // 'run' ends on a signal by design; a script says so itself, before its next command.
      if (_interrupted && !inScript && words[0] != "run" && words[0] != "script") {
        error(kInterruptedText);
        return kFailed;
      }
      return code;
    } catch (const UsageError& e) {
      error(e.what());
      if (!inScript) _err << "Try 'cimhost --help'.\n";
      return kUsage;
    } catch (const Failure& e) {
      error(e.what());
      return kFailed;
    } catch (const TextError& e) {
      error(e.what());
      if (!inScript) _err << "Try 'cimhost --help'.\n";
      return kUsage;
    }
  }

 private:
  // Picks the method by the first word and passes it the remaining ones. The CallScope covers the
  // whole command, including its printing, so the object paths and instances that a command method
  // makes through the broker must not be kept beyond its return.
  int dispatch(const std::vector<std::string>& words, bool inScript) {
    if (words.empty()) throw UsageError("no command given");
    const std::string& cmd = words[0];
    const std::vector<std::string> args(words.begin() + 1, words.end());
    CallScope scope;  // what the command makes through the broker
    // One method serves both spellings; the flag says whether names or whole instances are wanted.
    if (cmd == "ein" || cmd == "ei") return enumerate(args, cmd == "ein");
    if (cmd == "gi") return getInstance(args);
    if (cmd == "ain" || cmd == "ai" || cmd == "rin" || cmd == "ri") return associations(cmd, args);
    if (cmd == "cm") return callMethod(args);
    if (cmd == "mi") return modify(args);
    if (cmd == "work") return work(args);
    if (cmd == "run") return run(args);
    if (cmd == "indications") return listIndications(args);
    if (cmd == "subscribe" || cmd == "unsubscribe") return subscribe(args, cmd == "subscribe");
    if (cmd == "hardware") return hardware(args);
    if (cmd == "script") {
      // Scripts nest one level at most: the inner command fails as a usage error, and the outer
      // script goes on with its next line.
      if (inScript) throw UsageError("a script cannot run another script");
      return script(args);
    }
    throw UsageError("unknown command '" + cmd + "'");
  }

  // ---- output helpers ------------------------------------------------------

  void error(const std::string& text) {
    // Standard output is flushed before the error is written, so the two streams keep their order
    // when both go to the same terminal or file.
    _out.flush();
    _err << "error: " << text << "\n";
    _err.flush();
  }

  // The common end of commands that make one request. It is called after the results are printed,
  // so whatever came back before a failure is still shown, followed by the error and exit code 1.
  int finish(const Reply& reply) {
    _out.flush();
    if (reply.ok()) return kOk;
    error(statusText(reply.rc, reply.message));
    return kFailed;
  }

  void printJson(const Json& j) { _out << dumpJson(j, kJsonIndent) << "\n"; }

  // JSON output is a single array, printed as [] when there are no paths; MOF output is one path
  // per line and nothing at all for an empty reply.
  void printPaths(const Reply& reply) {
    if (_format == Format::Json) {
      Json list = Json::array();
      for (const CMPIObjectPath* op : reply.paths()) list.push_back(pathJson(op));
      printJson(list);
      return;
    }
    for (const CMPIObjectPath* op : reply.paths()) _out << formatObjectPath(op) << "\n";
  }

  void printInstances(const Reply& reply) {
    if (_format == Format::Json) {
      Json list = Json::array();
      for (const CMPIInstance* inst : reply.instances()) list.push_back(instanceJson(inst));
      printJson(list);
      return;
    }
    bool first = true;
    for (const CMPIInstance* inst : reply.instances()) {
      // The blank line goes before each instance but the first, so there is none at the end of the
      // output.
      if (!first) _out << "\n";
      first = false;
      _out << formatInstance(inst);
    }
  }

  void printIndication(const Indication& ind) {
    // Prints nothing in JSON: work gathers indications into its final object, run wraps each in an
    // object of its own, and listIndications builds an array.
    if (_format == Format::Json) return;
    _out << "// indication in " << ind.ns << "\n" << formatInstance(ind.instance.get());
  }

  static Json indicationJson(const Indication& ind) {
    Json j = Json::object();
    j["namespace"] = ind.ns;
    j["instance"] = instanceJson(ind.instance.get());
    return j;
  }

  // ---- argument helpers ----------------------------------------------------

  const CMPIObjectPath* path(const std::string& text) {
    return parseObjectPath(_om.broker(), text, true);
  }

  static void expectArgs(const std::vector<std::string>& args, size_t min, size_t max,
                         const char* usage) {
    // Commands call this before they read args by position, so the bounds given here are what
    // makes args[0] valid. Both limits are inclusive.
    if (args.size() < min || args.size() > max) throw UsageError(std::string("usage: ") + usage);
  }

  // ---- commands ------------------------------------------------------------

  int enumerate(const std::vector<std::string>& args, bool names) {
    expectArgs(args, 1, 1, names ? "ein NS:CLASS" : "ei NS:CLASS");
    const CMPIObjectPath* op = path(args[0]);
    const Reply reply = names ? _om.enumerateInstanceNames(op) : _om.enumerateInstances(op);
    if (names) {
      printPaths(reply);
    } else {
      printInstances(reply);
    }
    return finish(reply);
  }

  int getInstance(const std::vector<std::string>& args) {
    expectArgs(args, 1, 1, "gi PATH");
    const Reply reply = _om.getInstance(path(args[0]));
    // A successful reply without an instance is turned into a failure here. A failed reply passes
    // on, prints no instance if it has none, and is reported by finish.
    if (reply.ok() && reply.instances().empty()) throw Failure("the provider returned no instance");
    if (_format == Format::Json) {
      if (!reply.instances().empty()) printJson(instanceJson(reply.instances().front()));
    } else if (!reply.instances().empty()) {
      _out << formatInstance(reply.instances().front());
    }
    return finish(reply);
  }

  int associations(const std::string& cmd, const std::vector<std::string>& args) {
    // The command word itself carries both choices: 'r' first means references and 'n' last means
    // names. So "rin" asks for reference names and "ai" for associated instances.
    const bool references = cmd[0] == 'r';
    const bool names = cmd.back() == 'n';
    AssocFilter filter;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string& w = args[i];
      if (isOption(w, "--assoc-class")) {
        filter.assocClass = optionValue(args, i, "--assoc-class");
      } else if (isOption(w, "--result-class")) {
        filter.resultClass = optionValue(args, i, "--result-class");
      } else if (isOption(w, "--role")) {
        filter.role = optionValue(args, i, "--role");
      } else if (isOption(w, "--result-role")) {
        filter.resultRole = optionValue(args, i, "--result-role");
      } else if (w.compare(0, 2, "--") == 0) {
        throw UsageError("unknown option " + w + " for " + cmd);
      } else {
        // Options and the path may come in either order, since words that are no option are
        // gathered separately and counted afterwards.
        positional.push_back(w);
      }
    }
    expectArgs(positional, 1, 1,
               (cmd + " PATH [--assoc-class C] [--result-class C] [--role R]" +
                (references ? "" : " [--result-role R]"))
                   .c_str());
    // For references the association is itself the result, so the two class options mean the same
    // filter. Either one ends up in resultClass and assocClass is emptied: "ri PATH --assoc-class
    // X" asks with resultClass X. Two different names are refused, as no single filter could hold
    // both.
    if (references) {
      if (!filter.resultRole.empty()) throw UsageError(cmd + " takes no --result-role");
      if (!filter.assocClass.empty() && !filter.resultClass.empty() &&
          !sameCimName(filter.assocClass, filter.resultClass)) {
        throw UsageError(cmd +
                         ": --assoc-class and --result-class name the same class for references");
      }
      if (filter.resultClass.empty()) filter.resultClass = filter.assocClass;
      filter.assocClass.clear();
    }
    const CMPIObjectPath* op = path(positional[0]);
    Reply reply;
    if (references) {
      reply = names ? _om.referenceNames(op, filter) : _om.references(op, filter);
    } else {
      reply = names ? _om.associatorNames(op, filter) : _om.associators(op, filter);
    }
    if (names) {
      printPaths(reply);
    } else {
      printInstances(reply);
    }
    return finish(reply);
  }

  // Words from the third on are input arguments, each parsed as NAME=TYPE:VALUE and added in the
  // order given. A word that cannot be parsed ends the command before the method is invoked.
  int callMethod(const std::vector<std::string>& args) {
    if (args.size() < 2) throw UsageError("usage: cm PATH METHOD [NAME=TYPE:VALUE ...]");
    const CMPIBroker* mb = _om.broker();
    const CMPIObjectPath* op = path(args[0]);
    CMPIArgs* in = mb->eft->newArgs(mb, nullptr);
    for (size_t i = 2; i < args.size(); ++i) {
      const TypedValue tv = parseTypedValue(mb, args[i]);
      in->ft->addArg(in, tv.name.c_str(), &tv.data.value, tv.data.type);
    }
    const MethodReply reply = _om.invokeMethod(op, args[1], in);
    printMethodResult(reply);
    return finish(reply);
  }

  void printMethodResult(const MethodReply& reply) {
    const CMPIData* ret = reply.returnValue();
    const CMPIArgs* out = reply.out.get();
    // A reply without output arguments has n = 0, so the loops below do not run and out is not
    // dereferenced.
    const CMPICount n = out ? out->ft->getArgCount(out, nullptr) : 0;
    if (_format == Format::Json) {
      Json j = Json::object();
      // A missing return value is written as null, so a successful JSON result has both keys in
      // every case.
      j["returnValue"] = ret ? valueJson(*ret) : Json();
      Json outArgs = Json::object();
      for (CMPICount i = 0; i < n; ++i) {
        CMPIString* name = nullptr;
        const CMPIData d = out->ft->getArgAt(out, i, &name, nullptr);
        outArgs[cmpiText(name)] = valueJson(d);
      }
      j["outArgs"] = outArgs;
      // A failed call prints no JSON object; finish reports the error. The MOF branch below prints
      // whatever the reply holds, even when the call failed.
      if (reply.ok()) printJson(j);
      return;
    }
    if (ret) _out << declaration("ReturnValue", *ret);
    for (CMPICount i = 0; i < n; ++i) {
      CMPIString* name = nullptr;
      const CMPIData d = out->ft->getArgAt(out, i, &name, nullptr);
      _out << declaration(cmpiText(name), d);
    }
  }

  // "TYPE NAME = VALUE;" ("NAME[]" for arrays), as in a MOF declaration.
  static std::string declaration(const std::string& name, const CMPIData& d) {
    std::string type = typeName(d.type);
    std::string suffix;
    if (d.type & CMPI_ARRAY) {
      // Relies on the type name of an array ending in two bracket characters, which move behind
      // the name. A string array called Names becomes "string Names[] = ...;".
      type.resize(type.size() - 2);
      suffix = "[]";
    }
    return type + " " + name + suffix + " = " + formatValue(d) + ";\n";
  }

  int modify(const std::vector<std::string>& args) {
    if (args.size() < 2) throw UsageError("usage: mi PATH NAME=TYPE:VALUE ...");
    const CMPIBroker* mb = _om.broker();
    const CMPIObjectPath* op = path(args[0]);
    CMPIInstance* inst = mb->eft->newInstance(mb, op, nullptr);
    if (!inst) throw Failure("the broker could not make an instance of " + args[0]);
    // Collects the properties set below and goes to modifyInstance as the property list, beside
    // the instance that holds their values.
    std::vector<std::string> names;
    for (size_t i = 1; i < args.size(); ++i) {
      const TypedValue tv = parseTypedValue(mb, args[i]);
      inst->ft->setProperty(inst, tv.name.c_str(), &tv.data.value, tv.data.type);
      names.push_back(tv.name);
    }
    const Reply reply = _om.modifyInstance(op, inst, names);
    // Success prints the path only in JSON; in MOF a successful change prints nothing.
    if (_format == Format::Json && reply.ok()) {
      Json j = Json::object();
      j["modified"] = pathJson(op);
      printJson(j);
    }
    return finish(reply);
  }

  // Starts the scheduler on first use; its planning problems fail the command.
  bool startScheduler() {
    // A later command in the same script finds the scheduler started and gets true, without the
    // planning errors being printed again.
    if (_scheduler.started()) return true;
    _scheduler.start();
    // The errors do not stop the caller: work and run still run the jobs there are, but start with
    // ok false and so end with exit code 1.
    for (const auto& e : _scheduler.errors()) error(e);
    return _scheduler.errors().empty();
  }

  Json runJson(const WorkRun& run) const {
    // run.job is an index into the scheduler's job list, so a WorkRun can be read only against the
    // scheduler that produced it.
    const WorkerJob& job = _scheduler.jobs()[run.job];
    Json j = Json::object();
    // A round number of 0 marks a call made in real time, which carries a time in place of a
    // round. Rounds therefore have to be numbered from 1; the same test picks the label in
    // reportRun.
    if (run.round) {
      j["round"] = run.round;
    } else {
      j["time"] = run.time;
    }
    j["class"] = job.className;
    j["path"] = pathJson(job.path.get());
    j["rc"] = static_cast<int>(run.rc);
    j["message"] = run.message;
    j["returnValue"] = run.returnValue.empty() ? Json() : Json(run.returnValue);
    return j;
  }

  // Prints one PerformWork call (MOF) and reports a failed one.
  bool reportRun(const WorkRun& run) {
    const WorkerJob& job = _scheduler.jobs()[run.job];
    if (_format == Format::Mof) {
      const std::string when =
          run.round ? "round " + std::to_string(run.round) : "t=" + std::to_string(run.time) + "s";
      _out << "// " << when << ": PerformWork on " << job.pathText;
      if (run.ok()) {
        _out << " returned " << (run.returnValue.empty() ? "nothing" : run.returnValue);
      } else {
        _out << " failed";
      }
      _out << "\n";
    }
    // The error goes to the error stream in both formats, so JSON on standard output is not mixed
    // with text.
    if (!run.ok()) error("PerformWork on " + job.pathText + ": " + statusText(run.rc, run.message));
    return run.ok();
  }

  // Calls `body(printing)` while `onIndication` receives each indication as it
  // arrives, under the `printing` lock that the body shares.
  template <class OnIndication, class Body>
  void withIndications(OnIndication onIndication, Body body) {
    // The mutex is not recursive. The body should hold it just while it prints or changes shared
    // results, and not around a call that may deliver an indication on the same thread, which
    // would block itself.
    std::mutex printing;
    const int id = _om.addIndicationListener([&](const Indication& ind) {
      std::lock_guard<std::mutex> lock(printing);
      onIndication(ind);
    });
    struct Remove {
      ObjectManager& om;
      int id;
      // Destroyed before the mutex, since it is declared after it, and also when the body throws.
      // The listener refers to locals of this method, so it has to be gone before they are.
      ~Remove() { om.removeIndicationListener(id); }
    } remove{_om, id};
    body(printing);
  }

  int work(const std::vector<std::string>& args) {
    expectArgs(args, 0, 1, "work [N]");
    const unsigned rounds = args.empty() ? 1 : parseCount(args[0], "N");
    // ok, calls and indications are shared by the two callbacks below and are changed under the
    // printing lock.
    bool ok = startScheduler();
    if (_format == Format::Mof && _scheduler.jobs().empty()) _out << "// no periodic work\n";
    Json calls = Json::array();
    Json indications = Json::array();
    withIndications(
        [&](const Indication& ind) {
          if (_format == Format::Json) {
            indications.push_back(indicationJson(ind));
          } else {
            printIndication(ind);
          }
        },
        [&](std::mutex& printing) {
          _scheduler.runRounds(rounds, _interrupted, [&](const WorkRun& run) {
            std::lock_guard<std::mutex> lock(printing);
            if (_format == Format::Json) calls.push_back(runJson(run));
            // reportRun stands first so that it is called for every run; with ok in front, the
            // first failure would silence all later reports.
            ok = reportRun(run) && ok;
          });
        });
    if (_format == Format::Json) {
      Json j = Json::object();
      // JSON is printed once, after the last round, with calls and indications as two separate
      // lists. Each keeps its own order, but how they interleaved is not recorded; run keeps that
      // by writing each event as it comes.
      j["calls"] = calls;
      j["indications"] = indications;
      printJson(j);
    }
    _out.flush();
    return ok ? kOk : kFailed;
  }

  // Returns milliseconds, or 0 when --seconds is not given. A given value cannot yield 0, so the
  // two stay apart: "2.5" gives 2500, and "0.0004" would be cut to 0 but is raised to 1. If the
  // option is repeated, the last value counts.
  static long long parseSeconds(const std::vector<std::string>& args) {
    long long millis = 0;
    for (size_t i = 0; i < args.size(); ++i) {
      if (!isOption(args[i], "--seconds")) throw UsageError("usage: run [--seconds S]");
      const std::string s = optionValue(args, i, "--seconds");
      char* end = nullptr;
      const double seconds = std::strtod(s.c_str(), &end);
      // Written as !(seconds > 0) so that "nan" is refused too. The upper limit refuses "inf" and
      // keeps the product with 1000 well inside a long long. The test of *end refuses trailing
      // text such as "5s".
      if (s.empty() || *end != '\0' || !(seconds > 0) || seconds > 1e7) {
        throw UsageError("--seconds must be a positive number, not '" + s + "'");
      }
      millis = std::max(1LL, static_cast<long long>(seconds * 1000.0));
    }
    return millis;
  }

  int run(const std::vector<std::string>& args) {
    const long long millis = parseSeconds(args);
    bool ok = startScheduler();
    withIndications(
        [&](const Indication& ind) {
          if (_format == Format::Json) {
            Json j = Json::object();
            j["indication"] = indicationJson(ind);
            // Every event is an object of its own, keyed "indication" or "call", so a reader can
            // handle the stream while the command still runs. The flush after each event is what
            // makes it visible at once.
            _out << dumpJson(j) << "\n";
          } else {
            printIndication(ind);
          }
          _out.flush();
        },
        [&](std::mutex& printing) {
          _scheduler.runRealTime(std::chrono::milliseconds(millis), _interrupted,
                                 [&](const WorkRun& run) {
                                   std::lock_guard<std::mutex> lock(printing);
                                   if (_format == Format::Json) {
                                     Json j = Json::object();
                                     j["call"] = runJson(run);
                                     _out << dumpJson(j) << "\n";
                                   }
                                   // In JSON this call adds nothing to standard output; it reports
                                   // a failure and updates ok.
                                   ok = reportRun(run) && ok;
                                   _out.flush();
                                 });
        });
    return ok ? kOk : kFailed;
  }

  // As a CIMOM does when a subscription is made (or removed): authorizeFilter,
  // activateFilter and enableIndications (deActivateFilter, disableIndications).
  int subscribe(const std::vector<std::string>& args, bool on) {
    const char* usage = on ? "subscribe NS:CLASS [QUERY] | subscribe --all"
                           : "unsubscribe NS:CLASS [QUERY] | unsubscribe --all";
    expectArgs(args, 1, 2, usage);
    std::vector<std::pair<std::string, std::string>> targets;  // (namespace, class)
    // --all makes one target for each namespace of each class registered as an indication
    // provider: a class in two namespaces is subscribed twice. It takes no query, since each
    // target gets its own default.
    if (args[0] == "--all") {
      if (args.size() != 1) throw UsageError(std::string("usage: ") + usage);
      for (const auto& reg : _om.registration()) {
        if (!reg.serves(MIType::Indication)) continue;
        for (const auto& ns : reg.namespaces) targets.emplace_back(ns, reg.className);
      }
    } else {
      // The path is needed just long enough to copy its names into strings, which outlive this
      // scope.
      CallScope scope;
      const PathNames names = namesOf(path(args[0]));
      targets.emplace_back(names.ns, names.className);
    }
    int result = kOk;
    Json done = Json::array();
    for (const auto& target : targets) {
      // Without a query, class X is asked for with "SELECT * FROM X".
      const std::string query = args.size() > 1 ? args[1] : "SELECT * FROM " + target.second;
      if (subscribeOne(target.first, target.second, query, on)) {
        done.push_back(target.first + ":" + target.second);
      } else {
        // A failed target does not stop the others. The successful ones are still listed below,
        // and the command ends with exit code 1.
        result = kFailed;
      }
    }
    if (_format == Format::Json) {
      Json j = Json::object();
      j[on ? "subscribed" : "unsubscribed"] = done;
      printJson(j);
    } else {
      for (const auto& what : done) {
        _out << "// " << (on ? "subscribed to " : "unsubscribed from ") << what.get<std::string>()
             << "\n";
      }
    }
    return result;
  }

  struct PathNames {
    std::string ns;
    std::string className;
  };

  // Copies both names out of the path as strings, so the result does not depend on how long the
  // path lives.
  static PathNames namesOf(const CMPIObjectPath* op) {
    return PathNames{cmpiText(op->ft->getNameSpace(op, nullptr)),
                     cmpiText(op->ft->getClassName(op, nullptr))};
  }

  // True when every step succeeded; a failed step is reported.
  bool subscribeOne(const std::string& ns, const std::string& cls, const std::string& query,
                    bool on) {
    // One scope per target, so what one subscription makes through the broker does not pile up
    // over a long --all list.
    CallScope scope;
    const CMPIBroker* mb = _om.broker();
    const CMPIObjectPath* op = mb->eft->newObjectPath(mb, ns.c_str(), cls.c_str(), nullptr);
    const std::string what = ns + ":" + cls;
    // Steps are recorded with their names as they are made, and each next one needs the last to be
    // ok. If authorizeFilter fails, it stays last, both later tests see its failure, and it is the
    // step named in the error.
    std::vector<std::pair<const char*, Reply>> steps;
    if (on) {
      steps.emplace_back("authorizeFilter", _om.authorizeFilter(op, query, "cimhost"));
      if (steps.back().second.ok()) {
        steps.emplace_back("activateFilter", _om.activateFilter(op, query, true));
      }
      if (steps.back().second.ok()) {
        steps.emplace_back("enableIndications", _om.enableIndications(op));
      }
    } else {
      // Taking a subscription down runs in the order filter first, then indications;
      // disableIndications is skipped if the filter could not be deactivated.
      steps.emplace_back("deActivateFilter", _om.deActivateFilter(op, query, true));
      if (steps.back().second.ok()) {
        steps.emplace_back("disableIndications", _om.disableIndications(op));
      }
    }
    const Reply& last = steps.back().second;
    if (!last.ok()) {
      error(std::string(steps.back().first) + " for " + what + ": " +
            statusText(last.rc, last.message));
      return false;
    }
    return true;
  }

  int listIndications(const std::vector<std::string>& args) {
    expectArgs(args, 0, 0, "indications");
    // Takes the indications the object manager holds at this moment, and neither starts the
    // scheduler nor waits for new ones.
    const auto all = _om.indications();
    if (_format == Format::Json) {
      Json list = Json::array();
      for (const auto& ind : all) list.push_back(indicationJson(*ind));
      printJson(list);
    } else {
      for (const auto& ind : all) printIndication(*ind);
    }
    return kOk;
  }

  // Names another hardware description (FILE, or --sample for the embedded
  // one) and prints the one in force. The provider libraries load it at their
  // next call; the object manager's own instances follow at once. A file that
  // cannot be used fails the command and changes nothing.
  int hardware(const std::vector<std::string>& args) {
    expectArgs(args, 0, 1, "hardware [FILE|--sample]");
    if (!args.empty()) {
      const std::string& what = args[0];
      // Keeps a mistyped option from being taken for a file name. A file whose name starts with
      // "--" can still be given with a directory in front, as "./--x".
      if (what.compare(0, 2, "--") == 0 && what != "--sample") {
        throw UsageError("unknown option " + what + " for hardware");
      }
      try {
        if (what == "--sample") {
          HardwareSwitch::useSample();
        } else {
          HardwareSwitch::use(what);
        }
      } catch (const HardwareSwitch::Error& e) {
        throw Failure(e.what());
      }
      // Reached only after the switch succeeded, because a failed one has thrown above.
      _om.refreshOwnInstances();
    }
    const std::string named = HardwareSwitch::named();
    if (_format == Format::Json) {
      Json j = Json::object();
      // An empty name stands for the embedded sample: null in JSON, words in MOF.
      j["hardware"] = named.empty() ? Json() : Json(named);
      printJson(j);
    } else {
      _out << "// hardware description: " << (named.empty() ? "the embedded sample" : named)
           << "\n";
    }
    _out.flush();
    return kOk;
  }

  int script(const std::vector<std::string>& args) {
    expectArgs(args, 1, 1, "script FILE|-");
    std::ifstream file;
    if (args[0] != "-") {
      file.open(args[0]);
      if (!file) throw Failure("cannot open script " + args[0]);
    }
    // With "-" the file object stays unopened and lines come from standard input.
    std::istream& in = args[0] == "-" ? std::cin : file;
    int result = kOk;
    std::string line;
    // A signal also ends a wait for the next line: its read is not restarted.
    while (!_interrupted && std::getline(in, line) && !_interrupted) {
      const auto first = line.find_first_not_of(" \t\r");
      // '#' starts a comment only as the first character that is not blank; further along it
      // belongs to the command. Trimming '\r' lets files with CRLF line ends work.
      if (first == std::string::npos || line[first] == '#') continue;
      const auto last = line.find_last_not_of(" \t\r");
      const std::string command = line.substr(first, last - first + 1);
      _out << "> " << command << "\n";
      _out.flush();  // seen as the command starts, also when it runs long
      int code = kOk;
      try {
        code = execute(splitCommandLine(command), true);
      } catch (const std::invalid_argument& e) {
        // Thrown for an unterminated quote, before execute is entered. It counts as a usage error
        // of this one line.
        error(e.what());
        code = kUsage;
      }
      // A failed line does not end the script. Every kind of failure becomes kFailed, so a script
      // with one usage error in it exits with 1 and not 2.
      if (code != kOk) result = kFailed;
    }
    _out.flush();
    if (_interrupted) {
      error(std::string(kInterruptedText) + ": the script stopped before its next command");
      return kFailed;
    }
    return result;
  }

  // Declared before the scheduler, which is built on it: members are destroyed in reverse order,
  // so the scheduler goes first.
  ObjectManager _om;
  Scheduler _scheduler;
  Format _format;
  std::ostream& _out;
  std::ostream& _err;
  const std::atomic<bool>& _interrupted;
};

}  // namespace

Cimhost::Cimhost(std::ostream& out, std::ostream& err, const std::atomic<bool>& interrupted)
    : _out(out), _err(err), _interrupted(interrupted) {}

// The steps run from cheap to costly: help and usage errors are settled before any file is loaded,
// then the hardware is chosen, then the session is built. Errors in the first step give exit code
// 2, and in the later ones 1 unless the command itself returns another.
int Cimhost::main(const std::vector<std::string>& args) {
  GlobalOptions options;
  try {
    options = parseGlobalOptions(args);
    // Tested before the missing command, so --help alone is enough.
    if (options.help) {
      _out << helpText();
      return kOk;
    }
    if (options.command.empty()) throw UsageError("no command given");
  } catch (const UsageError& e) {
    _err << "cimhost: " << e.what() << "\nTry 'cimhost --help'.\n";
    return kUsage;
  }
  if (options.hardware) {
    // Before the object manager exists, so that every library loads this one.
    try {
      HardwareSwitch::use(*options.hardware);
    } catch (const HardwareSwitch::Error& e) {
      _err << "error: " << e.what() << "\n";
      return kFailed;
    }
  }
  try {
    // Built inside the try block because the constructor loads the registration and the schema.
    Session session(options, _out, _err, _interrupted);
    return session.execute(options.command, false);
  } catch (const RegistrationError& e) {
    _err << "error: " << e.what() << "\n";
    return kFailed;
  } catch (const SchemaError& e) {
    _err << "error: " << e.what() << "\n";
    return kFailed;
  }
}

// Splits a script line at white space outside quotes. Single quotes group and are removed; double
// quotes group but stay in the word, with their backslashes, for whoever parses the value. So 'a
// b' gives the word a b, while N=string:"a b" stays one word with its quotes. Quotes may start
// inside a word: x'y z' gives xy z.
std::vector<std::string> splitCommandLine(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  // inWord is kept apart from word being empty, so that '' gives one empty word instead of none.
  bool inWord = false, inDouble = false, inSingle = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inSingle) {
      if (c == '\'') {
        inSingle = false;
      } else {
        word += c;
      }
    } else if (inDouble) {
      word += c;
      if (c == '\\' && i + 1 < line.size()) {
        // The character after a backslash is taken along unread, so \" does not end the quoted
        // part. Both characters stay in the word.
        word += line[++i];
      } else if (c == '"') {
        inDouble = false;
      }
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      inWord = true;
      if (c == '\'') {
        inSingle = true;
      } else {
        word += c;
        if (c == '"') inDouble = true;
      }
    }
  }
  // Checked before the last word is added, so a line with an open quote gives no words at all.
  if (inSingle || inDouble) throw std::invalid_argument("unterminated quote in: " + line);
  if (inWord) words.push_back(word);
  return words;
}

}  // namespace cimom
