// SenderHarness: an in-process road for the storage alert senders.
//
// The sender sources are built straight into the test program (see CMakeLists.txt). The
// fixture makes a test object manager (no providers loaded) that checks every indication
// delivered against the project's class definitions (those registration/providers.reg
// names; one that does not fit is refused as a delivery failure), installs its broker as the
// framework's broker (ZEL::ZELUtil::setBroker), fixes the host name to "testhost" and
// catches every log line of the process. `send` runs a sender call as the CIMOM would
// run a provider request: inside one cimom::CallScope, with a fresh context from the
// object manager. What the sender delivered lands in the object manager's indication log
// (`delivered()`), with its namespace.
//
// Reading an indication: `value(ind, "TrapID")` gives "TYPE VALUE" in MOF text
// ("sint32 3034", "string \"testhost\"", "string[] {\"-1\", NULL}", "<missing>"), and
// `propertyNames(ind)` the names in the instance's order. `oids(ind)` gives the elements of
// "IndicationOIDs" with unset elements as "NULL".
//
// Database: `useDatabase(json)` writes a database file of the test's own and points
// ZEL_INDICATION_DB at it (read by each sender's constructor, so call it before making the
// sender); `databaseJson(class, {events})` makes a small valid one with a generic record per
// event. Failures: `failDelivery(rc, text)` makes the object manager refuse deliveries.
//
// Reusable by every sender test: include it, derive a fixture (or use SenderHarness with
// TEST_F) and make the sender under test with `logger` and "root/nvt".
#pragma once

#include "cimom/Broker.h"
#include "cimom/Handles.h"
#include "cimom/ObjectManager.h"
#include "cimom/Registration.h"
#include "cimom/Text.h"

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiContext.h"
#include "LogSink.h"
#include "Logger.h"
#include "ZEL/IndDBRec.h"
#include "ZEL/IndicationDB.h"
#include "ZEL/ZELUtil.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace storagealerts {

using IndicationPtr = std::shared_ptr<const cimom::Indication>;

// Keeps every log record of the process while installed.
class CapturingSink : public LogSink {
 public:
  void write(const LogLine& line) override {
    LogRecord record = recordOf(line);
    std::lock_guard<std::mutex> lock(_mutex);
    _records.push_back(std::move(record));
  }
  std::vector<LogRecord> records() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _records;
  }
  void clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _records.clear();
  }

 private:
  mutable std::mutex _mutex;
  std::vector<LogRecord> _records;
};

