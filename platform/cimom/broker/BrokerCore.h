// BrokerCore: everything behind one cimom::Broker, reached from a provider's
// CMPIBroker through its hdl. The four function tables are this broker's own
// copies (so that entries can be left null per broker); they, the options and
// the name are fixed once constructed and are read by many threads at once.
// The up-call handler is swapped atomically; the log book has its own lock.
#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <vector>

#include "cimom/Broker.h"

namespace cimom::detail {

// The most recent log messages and traces.
class LogBook {
 public:
  void add(Broker::LogRecord record);
  std::vector<Broker::LogRecord> records() const;

 private:
  mutable std::mutex _mutex;
  std::deque<Broker::LogRecord> _records;
};

// The full tables of this broker, made for the version it reports.
CMPIBrokerFT brokerTable(CMPIVersion version);
CMPIBrokerEncFT encapsulationTable(CMPIVersion version);
CMPIBrokerExtFT extensionTable(CMPIVersion version);
CMPIBrokerMemFT memoryTable(CMPIVersion version);

struct BrokerCore {
  explicit BrokerCore(const Broker::Options& options);
  BrokerCore(const BrokerCore&) = delete;
  BrokerCore& operator=(const BrokerCore&) = delete;

  // The core behind a CMPIBroker; null for a null or foreign broker.
  static BrokerCore* of(const CMPIBroker* mb);

  const Broker::Options options;
  CMPIBrokerFT bft;
  CMPIBrokerEncFT eft;
  CMPIBrokerExtFT xft;
  CMPIBrokerMemFT mft;
  CMPIBroker broker;
  std::atomic<Upcalls*> upcalls{nullptr};
  LogBook log;
  char messageFile = 0;  // what every message file handle points to
};

// Clears the entries named in `names` in the core's tables; throws
// std::invalid_argument for a name that is no entry.
void clearEntries(BrokerCore& core, const std::vector<std::string>& names);

}  // namespace cimom::detail
