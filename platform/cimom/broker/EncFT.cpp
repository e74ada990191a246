// The broker's encapsulated-data table (CMPIBrokerEncFT): factories of the
// encapsulated types, type information, messages, logging and tracing.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Args.h"
#include "Array.h"
#include "BrokerCore.h"
#include "DateTime.h"
#include "Error.h"
#include "Instance.h"
#include "ObjectPath.h"
#include "SelectExp.h"
#include "String.h"
#include "Text.h"

namespace cimom::detail {

namespace {

// Null when the broker is not valid (and *rc then says so).
BrokerCore* brokerOf(const CMPIBroker* mb, CMPIStatus* rc) {
  // Success is recorded up front, so the factories that call this write *rc again only when a
  // later step fails, apart from newArrayEntry, which always sets its own code.
  BrokerCore* core = BrokerCore::of(mb);
  setStatus(rc, core != nullptr ? CMPI_RC_OK : CMPI_RC_ERR_INVALID_PARAMETER);
  return core;
}

// Reads `count` (type, value) pairs as the CMFmt* macros pass them; false for a
// type they do not pass.
bool readArguments(CMPICount count, va_list args, std::vector<std::string>* out) {
  char text[64];
  for (CMPICount i = 0; i < count; ++i) {
    // Each va_arg type must match what was passed, after the default promotions: small integers
    // and booleans arrive as int, and float arrives as double.
    const int type = va_arg(args, int);
    switch (type) {
      case CMPI_sint8:
      case CMPI_sint16:
        std::snprintf(text, sizeof text, "%d", va_arg(args, int));
        break;
      case CMPI_sint32:
        std::snprintf(text, sizeof text, "%ld", va_arg(args, long));
        break;
      case CMPI_sint64:
        std::snprintf(text, sizeof text, "%lld", va_arg(args, long long));
        break;
      case CMPI_uint8:
      case CMPI_uint16:
        // Read as the promoted int, then made unsigned to match %u.
        std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(va_arg(args, int)));
        break;
      case CMPI_uint32:
        std::snprintf(text, sizeof text, "%lu", va_arg(args, unsigned long));
        break;
      case CMPI_uint64:
        std::snprintf(text, sizeof text, "%llu", va_arg(args, unsigned long long));
        break;
      case CMPI_real32:
      case CMPI_real64:
        // %g keeps six significant digits, so 1234567.0 becomes 1.23457e+06.
        std::snprintf(text, sizeof text, "%g", va_arg(args, double));
        break;
      case CMPI_boolean:
        std::snprintf(text, sizeof text, "%s", va_arg(args, int) != 0 ? "true" : "false");
        break;
      case CMPI_chars: {
        const char* chars = va_arg(args, const char*);
        // Strings skip the shared buffer, and the append after the switch, so they are not cut to
        // 63 characters. A null pointer counts as an empty string.
        out->emplace_back(chars != nullptr ? chars : "");
        continue;
      }
      case CMPI_string:
        out->push_back(textOf(va_arg(args, const CMPIString*)));
        continue;
      default:
        // The size of an unknown argument is not known, so it cannot be skipped to reach the ones
        // after it.
        return false;
    }
    out->emplace_back(text);
  }
  return true;
}

// The default message with $0..$9 replaced by the arguments; a placeholder
// without an argument stays as written.
std::string substitute(const char* format, const std::vector<std::string>& arguments) {
  std::string message;
  for (const char* c = format; *c != '\0'; ++c) {
    // Only one digit is read, so "$10" means argument 1 followed by a literal 0. At the end of the
    // format c[1] is the terminator and the test fails.
    if (c[0] == '$' && c[1] >= '0' && c[1] <= '9') {
      const auto index = static_cast<size_t>(c[1] - '0');
      if (index < arguments.size()) {
        message += arguments[index];
        // Steps over the digit, while the loop steps over the '$'. Inserted text is not scanned
        // again, so a "$1" inside an argument stays literal. With arguments "3" and "5", "$0 of
        // $1: $2" becomes "3 of 5: $2".
        ++c;
        continue;
      }
    }
    message += *c;
  }
  return message;
}

// Common body of getMessage and getMessage2. The caller starts and ends args, so the early returns
// here need no cleanup; args must not be read again afterwards except by va_end.
CMPIString* formatMessage(const CMPIBroker* mb, const char* defMsg, CMPIStatus* rc, CMPICount count,
                          va_list args) {
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  if (defMsg == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return nullptr;
  }
  std::vector<std::string> arguments;
  if (!readArguments(count, args, &arguments)) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return nullptr;
  }
  return newString(substitute(defMsg, arguments));
}

// The environment is read on every call, and the variable only has to exist: an empty value also
// turns tracing on.
bool traceEnabled() {
  return std::getenv("CIMOM_TRACE") != nullptr;
}

