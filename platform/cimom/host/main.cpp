// cimhost: the command-line front of the test object manager (cimhost --help).
#include "Cimhost.h"

#include <atomic>
#include <csignal>
#include <iostream>

namespace {

std::atomic<bool> g_interrupted{false};

extern "C" void onInterrupt(int) {
  g_interrupted = true;
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGINT, onInterrupt);
  std::signal(SIGTERM, onInterrupt);
  cimom::Cimhost host(std::cout, std::cerr, g_interrupted);
  return host.main(std::vector<std::string>(argv + 1, argv + argc));
}
