/*
 * Feeds a hardware description to the storage tests, either as text held in memory or as a file
 * named by an environment variable. The in-memory helper sets its text, builds a data source and
 * collects the controllers it walks; later edits replace only the text. The description is
 * process-wide state, so both helpers reset it when they end, and two of them should not be alive
 * at once.
 */
#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

const char* const kVariable = "ZEL_HARDWARE_DESCRIPTION";

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace

InlineStorage::InlineStorage(const std::string& description) : _logger("VeloraArrayTest") {
  hw::HardwareDescription::setTextForTests(description);
  _source.reset(internalVeloraArrayControllerMRAFactory(_logger));
  // The walk ends at the first null, so a source without controllers leaves the list empty. The
  // pointers are kept without ownership.
  for (VeloraArrayController* c = _source->getFirstData(); c != nullptr;
       c = _source->getNextData(c)) {
    _controllers.push_back(c);
  }
}

InlineStorage::~InlineStorage() {
  // The source goes first, so it does not outlive the text it was made over.
  _source.reset();
  hw::HardwareDescription::resetForTests();
}

void InlineStorage::edit(const std::string& description) {
  hw::HardwareDescription::setTextForTests(description);
}

DescriptionFileFixture::DescriptionFileFixture() {
  // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/veloraarray-test-XXXXXX";
  const char* directory = ::mkdtemp(pattern);
  if (directory == nullptr) throw std::runtime_error("cannot make a temporary directory");
  _directory = directory;
  _path = _directory + "/hardware.json";
  ::setenv(kVariable, _path.c_str(), 1);
  hw::HardwareDescription::resetForTests();
}

DescriptionFileFixture::~DescriptionFileFixture() {
  ::unsetenv(kVariable);
  hw::HardwareDescription::resetForTests();
  // rmdir removes only an empty directory, so both files go first; the staging file is there only
  // if a rename did not happen.
  std::remove(_path.c_str());
  std::remove((_path + ".new").c_str());
  ::rmdir(_directory.c_str());
}

void DescriptionFileFixture::write(const std::string& text) {
  const std::string staging = _path + ".new";
  writeFile(staging, text);
  if (std::rename(staging.c_str(), _path.c_str()) != 0) {
    throw std::runtime_error("cannot rename " + staging);
  }
}

void DescriptionFileFixture::overwrite(const std::string& text) {
  writeFile(_path, text);
}

void DescriptionFileFixture::remove() {
  std::remove(_path.c_str());
}

std::string oneController(const std::string& controllerBody) {
  return "{\"storage\": {\"controllers\": [{" + controllerBody + "}]}}";
}