CMPIInstance* newInstanceEntry(const CMPIBroker* mb, const CMPIObjectPath* op, CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  // The path is an argument here, so a bad one gives INVALID_PARAMETER rather than the
  // INVALID_HANDLE that an object's own functions report.
  ObjectPathObj* path = ObjectPathObj::of(op);
  if (path == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return nullptr;
  }
  return newInstance(path->data.read());
}

CMPIObjectPath* newObjectPathEntry(const CMPIBroker* mb, const char* ns, const char* cn,
                                   CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  // A null namespace or class name is accepted and stored as an empty string.
  PathData data;
  data.nameSpace = ns != nullptr ? ns : "";
  data.className = cn != nullptr ? cn : "";
  return newObjectPath(std::move(data));
}

CMPIArgs* newArgsEntry(const CMPIBroker* mb, CMPIStatus* rc) {
  return brokerOf(mb, rc) != nullptr ? newArgs() : nullptr;
}

CMPIString* newStringEntry(const CMPIBroker* mb, const char* data, CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  // Null is refused rather than turned into an empty string, unlike the names in
  // newObjectPathEntry.
  if (data == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return nullptr;
  }
  return newString(data);
}

CMPIArray* newArrayEntry(const CMPIBroker* mb, CMPICount size, CMPIType type, CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  CMPIrc code = CMPI_RC_OK;
  CMPIArray* array = nullptr;
  // newArray reports an error through code, but an allocation can also throw. Catching here keeps
  // the exception from passing through the C function table; array is then still null.
  try {
    array = newArray(size, type, &code);
  } catch (const std::exception&) {  // a size beyond memory
    code = CMPI_RC_ERR_FAILED;
  }
  setStatus(rc, code);
  return array;
}

CMPIDateTime* newDateTimeEntry(const CMPIBroker* mb, CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  // The defaults of DateTimeValue make this a point in time with offset 0, so its text is in UTC.
  DateTimeValue value;
  value.micros = nowMicros();
  return newDateTime(value);
}

CMPIDateTime* newDateTimeFromBinary(const CMPIBroker* mb, CMPIUint64 binTime, CMPIBoolean interval,
                                    CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  // The binary form carries no offset, so a point in time made here reads back as UTC.
  DateTimeValue value;
  value.micros = binTime;
  value.interval = interval != 0;
  // Refuses values the text has no room for: an interval of 100000000 days fits in 64 bits but
  // needs nine digits.
  if (!representable(value)) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return nullptr;
  }
  return newDateTime(value);
}

CMPIDateTime* newDateTimeFromChars(const CMPIBroker* mb, const char* datetime, CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  DateTimeValue value;
  // A null datetime also ends up here, since parseDateTime returns false for it.
  if (!parseDateTime(datetime, &value)) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return nullptr;
  }
  return newDateTime(value);
}

// There is no query engine: the expression only keeps its text.
CMPISelectExp* newSelectExpEntry(const CMPIBroker* mb, const char* query, const char* lang,
                                 CMPIArray** projection, CMPIStatus* rc) {
  // Cleared before any check, so the caller finds null on the failure paths too. It stays null on
  // success, as no projection is worked out.
  if (projection != nullptr) {
    *projection = nullptr;
  }
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  if (query == nullptr || lang == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return nullptr;
  }
  return newSelectExp(SelectExpData{query, lang});
}

// There is no class repository: a class is only itself.
CMPIBoolean classPathIsA(const CMPIBroker* mb, const CMPIObjectPath* op, const char* type,
                         CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return 0;
  }
  ObjectPathObj* path = ObjectPathObj::of(op);
  if (path == nullptr || type == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return 0;
  }
  // Ignores case, so "CIM_Foo" matches "cim_foo". The name of a superclass gives 0 with rc still
  // OK.
  return sameName(path->data.read().className.c_str(), type) ? 1 : 0;
}

CMPIString* toStringEntry(const CMPIBroker* mb, const void* object, CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  std::string text;
  // objectText decides whether the object is one it can describe; when it returns false, text is
  // dropped and no string is made.
  if (!objectText(object, &text)) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return nullptr;
  }
  return newString(std::move(text));
}

CMPIBoolean isOfType(const CMPIBroker* mb, const void* object, const char* type, CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return 0;
  }
  const char* name = typeNameOf(object);
  if (name == nullptr || type == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return 0;
  }
  // Type names are compared exactly, case included, unlike the class names in classPathIsA.
  return std::strcmp(name, type) == 0 ? 1 : 0;
}

CMPIString* getType(const CMPIBroker* mb, const void* object, CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  const char* name = typeNameOf(object);
  if (name == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER);
    return nullptr;
  }
  return newString(name);
}

// The unnamed message id is ignored, so the text comes from defMsg alone. va_start and va_end have
// to stay in this function, because it is the one with the variable arguments.
CMPIString* getMessage(const CMPIBroker* mb, const char*, const char* defMsg, CMPIStatus* rc,
                       CMPICount count, ...) {
  va_list args;
  va_start(args, count);
  CMPIString* message = formatMessage(mb, defMsg, rc, count, args);
  va_end(args);
  return message;
}

