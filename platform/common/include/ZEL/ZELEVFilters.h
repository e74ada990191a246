// The EV filter store: eight inclusion bits of the management processors, kept across restarts.
//
// Bit i says whether processor i + 1 counts toward the consolidated processor status. The bits
// live in the file "ZELEVFilters.json" of the state directory (settings::stateDirectory(),
// read at each call) as {"mpEVFilter": [8 booleans]}, replaced whole and atomically at each
// write. A store that was never written reads as the hardware description's "evFilter.bits"
// (eight true bits unless it says otherwise: an unset filter includes every processor). A
// damaged file fails the read that finds it and is set aside as "ZELEVFilters.json.damaged",
// so the store reads as never written from then on.
//
// The hardware description's "evFilter" section can also make a call fail: a non-zero
// "initResult", "closeResult", "getResult" or "setResult" is returned in place of that call
// (a failed set writes nothing). Every vector given to setMPEVFilter is recorded for tests
// (MPMRATestHooks).
//
// All operations are static and serialised by one process-wide lock. They go to a backend,
// the description-driven file store unless a test has installed another (setBackend); get and
// set work without init. Results: 0 success, otherwise one of the error codes below or a
// result the description gives.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace ZEL {

class ZELEVFilters {
 public:
  static constexpr std::size_t kBitCount = 8;

  static constexpr int kSuccess = 0;
  static constexpr int kErrorInvalidArgument = 1;  // null vector, or not eight bits to write
  static constexpr int kErrorNoDirectory = 2;      // the state directory cannot be had
  static constexpr int kErrorRead = 3;             // the file cannot be read
  static constexpr int kErrorCorrupt = 4;          // the file does not hold eight bits
  static constexpr int kErrorWrite = 5;            // the file cannot be written

  // Where the bits are kept. A backend may hand back or accept any number of bits; the file
  // store reads and writes exactly kBitCount.
  class Backend {
   public:
    virtual ~Backend() = default;
    virtual int init() = 0;
    virtual int close() = 0;
    virtual int read(std::vector<bool>& bits) = 0;
    virtual int write(const std::vector<bool>& bits) = 0;
  };

  // Checks that the store can be reached (the file store: the state directory exists or can
  // be created).
  static int init();
  static int close();
  // Replaces the contents of *bits with the stored bits; on failure *bits is left as it was.
  static int getMPEVFilter(std::vector<bool>* bits);
  // Stores the whole vector.
  static int setMPEVFilter(std::vector<bool> bits);

  // Installs `backend` for every later call and returns the one it replaces (null for the
  // description-driven file store); null reinstalls that store. For tests.
  static std::unique_ptr<Backend> setBackend(std::unique_ptr<Backend> backend);

  ZELEVFilters() = delete;
};

}  // namespace ZEL
