// Options::nullEntries: the named entries of a broker's own tables are left
// null, as some object managers leave them.
#include <functional>
#include <stdexcept>

#include "BrokerCore.h"
#include "Common.h"

namespace cimom::detail {

namespace {

// Pairs an entry's name with the action that nulls it. The table fields are function pointers of
// many different types, so they cannot share one vector directly; std::function hides the type
// behind a common signature.
struct NamedEntry {
  // Only the pointer is kept, so the text must outlive the list; the string literals passed below
  // do.
  const char* name;
  // The broker is an argument rather than part of the action, so one shared list serves every
  // BrokerCore.
  std::function<void(BrokerCore&)> clear;
};

// Table is deduced from both member pointers and must come out the same. Pairing &BrokerCore::eft
// with a field of CMPIBrokerFT therefore does not compile, but a name that does not match its
// field would.
template <class Table, class Entry>
NamedEntry entry(const char* name, Table BrokerCore::*table, Entry Table::*member) {
  // The first pointer to member selects the table inside the broker, the second the field inside
  // that table: for "mark" this amounts to core.mft.mark = nullptr. Both are captured by value
  // because the parameters are gone by the time the action runs.
  return NamedEntry{name, [table, member](BrokerCore& core) { (core.*table).*member = nullptr; }};
}

const std::vector<NamedEntry>& namedEntries() {
  // Built on the first call and kept for the life of the program; C++ makes that initialization
  // happen once even if threads race to it. The names are distinct across the four tables, so a
  // name alone identifies one field, without saying which table it is in. A field can be cleared
  // by name only if it is listed here, so a new table entry needs a line of its own.
  static const std::vector<NamedEntry> entries = {
      entry("prepareAttachThread", &BrokerCore::bft, &CMPIBrokerFT::prepareAttachThread),
      entry("attachThread", &BrokerCore::bft, &CMPIBrokerFT::attachThread),
      entry("detachThread", &BrokerCore::bft, &CMPIBrokerFT::detachThread),
      entry("deliverIndication", &BrokerCore::bft, &CMPIBrokerFT::deliverIndication),
      entry("enumerateInstanceNames", &BrokerCore::bft, &CMPIBrokerFT::enumerateInstanceNames),
      entry("getInstance", &BrokerCore::bft, &CMPIBrokerFT::getInstance),
      entry("createInstance", &BrokerCore::bft, &CMPIBrokerFT::createInstance),
      entry("modifyInstance", &BrokerCore::bft, &CMPIBrokerFT::modifyInstance),
      entry("deleteInstance", &BrokerCore::bft, &CMPIBrokerFT::deleteInstance),
      entry("execQuery", &BrokerCore::bft, &CMPIBrokerFT::execQuery),
      entry("enumerateInstances", &BrokerCore::bft, &CMPIBrokerFT::enumerateInstances),
      entry("associators", &BrokerCore::bft, &CMPIBrokerFT::associators),
      entry("associatorNames", &BrokerCore::bft, &CMPIBrokerFT::associatorNames),
      entry("references", &BrokerCore::bft, &CMPIBrokerFT::references),
      entry("referenceNames", &BrokerCore::bft, &CMPIBrokerFT::referenceNames),
      entry("invokeMethod", &BrokerCore::bft, &CMPIBrokerFT::invokeMethod),
      entry("setProperty", &BrokerCore::bft, &CMPIBrokerFT::setProperty),
      entry("getProperty", &BrokerCore::bft, &CMPIBrokerFT::getProperty),
      entry("newInstance", &BrokerCore::eft, &CMPIBrokerEncFT::newInstance),
      entry("newObjectPath", &BrokerCore::eft, &CMPIBrokerEncFT::newObjectPath),
      entry("newArgs", &BrokerCore::eft, &CMPIBrokerEncFT::newArgs),
      entry("newString", &BrokerCore::eft, &CMPIBrokerEncFT::newString),
      entry("newArray", &BrokerCore::eft, &CMPIBrokerEncFT::newArray),
      entry("newDateTime", &BrokerCore::eft, &CMPIBrokerEncFT::newDateTime),
      entry("newDateTimeFromBinary", &BrokerCore::eft, &CMPIBrokerEncFT::newDateTimeFromBinary),
      entry("newDateTimeFromChars", &BrokerCore::eft, &CMPIBrokerEncFT::newDateTimeFromChars),
      entry("newSelectExp", &BrokerCore::eft, &CMPIBrokerEncFT::newSelectExp),
      entry("classPathIsA", &BrokerCore::eft, &CMPIBrokerEncFT::classPathIsA),
      entry("toString", &BrokerCore::eft, &CMPIBrokerEncFT::toString),
      entry("isOfType", &BrokerCore::eft, &CMPIBrokerEncFT::isOfType),
      entry("getType", &BrokerCore::eft, &CMPIBrokerEncFT::getType),
      entry("getMessage", &BrokerCore::eft, &CMPIBrokerEncFT::getMessage),
      entry("logMessage", &BrokerCore::eft, &CMPIBrokerEncFT::logMessage),
      entry("trace", &BrokerCore::eft, &CMPIBrokerEncFT::trace),
      entry("newCMPIError", &BrokerCore::eft, &CMPIBrokerEncFT::newCMPIError),
      entry("openMessageFile", &BrokerCore::eft, &CMPIBrokerEncFT::openMessageFile),
      entry("closeMessageFile", &BrokerCore::eft, &CMPIBrokerEncFT::closeMessageFile),
      entry("getMessage2", &BrokerCore::eft, &CMPIBrokerEncFT::getMessage2),
      entry("resolveFileName", &BrokerCore::xft, &CMPIBrokerExtFT::resolveFileName),
      entry("newThread", &BrokerCore::xft, &CMPIBrokerExtFT::newThread),
      entry("joinThread", &BrokerCore::xft, &CMPIBrokerExtFT::joinThread),
      entry("exitThread", &BrokerCore::xft, &CMPIBrokerExtFT::exitThread),
      entry("cancelThread", &BrokerCore::xft, &CMPIBrokerExtFT::cancelThread),
      entry("threadSleep", &BrokerCore::xft, &CMPIBrokerExtFT::threadSleep),
      entry("threadOnce", &BrokerCore::xft, &CMPIBrokerExtFT::threadOnce),
      entry("createThreadKey", &BrokerCore::xft, &CMPIBrokerExtFT::createThreadKey),
      entry("destroyThreadKey", &BrokerCore::xft, &CMPIBrokerExtFT::destroyThreadKey),
      entry("getThreadSpecific", &BrokerCore::xft, &CMPIBrokerExtFT::getThreadSpecific),
      entry("setThreadSpecific", &BrokerCore::xft, &CMPIBrokerExtFT::setThreadSpecific),
      entry("newMutex", &BrokerCore::xft, &CMPIBrokerExtFT::newMutex),
      entry("destroyMutex", &BrokerCore::xft, &CMPIBrokerExtFT::destroyMutex),
      entry("lockMutex", &BrokerCore::xft, &CMPIBrokerExtFT::lockMutex),
      entry("unlockMutex", &BrokerCore::xft, &CMPIBrokerExtFT::unlockMutex),
      entry("newCondition", &BrokerCore::xft, &CMPIBrokerExtFT::newCondition),
      entry("destroyCondition", &BrokerCore::xft, &CMPIBrokerExtFT::destroyCondition),
      entry("condWait", &BrokerCore::xft, &CMPIBrokerExtFT::condWait),
      entry("timedCondWait", &BrokerCore::xft, &CMPIBrokerExtFT::timedCondWait),
      entry("signalCondition", &BrokerCore::xft, &CMPIBrokerExtFT::signalCondition),
      entry("mark", &BrokerCore::mft, &CMPIBrokerMemFT::mark),
      entry("release", &BrokerCore::mft, &CMPIBrokerMemFT::release),
      entry("cmpiMalloc", &BrokerCore::mft, &CMPIBrokerMemFT::cmpiMalloc),
      entry("cmpiCalloc", &BrokerCore::mft, &CMPIBrokerMemFT::cmpiCalloc),
      entry("cmpiRealloc", &BrokerCore::mft, &CMPIBrokerMemFT::cmpiRealloc),
      entry("cmpiStrDup", &BrokerCore::mft, &CMPIBrokerMemFT::cmpiStrDup),
      entry("cmpiFree", &BrokerCore::mft, &CMPIBrokerMemFT::cmpiFree),
      entry("freeInstance", &BrokerCore::mft, &CMPIBrokerMemFT::freeInstance),
      entry("freeObjectPath", &BrokerCore::mft, &CMPIBrokerMemFT::freeObjectPath),
      entry("freeArgs", &BrokerCore::mft, &CMPIBrokerMemFT::freeArgs),
      entry("freeString", &BrokerCore::mft, &CMPIBrokerMemFT::freeString),
      entry("freeArray", &BrokerCore::mft, &CMPIBrokerMemFT::freeArray),
      entry("freeDateTime", &BrokerCore::mft, &CMPIBrokerMemFT::freeDateTime),
      entry("freeSelectExp", &BrokerCore::mft, &CMPIBrokerMemFT::freeSelectExp),
  };
  return entries;
}

}  // namespace

// Call this after the broker's tables have been filled, since filling them later would put the
// entries back. An empty list changes nothing, and a repeated name just nulls the same field
// again. Names are handled in order, so when one is unknown those before it have already been
// cleared: {"mark", "nosuch"} nulls mft.mark and then throws.
void clearEntries(BrokerCore& core, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // Starts afresh for each name, so a match for one name cannot hide that a later one is
    // unknown.
    bool found = false;
    for (const NamedEntry& named : namedEntries()) {
      // Compares the characters, not the pointers, and case counts: "Mark" does not match "mark".
      if (name == named.name) {
        named.clear(core);
        found = true;
      }
    }
    if (!found) {
      // An unknown name is an error rather than being skipped; otherwise a misspelt option would
      // leave the entry in place and the broker would run with a table the caller believes is
      // reduced. The message quotes the name so it can be found in the options.
      throw std::invalid_argument("no broker function-table entry is named \"" + name + "\"");
    }
  }
}

}  // namespace cimom::detail
