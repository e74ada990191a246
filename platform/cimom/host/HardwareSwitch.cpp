// Naming the hardware description in force (see HardwareSwitch.h).
#include "HardwareSwitch.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace cimom {

const char* const HardwareSwitch::kVariable = "ZEL_HARDWARE_DESCRIPTION";

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string HardwareSwitch::read(const std::string& file) {
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(file.c_str(), "rb"));
  if (!f) {
    throw Error("cannot read hardware description " + file + ": " + std::strerror(errno));
  }
  std::string text;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) text.append(buffer, n);
  if (std::ferror(f.get())) {
    throw Error("cannot read hardware description " + file + ": " + std::strerror(errno));
  }
  return text;
}

void HardwareSwitch::use(const std::string& file) {
  if (file.empty()) throw Error("no hardware description named");
  const std::string text = read(file);
  nlohmann::json document;
  try {
    // As the description loader reads it: comments are allowed.
    document = nlohmann::json::parse(text, nullptr, true, true);
  } catch (const nlohmann::json::parse_error& e) {
    throw Error("hardware description " + file + " is not JSON: " + e.what());
  }
  ::setenv(kVariable, file.c_str(), 1);
}

void HardwareSwitch::useSample() {
  ::unsetenv(kVariable);
}

std::string HardwareSwitch::named() {
  const char* value = std::getenv(kVariable);
  return value ? value : "";
}

}  // namespace cimom
