// cimhost: the command-line front of the test object manager (cimhost --help).
#include "Cimhost.h"

#include <signal.h>
#include <atomic>

#include <csignal>
#include <iostream>

namespace {

std::atomic<bool> g_interrupted{false};

// The first signal asks the running command to stop; a second one ends the process at once,
// for a command stuck where it cannot look.
extern "C" void onInterrupt(int signalNumber) {
  if (g_interrupted.exchange(true)) {
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
  }
}

// Without SA_RESTART, so that a read of the next script line returns when a signal comes.
void catchSignal(int signalNumber) {
  struct sigaction action {};
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(signalNumber, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  catchSignal(SIGINT);
  catchSignal(SIGTERM);
  cimom::Cimhost host(std::cout, std::cerr, g_interrupted);
  return host.main(std::vector<std::string>(argv + 1, argv + argc));
}
