/*
 * Keeps the EV filter, a fixed number of bits, as a JSON array of booleans in the state directory.
 * The public calls take one mutex and pass to the current backend: an installed one, or else the
 * file store wrapped by the hardware description. The wrapper asks the description first and
 * reaches the file only when the description gives success for that call. Reads hand out bits only
 * after the whole file has been checked, and writes replace the file whole.
 */
#include "ZEL/ZELEVFilters.h"

#include "Logger.h"
#include "MPStoreSimulation.h"
#include "StateFile.h"
#include "ZEL/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace ZEL {
namespace {

const char kFileName[] = "ZELEVFilters.json";
const char kDamagedSuffix[] = ".damaged";
const char kBitsMember[] = "mpEVFilter";

Logger filterLogger() {
  Logger logger("ZELCommon");
  logger.appendLogSource(":ZELEVFilters");
  return logger;
}

// The bits kept in the state directory.
class FileBackend : public ZELEVFilters::Backend {
 public:
  int init() override {
    std::string directory;
    return haveDirectory(directory);
  }

  // No file is held open between calls, so there is nothing to release.
  int close() override { return ZELEVFilters::kSuccess; }

  int read(std::vector<bool>& bits) override {
    // Without a description, a store that was never written reads as all true.
    // DescribedFileBackend bypasses this default by calling readStored() with its own bits.
    return readStored(bits, std::vector<bool>(ZELEVFilters::kBitCount, true));
  }

  // The stored bits, or `neverWritten` when no file exists. A damaged file fails this read
  // and is set aside, so that later reads find the store never written.
  int readStored(std::vector<bool>& bits, const std::vector<bool>& neverWritten) {
    const std::string path = filePath();
    std::string text;
    std::string error;
    switch (statefile::readFile(path, text, error)) {
      case statefile::ReadStatus::Missing:
        bits = neverWritten;
        return ZELEVFilters::kSuccess;
      case statefile::ReadStatus::Failed:
        // A file that could not be read stays where it is, since its contents may be fine; only
        // contents that fail parse() are set aside.
        filterLogger().error("EV filter not read: %s", error.c_str());
        return ZELEVFilters::kErrorRead;
      case statefile::ReadStatus::Read:
        break;
    }
    if (!parse(text, bits, error)) {
      filterLogger().error("EV filter file %s is damaged: %s", path.c_str(), error.c_str());
      // This read still reports the damage. Once the file has been renamed, the next read takes
      // the Missing branch and succeeds with the neverWritten bits.
      setAside(path);
      return ZELEVFilters::kErrorCorrupt;
    }
    return ZELEVFilters::kSuccess;
  }

  int write(const std::vector<bool>& bits) override {
    // parse() accepts exactly kBitCount elements, so a file of another length would be treated as
    // damaged at the next read.
    if (bits.size() != ZELEVFilters::kBitCount) {
      filterLogger().error("EV filter not written: %u bits given, the filter has %u",
                           static_cast<unsigned>(bits.size()),
                           static_cast<unsigned>(ZELEVFilters::kBitCount));
      return ZELEVFilters::kErrorInvalidArgument;
    }
    std::string directory;
    // The directory is ensured on each write, so a write does not depend on an earlier init() or
    // on the directory still being there.
    const int rc = haveDirectory(directory);
    if (rc != ZELEVFilters::kSuccess) return rc;
    nlohmann::json document = nlohmann::json::object();
    document[kBitsMember] = bits;
    std::string error;
    if (!statefile::writeAtomically(statefile::joinPath(directory, kFileName),
                                    document.dump(2) + "\n", error)) {
      filterLogger().error("EV filter not written: %s", error.c_str());
      return ZELEVFilters::kErrorWrite;
    }
    return ZELEVFilters::kSuccess;
  }

 private:
  static std::string filePath() {
    return statefile::joinPath(settings::stateDirectory(), kFileName);
  }

  static void setAside(const std::string& path) {
    const std::string damaged = path + kDamagedSuffix;
    // If the rename fails, the damaged file keeps its name and the next read reports the damage
    // again. An earlier file with the suffix is replaced.
    if (std::rename(path.c_str(), damaged.c_str()) == 0) {
      filterLogger().warn("EV filter file set aside as %s; the filter reads as never written",
                          damaged.c_str());
    }
  }

  static int haveDirectory(std::string& directory) {
    directory = settings::stateDirectory();
    std::string error;
    if (statefile::ensureDirectory(directory, error)) return ZELEVFilters::kSuccess;
    filterLogger().error("EV filter store unavailable: %s", error.c_str());
    return ZELEVFilters::kErrorNoDirectory;
  }

