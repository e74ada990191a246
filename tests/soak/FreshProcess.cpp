/*
 * Holds both ends of a run in a second process: spawn() is the parent's side, serve() the child's.
 * The outcome comes back as an exit status and the model file, and spawn() reads the file only
 * after the status says success. Problem text goes to the child's stderr.
 */
#include "FreshProcess.h"

#include "SoakHost.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

extern char** environ;

namespace soak {
namespace {

const char* const kSelf = "/proc/self/exe";
constexpr int kServed = 0;
constexpr int kServeFailed = 1;

// This process's environment with each variable of `replaced` set to its value.
std::vector<std::string> environmentWith(const FreshProcess::Environment& replaced) {
  std::vector<std::string> entries;
  for (char** each = environ; *each != nullptr; ++each) {
    const std::string entry = *each;
    bool keep = true;
    for (const auto& variable : replaced) {
      // The "=" makes the whole name match: replacing A drops "A=1" but keeps "AB=1".
      if (entry.rfind(variable.first + "=", 0) == 0) keep = false;
    }
    if (keep) entries.push_back(entry);
  }
  for (const auto& variable : replaced) entries.push_back(variable.first + "=" + variable.second);
  return entries;
}

std::string endText(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "wait status " + std::to_string(status);
}

}  // namespace

FreshProcess::Result FreshProcess::spawn(const std::string& modelFile,
                                         const Environment& replaced) {
  std::vector<std::string> entries = environmentWith(replaced);
  std::vector<char*> envp;
  // envp points into the strings of `entries`, so that vector must stay unchanged until
  // posix_spawn returns.
  for (std::string& entry : entries) envp.push_back(&entry[0]);
  envp.push_back(nullptr);
  std::string program = kSelf;
  std::string option = kOption;
  std::string file = modelFile;
  char* argv[] = {&program[0], &option[0], &file[0], nullptr};

  Result result;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, kSelf, nullptr, nullptr, argv, envp.data());
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (spawned != 0) {
    result.status = std::string("cannot start: ") + std::strerror(spawned);
    return result;
  }
  int status = 0;
  // A signal can interrupt the wait with EINTR while the child still runs; then wait again.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      result.status = std::string("cannot wait: ") + std::strerror(errno);
      return result;
    }
  }
  result.status = endText(status);
  result.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == kServed;
  // read() throws when the file cannot be opened, so spawn() can throw too; after any other ending
  // the snapshot stays empty.
  if (result.exitedCleanly) result.snapshot = ModelSnapshot::read(modelFile);
  return result;
}

int FreshProcess::serve(const std::string& modelFile) {
  try {
    std::vector<std::string> problems;
    {
      // The inner block destroys the host before the exit status is chosen; `problems` lives
      // outside it to survive that.
      SoakHost host;
      problems = host.subscribeAll();
      for (const std::string& problem : host.runRound()) problems.push_back(problem);
      ModelSnapshot::take(host.om(), host.schema()).write(modelFile);
    }
    for (const std::string& problem : problems) std::cerr << "fresh process: " << problem << "\n";
    return problems.empty() ? kServed : kServeFailed;
  } catch (const std::exception& e) {
    std::cerr << "fresh process: " << e.what() << "\n";
    return kServeFailed;
  }
}

}  // namespace soak