// Shared by logMessage and trace, which differ only in kind and in what they pass as level and
// source. The status is returned directly, so brokerOf and its rc are not needed.
CMPIStatus record(const CMPIBroker* mb, Broker::LogRecord::Kind kind, int level, const char* source,
                  const char* text, const CMPIString* string) {
  BrokerCore* core = BrokerCore::of(mb);
  if (core == nullptr || (text == nullptr && string == nullptr)) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  Broker::LogRecord entry;
  entry.kind = kind;
  entry.level = level;
  entry.source = source != nullptr ? source : "";
  // When both forms are given, text wins and string is not read. The check above makes sure that
  // at least one is there.
  entry.text = text != nullptr ? std::string(text) : textOf(string);
  // Has to come before the add below, which moves entry away. The record is kept whether or not
  // tracing is on.
  if (traceEnabled()) {
    std::fprintf(stderr, "cimhost %s %d %s: %s\n",
                 kind == Broker::LogRecord::Kind::Log ? "log" : "trace", level,
                 entry.source.c_str(), entry.text.c_str());
  }
  core->log.add(std::move(entry));
  return makeStatus(CMPI_RC_OK);
}

CMPIStatus logMessage(const CMPIBroker* mb, int severity, const char* id, const char* text,
                      const CMPIString* string) {
  return record(mb, Broker::LogRecord::Kind::Log, severity, id, text, string);
}

CMPIStatus trace(const CMPIBroker* mb, CMPILevel level, const char* component, const char* text,
                 const CMPIString* string) {
  return record(mb, Broker::LogRecord::Kind::Trace, static_cast<int>(level), component, text,
                string);
}

CMPIError* newCMPIError(const CMPIBroker* mb, const char* owner, const char* msgID, const char* msg,
                        const CMPIErrorSeverity sev, const CMPIErrorProbableCause pc,
                        const CMPIrc cimStatusCode, CMPIStatus* rc) {
  if (brokerOf(mb, rc) == nullptr) {
    return nullptr;
  }
  // A null owner, id or message leaves that field at the default of ErrorData instead of assigning
  // from a null pointer.
  ErrorData data;
  if (owner != nullptr) {
    data.owningEntity = owner;
  }
  if (msgID != nullptr) {
    data.messageId = msgID;
  }
  if (msg != nullptr) {
    data.message = msg;
  }
  data.severity = sev;
  data.probableCause = pc;
  data.statusCode = cimStatusCode;
  return newError(std::move(data));
}

// There are no message files: every handle reads the default messages.
CMPIStatus openMessageFile(const CMPIBroker* mb, const char* msgFile,
                           CMPIMsgFileHandle* msgFileHandle) {
  // The handle is the address of a member of the broker core, so nothing is allocated, each open
  // on one broker yields the same handle, and it must not be used after the core is gone.
  BrokerCore* core = BrokerCore::of(mb);
  if (core == nullptr || msgFile == nullptr || msgFileHandle == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_PARAMETER);
  }
  *msgFileHandle = reinterpret_cast<CMPIMsgFileHandle>(&core->messageFile);
  return makeStatus(CMPI_RC_OK);
}

CMPIStatus closeMessageFile(const CMPIBroker* mb, const CMPIMsgFileHandle msgFileHandle) {
  BrokerCore* core = BrokerCore::of(mb);
  // Only compares addresses, so a handle from another broker is refused. Nothing is freed or
  // marked closed, and closing twice succeeds both times.
  const bool valid =
      core != nullptr && msgFileHandle == reinterpret_cast<CMPIMsgFileHandle>(&core->messageFile);
  return makeStatus(valid ? CMPI_RC_OK : CMPI_RC_ERR_INVALID_PARAMETER);
}

// Ignores both the id and the file handle, so an invalid handle is not reported and the result
// equals that of getMessage.
CMPIString* getMessage2(const CMPIBroker* mb, const char*, const CMPIMsgFileHandle,
                        const char* defMsg, CMPIStatus* rc, CMPICount count, ...) {
  va_list args;
  va_start(args, count);
  CMPIString* message = formatMessage(mb, defMsg, rc, count, args);
  va_end(args);
  return message;
}

}  // namespace

// The version comes from the caller instead of kFtVersion. The entries are matched by position, so
// their order must follow the declaration of CMPIBrokerEncFT.
CMPIBrokerEncFT encapsulationTable(CMPIVersion version) {
  return CMPIBrokerEncFT{
      version,
      newInstanceEntry,
      newObjectPathEntry,
      newArgsEntry,
      newStringEntry,
      newArrayEntry,
      newDateTimeEntry,
      newDateTimeFromBinary,
      newDateTimeFromChars,
      newSelectExpEntry,
      classPathIsA,
      toStringEntry,
      isOfType,
      getType,
      getMessage,
      logMessage,
      trace,
      newCMPIError,
      openMessageFile,
      closeMessageFile,
      getMessage2,
  };
}

}  // namespace cimom::detail