  // Changes bits only when the whole document is valid; otherwise error says what was wrong and
  // bits stay as they were.
  static bool parse(const std::string& text, std::vector<bool>& bits, std::string& error) {
    nlohmann::json document;
    try {
      document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
      error = e.what();
      return false;
    }
    const auto member = document.is_object() ? document.find(kBitsMember) : document.end();
    // The object test comes first again because member is just a placeholder when the document is,
    // say, a bare array.
    if (!document.is_object() || member == document.end() || !member->is_array()) {
      error = std::string("no \"") + kBitsMember + "\" array";
      return false;
    }
    if (member->size() != ZELEVFilters::kBitCount) {
      error = "the array does not hold " + std::to_string(ZELEVFilters::kBitCount) + " bits";
      return false;
    }
    std::vector<bool> result;
    for (const auto& bit : *member) {
      // get<bool>() throws on any other JSON type, and this loop is outside the try block, so the
      // type is tested beforehand.
      if (!bit.is_boolean()) {
        error = "an element is not true or false";
        return false;
      }
      result.push_back(bit.get<bool>());
    }
    bits.swap(result);
    return true;
  }
};

// The file store as the hardware description shapes it: a non-zero result of the description's
// "evFilter" section is returned in place of the call, and its bits are what a store that was
// never written holds.
class DescribedFileBackend : public ZELEVFilters::Backend {
 public:
  int init() override {
    const int described = describe().initResult;
    return described != ZELEVFilters::kSuccess ? described : _file.init();
  }

  int close() override {
    const int described = describe().closeResult;
    return described != ZELEVFilters::kSuccess ? described : _file.close();
  }

  int read(std::vector<bool>& bits) override {
    // One description serves both the result and the bits, so the two belong together. It is
    // fetched anew for each call, not kept.
    const EVFilterDescription described = describe();
    if (described.getResult != ZELEVFilters::kSuccess) return described.getResult;
    return _file.readStored(bits, described.bits);
  }

  int write(const std::vector<bool>& bits) override {
    const int described = describe().setResult;
    return described != ZELEVFilters::kSuccess ? described : _file.write(bits);
  }

 private:
  static EVFilterDescription describe() {
    Logger logger = filterLogger();
    return MPStoreSimulation::evFilter(logger);
  }

  FileBackend _file;
};

std::mutex& storeMutex() {
  static std::mutex mutex;
  return mutex;
}

// The installed test backend; null means the file store. Guarded by storeMutex().
std::unique_ptr<ZELEVFilters::Backend>& installedBackend() {
  static std::unique_ptr<ZELEVFilters::Backend> backend;
  return backend;
}

// The caller must hold storeMutex() for as long as it uses the reference, because setBackend() may
// hand the installed object away.
ZELEVFilters::Backend& backend() {
  static DescribedFileBackend describedBackend;
  std::unique_ptr<ZELEVFilters::Backend>& installed = installedBackend();
  return installed ? *installed : describedBackend;
}

}  // namespace

int ZELEVFilters::init() {
  std::lock_guard<std::mutex> lock(storeMutex());
  return backend().init();
}

int ZELEVFilters::close() {
  std::lock_guard<std::mutex> lock(storeMutex());
  return backend().close();
}

int ZELEVFilters::getMPEVFilter(std::vector<bool>* bits) {
  if (bits == nullptr) return kErrorInvalidArgument;
  // Reading into a local vector leaves the caller's bits untouched on failure, and the lock is
  // released before they are swapped in.
  std::vector<bool> stored;
  int rc;
  {
    std::lock_guard<std::mutex> lock(storeMutex());
    rc = backend().read(stored);
  }
  if (rc == kSuccess) bits->swap(stored);
  return rc;
}

int ZELEVFilters::setMPEVFilter(std::vector<bool> bits) {
  // Noted before the length check and before the lock is taken, so a write that is then refused
  // has been noted too.
  MPStoreSimulation::noteEVFilterWrite(bits);
  std::lock_guard<std::mutex> lock(storeMutex());
  return backend().write(bits);
}

// Passing null brings the file store back, and a null result means the file store was in use.
// Ownership moves both ways; neither init() nor close() is called on the backends here.
std::unique_ptr<ZELEVFilters::Backend> ZELEVFilters::setBackend(std::unique_ptr<Backend> next) {
  std::lock_guard<std::mutex> lock(storeMutex());
  std::unique_ptr<Backend> previous = std::move(installedBackend());
  installedBackend() = std::move(next);
  return previous;
}

}  // namespace ZEL