class SenderHarness : public testing::Test {
 protected:
  SenderHarness() : om(checkedOptions()), logger("StorageAlertTest") {
    setenv("ZEL_HOSTNAME", "testhost", 1);
    unsetenv("ZEL_INDICATION_DB");
    _previousSink = installLogSink(&_sink);
    ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker(om.broker()));
  }
  ~SenderHarness() override {
    ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker());
    installLogSink(_previousSink);
    unsetenv("ZEL_INDICATION_DB");
    unsetenv("ZEL_HOSTNAME");
    if (!_databasePath.empty()) std::remove(_databasePath.c_str());
  }

  // Runs `call(context)` as one CIMOM request of a provider.
  template <class Call>
  void send(Call&& call) {
    cimom::ContextPtr context = om.newContext();
    cimom::CallScope scope;
    call(CmpiCpp::CmpiContext(context.get()));
  }

  std::vector<IndicationPtr> delivered() const { return om.indications(); }

  // The only indication delivered so far; a failure (and null) when there is not exactly one.
  IndicationPtr only() const {
    const std::vector<IndicationPtr> all = om.indications();
    EXPECT_EQ(all.size(), 1u) << "delivered indications";
    return all.size() == 1 ? all.front() : nullptr;
  }

  // "TYPE VALUE" of a property in MOF text, or "<missing>".
  static std::string value(const IndicationPtr& ind, const std::string& name) {
    if (!ind) return "<no indication>";
    const CMPIInstance* inst = ind->instance.get();
    CMPIStatus st = {CMPI_RC_OK, nullptr};
    const CMPIData d = inst->ft->getProperty(inst, name.c_str(), &st);
    if (st.rc != CMPI_RC_OK) return "<missing>";
    return cimom::typeName(d.type) + " " + cimom::formatValue(d);
  }
  static bool has(const IndicationPtr& ind, const std::string& name) {
    return value(ind, name) != "<missing>";
  }
  static std::string className(const IndicationPtr& ind) {
    if (!ind) return "<no indication>";
    cimom::CallScope scope;
    const CMPIInstance* inst = ind->instance.get();
    const CMPIObjectPath* op = inst->ft->getObjectPath(inst, nullptr);
    return cimom::cmpiText(op->ft->getClassName(op, nullptr));
  }
  // "TYPE NAME = VALUE" of every property in the instance's order; IndicationTime's value
  // (the clock) is written as "<time>".
  static std::vector<std::string> typedLines(const IndicationPtr& ind) {
    std::vector<std::string> lines;
    if (!ind) return lines;
    cimom::CallScope scope;
    const CMPIInstance* inst = ind->instance.get();
    const unsigned count = inst->ft->getPropertyCount(inst, nullptr);
    for (unsigned i = 0; i < count; ++i) {
      CMPIString* name = nullptr;
      const CMPIData d = inst->ft->getPropertyAt(inst, i, &name, nullptr);
      const std::string text = cimom::cmpiText(name);
      lines.push_back(cimom::typeName(d.type) + " " + text + " = " +
                      (text == "IndicationTime" ? "<time>" : cimom::formatValue(d)));
    }
    return lines;
  }
  static std::vector<std::string> propertyNames(const IndicationPtr& ind) {
    std::vector<std::string> names;
    if (!ind) return names;
    cimom::CallScope scope;
    const CMPIInstance* inst = ind->instance.get();
    const unsigned count = inst->ft->getPropertyCount(inst, nullptr);
    for (unsigned i = 0; i < count; ++i) {
      CMPIString* name = nullptr;
      inst->ft->getPropertyAt(inst, i, &name, nullptr);
      names.push_back(cimom::cmpiText(name));
    }
    return names;
  }
  // The property names from "TrapID" on (empty when there is none).
  static std::vector<std::string> trapPropertyNames(const IndicationPtr& ind) {
    std::vector<std::string> names = propertyNames(ind);
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == "TrapID") return std::vector<std::string>(names.begin() + i, names.end());
    }
    return {};
  }
  // The built-in database record of an event of `alertClass`, which must exist.
  static ZEL::IndDBRec builtInRecord(const std::string& alertClass, int eventId) {
    Logger log("record");
    ZEL::IndicationDB database(log, alertClass);
    ZEL::IndDBRec record;
    EXPECT_EQ(database.getRecord(eventId, record), ZEL::IndicationDB::kFound) << eventId;
    return record;
  }
  // A value as value() shows it.
  static std::string sint32(int v) { return "sint32 " + std::to_string(v); }
  static std::string text(const std::string& v) { return "string \"" + v + "\""; }
  // The elements of a string array property in MOF text without quotes ("NULL" when unset).
  static std::vector<std::string> stringArray(const IndicationPtr& ind, const std::string& name) {
    std::vector<std::string> out;
    if (!ind) return out;
    const CMPIInstance* inst = ind->instance.get();
    CMPIStatus st = {CMPI_RC_OK, nullptr};
    const CMPIData d = inst->ft->getProperty(inst, name.c_str(), &st);
    if (st.rc != CMPI_RC_OK || !(d.type & CMPI_ARRAY) || d.value.array == nullptr) return out;
    const CMPIArray* array = d.value.array;
    const CMPICount size = array->ft->getSize(array, nullptr);
    for (CMPICount i = 0; i < size; ++i) {
      const CMPIData e = array->ft->getElementAt(array, i, nullptr);
      if ((e.state & CMPI_nullValue) || e.value.string == nullptr) {
        out.push_back("NULL");
      } else {
        out.push_back(cimom::cmpiText(e.value.string));
      }
    }
    return out;
  }
  static std::vector<std::string> oids(const IndicationPtr& ind) {
    return stringArray(ind, "IndicationOIDs");
  }

  // Writes `json` to a file of the test's own and points ZEL_INDICATION_DB at it.
  void useDatabase(const std::string& json) {
    if (_databasePath.empty()) {
      _databasePath = testing::TempDir() + "alerts-db-" + std::to_string(getpid()) + "-" +
                      std::to_string(++serial()) + ".json";
    }
    std::ofstream(_databasePath) << json;
    setenv("ZEL_INDICATION_DB", _databasePath.c_str(), 1);
  }
  // A valid database with one record per event of `events` for `alertClass`: perceived
  // severity 2, summary "Summary <id>", description "Description <id>", category 4,
  // alert type 5, probable cause 1, cause "Cause <id>", actions "Actions <id>".
  static std::string databaseJson(const std::string& alertClass, const std::vector<int>& events) {
    std::ostringstream out;
    out << R"({"format": 1, "eventCategories": {"4": "Storage controller"}, "alertClasses": {")"
        << alertClass << R"(": {"providerName": "ZELVeloraArray", "events": {)";
    for (size_t i = 0; i < events.size(); ++i) {
      const std::string id = std::to_string(events[i]);
      out << (i ? ", " : "") << '"' << id << R"(": {"perceivedSeverity": 2, "summary": "Summary )"
          << id << R"(", "description": "Description )" << id
          << R"(", "eventCategory": 4, "alertType": 5, "probableCause": 1, )"
          << R"("probableCauseDescription": "Cause )" << id
          << R"(", "recommendedActions": "Actions )" << id << "\"}";
    }
    out << "}}}}";
    return out.str();
  }

  void failDelivery(CMPIrc rc, const std::string& message) { om.setDeliveryFailure(rc, message); }

  std::vector<LogRecord> logRecords() const { return _sink.records(); }
  // Lines whose text is exactly `text` (at `level`, or at any level).
  size_t countLog(const std::string& text) const {
    size_t n = 0;
    for (const LogRecord& r : _sink.records()) n += r.text == text ? 1 : 0;
    return n;
  }
  size_t countLog(const std::string& text, LogLevel level) const {
    size_t n = 0;
    for (const LogRecord& r : _sink.records()) n += (r.text == text && r.level == level) ? 1 : 0;
    return n;
  }
  // Lines at error level.
  std::vector<LogRecord> errors() const {
    std::vector<LogRecord> out;
    for (const LogRecord& r : _sink.records()) {
      if (r.level == LogLevel::Error) out.push_back(r);
    }
    return out;
  }
  void clearLog() { _sink.clear(); }

  cimom::ObjectManager om;
  Logger logger;

 private:
  static cimom::ObjectManager::Options checkedOptions() {
    cimom::ObjectManager::Options o;
    o.schema = cimom::loadRegistration(PROVIDER_REGISTRATION).schema;
    return o;
  }
  static int& serial() {
    static int n = 0;
    return n;
  }

  CapturingSink _sink;
  LogSink* _previousSink = nullptr;
  std::string _databasePath;
};

}  // namespace storagealerts
