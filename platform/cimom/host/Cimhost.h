// cimom::Cimhost: the cimhost program, on an output and an error stream.
//
// It reads the global options and the registration, names the hardware
// description (--hardware), makes one ObjectManager (whose own instances follow
// that description) and a Scheduler, and runs one command or a script of
// commands against them. main.cpp only wires it to the process.
#pragma once

#include <atomic>
#include <iosfwd>
#include <string>
#include <vector>

namespace cimom {

class Cimhost {
 public:
  // `interrupted` (set from SIGINT and SIGTERM) stops every command: 'run' ends, 'work'
  // starts no further round, a script runs no further command and exits 1, and any
  // other command that saw it exits 1.
  Cimhost(std::ostream& out, std::ostream& err, const std::atomic<bool>& interrupted);

  // Runs cimhost with the words after the program name; returns the exit code:
  // 0 success, 1 a failed request or unreadable file, 2 a usage error.
  int main(const std::vector<std::string>& args);

  static std::string helpText();

 private:
  std::ostream& _out;
  std::ostream& _err;
  const std::atomic<bool>& _interrupted;
};

// Splits a script line into words: blanks separate words, double-quoted text
// is kept as written (quotes included), single quotes group and are removed.
// Throws std::invalid_argument for an unterminated quote.
std::vector<std::string> splitCommandLine(const std::string& line);

}  // namespace cimom
