/*
 * Builds the broker that providers see as a CMPIBroker and gives the host its side of it. The
 * constructor fills this broker's own function tables and points the C structure at them;
 * BrokerCore::of finds the way back from that structure in each up-call. The host installs the
 * up-call handler, makes contexts, results, enumerations and select expressions, and reads the log
 * through Broker.
 */
#include "cimom/Broker.h"

#include <utility>

#include "Arena.h"
#include "BrokerCore.h"
#include "Context.h"
#include "Enumeration.h"
#include "Result.h"
#include "SelectExp.h"
#include "Value.h"

namespace cimom::detail {

void LogBook::add(Broker::LogRecord record) {
  std::lock_guard<std::mutex> lock(_mutex);
  _records.push_back(std::move(record));
  // The oldest records go first, so the book never keeps more than kLogRecords.
  while (_records.size() > Broker::kLogRecords) {
    _records.pop_front();
  }
}

std::vector<Broker::LogRecord> LogBook::records() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return std::vector<Broker::LogRecord>(_records.begin(), _records.end());
}

BrokerCore::BrokerCore(const Broker::Options& opts)
    : options(opts),
      bft(brokerTable(opts.version)),
      eft(encapsulationTable(opts.version)),
      xft(extensionTable(opts.version)),
      mft(memoryTable(opts.version)) {
  // A name that is no entry throws here, and then no broker comes into being.
  clearEntries(*this, options.nullEntries);
  broker.hdl = this;
  // The structure points into this very object, so a core must not be copied or moved.
  broker.bft = &bft;
  broker.eft = &eft;
  broker.xft = &xft;
  broker.mft = &mft;
}

BrokerCore* BrokerCore::of(const CMPIBroker* mb) {
  if (mb == nullptr || mb->hdl == nullptr) {
    return nullptr;
  }
  auto* core = static_cast<BrokerCore*>(mb->hdl);
  // The address check refuses a copy of the CMPIBroker structure: its hdl leads to a real core,
  // but that core's broker is a different one.
  return &core->broker == mb ? core : nullptr;
}

}  // namespace cimom::detail

namespace cimom {

namespace {

CMPIData itemOf(CMPIType type, CMPIValue value) {
  CMPIData data;
  data.type = type;
  data.state = CMPI_goodValue;
  data.value = value;
  return data;
}

std::vector<detail::Value> copies(const std::vector<CMPIData>& items) {
  std::vector<detail::Value> values;
  values.reserve(items.size());
  for (const CMPIData& item : items) {
    detail::Value value;
    if (detail::Value::fromData(item, &value) != CMPI_RC_OK) {
      // A null is put in rather than the item skipped, so that the enumeration keeps its length
      // and order.
      value = detail::Value();  // what cannot be copied reads as null
    }
    values.push_back(std::move(value));
  }
  return values;
}

}  // namespace

struct Broker::Impl {
  explicit Impl(const Options& options) : core(options) {}
  detail::BrokerCore core;
};

Broker::Broker() : Broker(Options()) {}

Broker::Broker(const Options& options) : _impl(std::make_unique<Impl>(options)) {}

Broker::~Broker() = default;

const CMPIBroker* Broker::cmpi() const {
  return &_impl->core.broker;
}

void Broker::setUpcalls(Upcalls* upcalls) {
  // Pairs with the acquire load in handlerOf, so a thread that sees the handler also sees it fully
  // set up. Only the pointer is stored: the caller keeps ownership, and null turns the up-calls
  // off.
  _impl->core.upcalls.store(upcalls, std::memory_order_release);
}

CMPIContext* Broker::newContext() const {
  return detail::makeContext();
}

CMPIResult* Broker::newResult(ResultData& into) const {
  return detail::makeResult(into);
}

CMPIEnumeration* Broker::newEnumeration(const std::vector<CMPIData>& items) const {
  return detail::newEnumeration(copies(items));
}

// Wraps each pointer as a CMPIData and goes through the overload above, which copies the items.
CMPIEnumeration* Broker::newEnumeration(const std::vector<CMPIInstance*>& instances) const {
  std::vector<CMPIData> items;
  for (CMPIInstance* inst : instances) {
    CMPIValue value;
    value.inst = inst;
    items.push_back(itemOf(CMPI_instance, value));
  }
  return newEnumeration(items);
}

CMPIEnumeration* Broker::newEnumeration(const std::vector<CMPIObjectPath*>& paths) const {
  std::vector<CMPIData> items;
  for (CMPIObjectPath* path : paths) {
    CMPIValue value;
    value.ref = path;
    items.push_back(itemOf(CMPI_ref, value));
  }
  return newEnumeration(items);
}

CMPISelectExp* Broker::newSelectExp(const char* query, const char* language) const {
  // A null query or language becomes an empty string, as std::string must not be built from null.
  return detail::makeSelectExp(
      detail::SelectExpData{query != nullptr ? query : "", language != nullptr ? language : ""});
}

std::vector<Broker::LogRecord> Broker::logRecords() const {
  return _impl->core.log.records();
}

size_t Broker::liveObjects() {
  return detail::liveCount();
}

}  // namespace cimom
