// The broker's own tables (bft, eft, xft, mft): identity and options, argument
// checks, up-call routing, messages, type information, logging, errors and the
// operating-system services.
#include <cmpimacs.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "BrokerTestSupport.h"

namespace cimom::testing {
namespace {

using BrokerTablesTest = ScopedBrokerTest;

// Exercises the four tables a broker hands to providers, together with the options that shape
// them. Most tests call a table entry and compare its status and result, then look at what the
// broker did behind it, such as the up-call handler it reached or the log record it kept. The
// fixture's broker serves up-calls from an installed handler, so the up-call test moves from no
// handler to a recording one and back. The first test builds its own brokers, because version and
// removed entries are fixed at construction.
TEST(BrokerOptionsTest, NameVersionAndNullEntries) {
  Broker defaults;
  const CMPIBroker* mb = defaults.cmpi();
  EXPECT_STREQ(mb->bft->brokerName, "cimhost");
  EXPECT_EQ(mb->bft->brokerVersion, 200);
  EXPECT_NE(mb->bft->brokerCapabilities & CMPI_MB_Supports_Extended_Error, 0u);

  Broker::Options options;
  options.version = 100;
  // One name from each table: bft, eft, xft and mft in that order. A listed entry becomes a null
  // function pointer, which lets a broker with a reduced table be imitated; neighbouring entries
  // stay filled.
  options.nullEntries = {"deliverIndication", "newDateTimeFromChars", "lockMutex", "cmpiMalloc"};
  Broker sparse(options);
  const CMPIBroker* old = sparse.cmpi();
  EXPECT_EQ(old->bft->brokerVersion, 100);
  EXPECT_EQ(old->eft->ftVersion, 100);
  EXPECT_EQ(old->bft->deliverIndication, nullptr);
  EXPECT_EQ(old->eft->newDateTimeFromChars, nullptr);
  EXPECT_EQ(old->xft->lockMutex, nullptr);
  EXPECT_EQ(old->mft->cmpiMalloc, nullptr);
  EXPECT_NE(old->bft->enumerateInstances, nullptr);
  EXPECT_NE(old->eft->newDateTimeFromBinary, nullptr);
  // Each broker has its own tables.
  EXPECT_NE(mb->bft->deliverIndication, nullptr);
  EXPECT_NE(mb->eft->newDateTimeFromChars, nullptr);

  // A name that matches no table entry makes the constructor throw, so a misspelled option cannot
  // pass silently as a full table.
  options.nullEntries = {"noSuchEntry"};
  EXPECT_THROW(Broker{options}, std::invalid_argument);
}

// Every entry checks what it is handed, and tolerates a null status pointer.
TEST_F(BrokerTablesTest, NullArgumentsAreRefusedNotFollowed) {
  CMPIContext* ctx = broker.newContext();
  CMPIObjectPath* op = newPath("root/nvt", "X");
  CMPIInstance* inst = newInstance("root/nvt", "X");
  CMPIArgs* args = mb->eft->newArgs(mb, nullptr);
  CMPIString* s = newString("s");
  CMPIArray* array = newArray(1, CMPI_uint16);
  CMPIDateTime* dt = dateTime("00000000000000.000000:000");
  // One bad call. The function receives the status pointer to pass on, possibly null, and returns
  // the code to compare, so entries that return a CMPIStatus and entries that fill one in fit the
  // same table.
  struct Case {
    const char* entry;
    CMPIrc expected;
    std::function<CMPIrc(CMPIStatus*)> call;
  };
  // Reads the status after the call; the comma expressions below guarantee that order. With a null
  // pointer there is nothing to read, so it yields CMPI_RC_OK and the result is not compared.
  auto out = [](CMPIStatus* rc) { return rc != nullptr ? rc->rc : CMPI_RC_OK; };
  const CMPIBroker* none = nullptr;
  // Two codes are kept apart. A null object passed to its own function table gives
  // CMPI_RC_ERR_INVALID_HANDLE, as in getSize of no array. A null broker, context, path, name or
  // other argument gives CMPI_RC_ERR_INVALID_PARAMETER.
  const std::vector<Case> cases = {
      {"bft with no broker", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->bft->getInstance(none, ctx, op, nullptr, rc), out(rc); }},
      {"attachThread", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus*) { return mb->bft->attachThread(mb, nullptr).rc; }},
      {"detachThread", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus*) { return mb->bft->detachThread(mb, nullptr).rc; }},
      {"deliverIndication", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus*) { return mb->bft->deliverIndication(mb, ctx, "root/nvt", nullptr).rc; }},
      {"enumerateInstances", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) {
         return mb->bft->enumerateInstances(mb, ctx, nullptr, nullptr, rc), out(rc);
       }},
      {"invokeMethod", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) {
         return mb->bft->invokeMethod(mb, ctx, op, nullptr, args, args, rc), out(rc);
       }},
      {"getInstance", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->bft->getInstance(mb, nullptr, op, nullptr, rc), out(rc); }},
      {"eft with no broker", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->eft->newArgs(none, rc), out(rc); }},
      {"newInstance", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->eft->newInstance(mb, nullptr, rc), out(rc); }},
      {"newString", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->eft->newString(mb, nullptr, rc), out(rc); }},
      {"newDateTimeFromChars", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->eft->newDateTimeFromChars(mb, nullptr, rc), out(rc); }},
      {"newSelectExp", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) {
         return mb->eft->newSelectExp(mb, nullptr, "WQL", nullptr, rc), out(rc);
       }},
      {"classPathIsA", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->eft->classPathIsA(mb, nullptr, "X", rc), out(rc); }},
      {"toString", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->eft->toString(mb, nullptr, rc), out(rc); }},
      {"isOfType", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->eft->isOfType(mb, inst, nullptr, rc), out(rc); }},
      {"getType", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->eft->getType(mb, nullptr, rc), out(rc); }},
      {"getMessage", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->eft->getMessage(mb, "id", nullptr, rc, 0), out(rc); }},
      {"logMessage", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus*) {
         return mb->eft->logMessage(mb, CMPI_SEV_INFO, "id", nullptr, nullptr).rc;
       }},
      {"trace", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus*) { return mb->eft->trace(mb, CMPI_LEV_INFO, "c", nullptr, nullptr).rc; }},
      {"openMessageFile", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus*) { return mb->eft->openMessageFile(mb, "file", nullptr).rc; }},
      {"mark with no broker", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return mb->mft->mark(none, rc), out(rc); }},
      {"release of no mark", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus*) { return mb->mft->release(mb, nullptr).rc; }},
      {"setProperty without a name", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus*) { return inst->ft->setProperty(inst, nullptr, nullptr, CMPI_uint16).rc; }},
      {"getProperty of no instance", CMPI_RC_ERR_INVALID_HANDLE,
       [&](CMPIStatus* rc) { return inst->ft->getProperty(nullptr, "P", rc), out(rc); }},
      {"getClassName of no path", CMPI_RC_ERR_INVALID_HANDLE,
       [&](CMPIStatus* rc) { return op->ft->getClassName(nullptr, rc), out(rc); }},
      {"addKey without a name", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus*) { return op->ft->addKey(op, nullptr, nullptr, CMPI_uint16).rc; }},
      {"getArg without a name", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return args->ft->getArg(args, nullptr, rc), out(rc); }},
      {"getCharPtr of no string", CMPI_RC_ERR_INVALID_HANDLE,
       [&](CMPIStatus* rc) { return s->ft->getCharPtr(nullptr, rc), out(rc); }},
      {"getSize of no array", CMPI_RC_ERR_INVALID_HANDLE,
       [&](CMPIStatus* rc) { return array->ft->getSize(nullptr, rc), out(rc); }},
      {"release of no date-time", CMPI_RC_ERR_INVALID_HANDLE,
       [&](CMPIStatus*) { return dt->ft->release(nullptr).rc; }},
      {"clone of no context", CMPI_RC_ERR_INVALID_HANDLE,
       [&](CMPIStatus* rc) { return ctx->ft->clone(nullptr, rc), out(rc); }},
      {"getEntry without a name", CMPI_RC_ERR_INVALID_PARAMETER,
       [&](CMPIStatus* rc) { return ctx->ft->getEntry(ctx, nullptr, rc), out(rc); }},
  };
  // Each case runs twice. The first pass checks the code; the second passes a null status pointer
  // and only has to return without a crash. Cases that ignore the parameter simply repeat the same
  // call.
  for (const Case& c : cases) {
    CMPIStatus rc{CMPI_RC_OK, nullptr};
    EXPECT_EQ(c.call(&rc), c.expected) << c.entry;
    c.call(nullptr);
  }
  // These two have no status to inspect, so they stand outside the table and signal refusal by
  // returning null.
  EXPECT_EQ(mb->bft->prepareAttachThread(mb, nullptr), nullptr);
  EXPECT_EQ(mb->xft->resolveFileName(nullptr), nullptr);
  // Freeing null must do nothing. There is no result to compare, so returning normally is the
  // whole check.
  mb->mft->cmpiFree(mb, nullptr);
  mb->mft->freeInstance(mb, nullptr);
  ctx->ft->release(ctx);
}

// Up-call handler that notes what reaches it and answers with fixed, recognisable results. It
// overrides four operations; the others keep the base class behaviour, which the test below also
// relies on. The recorded vectors show that the call arrived, and the return values show that the
// answer travelled back unchanged.
class RecordingUpcalls : public Upcalls {
 public:
  CMPIStatus deliverIndication(const CMPIContext*, const char* ns,
                               const CMPIInstance* ind) override {
    // The namespace is copied into a std::string, but the indication is kept as a bare pointer and
    // may be used only while the caller's instance lives.
    namespaces.push_back(ns);
    indications.push_back(ind);
    CMPIStatus status{CMPI_RC_OK, nullptr};
    return status;
  }
  CMPIEnumeration* enumerateInstances(const CMPIContext*, const CMPIObjectPath*, const char**,
                                      CMPIStatus* rc) override {
    // The status pointer is optional for callers, so it is tested before being written, here and
    // in invokeMethod.
    if (rc != nullptr) {
      *rc = CMPIStatus{CMPI_RC_OK, nullptr};
    }
    return enumeration;
  }
  CMPIData invokeMethod(const CMPIContext*, const CMPIObjectPath*, const char* method,
                        const CMPIArgs*, CMPIArgs*, CMPIStatus* rc) override {
    methods.push_back(method);
    // Reports an error together with a good value of 17. The pair is deliberately contradictory:
    // it shows whether the broker passes both on or drops the value when the status is not OK.
    if (rc != nullptr) {
      *rc = CMPIStatus{CMPI_RC_ERR_METHOD_NOT_FOUND, nullptr};
    }
    CMPIData d;
    d.type = CMPI_uint32;
    d.state = CMPI_goodValue;
    d.value.uint32 = 17;
    return d;
  }
  CMPIInstance* getInstance(const CMPIContext*, const CMPIObjectPath*, const char**,
                            CMPIStatus*) override {
    // Stands for a handler that fails with a C++ exception. It leaves the status untouched, so the
    // code the caller sees must come from the broker's own table function.
    throw std::runtime_error("must not cross into the provider");
  }
  std::vector<std::string> namespaces;
  std::vector<const CMPIInstance*> indications;
  std::vector<std::string> methods;
  // Set by the test before the call and returned as is, so the result can be compared by pointer.
  CMPIEnumeration* enumeration = nullptr;
};

// Runs in three stages: no handler installed, then RecordingUpcalls for operations it overrides,
// then the same handler for operations it does not. The first and last must both answer
// CMPI_RC_ERR_NOT_SUPPORTED.
TEST_F(BrokerTablesTest, UpcallsReachTheInstalledHandlerOrAreNotSupported) {
  CMPIContext* ctx = broker.newContext();
  CMPIObjectPath* op = newPath("root/cimv2", "HVX_HypervisorSoftwareIdentity");
  CMPIInstance* ind = newInstance("root/nvt", "ZEL_Indication");
  CMPIArgs* in = mb->eft->newArgs(mb, nullptr);
  CMPIArgs* out = mb->eft->newArgs(mb, nullptr);
  CMPIStatus rc;

  EXPECT_EQ(mb->bft->deliverIndication(mb, ctx, "root/nvt", ind).rc, CMPI_RC_ERR_NOT_SUPPORTED);
  EXPECT_EQ(mb->bft->enumerateInstances(mb, ctx, op, nullptr, &rc), nullptr);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NOT_SUPPORTED);

  RecordingUpcalls upcalls;
  upcalls.enumeration = broker.newEnumeration(std::vector<CMPIInstance*>{ind});
  // The broker calls this very object, not a copy, since the records below are read from it. It
  // lives on the stack, so it must stay in place until setUpcalls(nullptr) takes it out.
  broker.setUpcalls(&upcalls);
  EXPECT_EQ(mb->bft->deliverIndication(mb, ctx, "root/nvt", ind).rc, CMPI_RC_OK);
  EXPECT_EQ(upcalls.namespaces, std::vector<std::string>{"root/nvt"});
  EXPECT_EQ(mb->bft->enumerateInstances(mb, ctx, op, nullptr, &rc), upcalls.enumeration);
  EXPECT_EQ(rc.rc, CMPI_RC_OK);
  const CMPIData result = mb->bft->invokeMethod(mb, ctx, op, "PostStatus", in, out, &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_METHOD_NOT_FOUND);
  // The value 17 must arrive even though the status is CMPI_RC_ERR_METHOD_NOT_FOUND.
  EXPECT_EQ(result.value.uint32, 17u);
  EXPECT_EQ(upcalls.methods, std::vector<std::string>{"PostStatus"});
  EXPECT_EQ(mb->bft->getInstance(mb, ctx, op, nullptr, &rc), nullptr);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_FAILED);  // a C++ exception becomes a failed status

  EXPECT_EQ(mb->bft->enumerateInstanceNames(mb, ctx, op, &rc), nullptr);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NOT_SUPPORTED);
  EXPECT_EQ(mb->bft->associators(mb, ctx, op, nullptr, nullptr, nullptr, nullptr, nullptr, &rc),
            nullptr);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NOT_SUPPORTED);
  EXPECT_EQ(mb->bft->deleteInstance(mb, ctx, op).rc, CMPI_RC_ERR_NOT_SUPPORTED);
  // Unsupported operation with no status pointer: there is nothing to compare, the call must just
  // return.
  mb->bft->getProperty(mb, ctx, op, "P", nullptr);

  // The attach sequence is prepare, attach, detach, release. The prepared context is a separate
  // object from ctx, so both are released. Here it all happens on one thread, so only the status
  // codes are checked.
  CMPIContext* attached = mb->bft->prepareAttachThread(mb, ctx);
  ASSERT_NE(attached, nullptr);
  EXPECT_EQ(mb->bft->attachThread(mb, attached).rc, CMPI_RC_OK);
  EXPECT_EQ(mb->bft->detachThread(mb, attached).rc, CMPI_RC_OK);
  attached->ft->release(attached);
  // Uninstalls the handler before it goes out of scope; otherwise the broker would be left with a
  // pointer to a destroyed object.
  broker.setUpcalls(nullptr);
  ctx->ft->release(ctx);
}

TEST_F(BrokerTablesTest, MessagesSubstituteTheirArguments) {
  CMPIStatus rc;
  // $n picks the argument at zero-based position n. Six arguments fill $0 to $5, and $9 has none,
  // so it stays in the text as written. The unsigned value is the largest 64-bit one, 2^64-1,
  // which would print as -1 if it were formatted as signed.
  CMPIString* message = mb->eft->getMessage(
      mb, "ZEL0001", "$0 of $1 on $2: $3 ($4, $5) $9", &rc,
      CMFmtArgs6(CMFmtChars("disk"), CMFmtSint(-2), CMFmtUint64(18446744073709551615ULL),
                 CMFmtBoolean(1), CMFmtReal(0.5), CMFmtString(newString("str"))));
  ASSERT_EQ(rc.rc, CMPI_RC_OK);
  EXPECT_EQ(text(message), "disk of -2 on 18446744073709551615: true (0.5, str) $9");

  // A handle from openMessageFile is passed to getMessage2 and closed after use. The default text
  // is still what gets formatted: "count $0" with 7 gives "count 7".
  CMPIMsgFileHandle file = nullptr;
  ASSERT_EQ(mb->eft->openMessageFile(mb, "zel.msg", &file).rc, CMPI_RC_OK);
  EXPECT_EQ(
      text(mb->eft->getMessage2(mb, "ZEL0002", file, "count $0", &rc, CMFmtArgs1(CMFmtUint(7)))),
      "count 7");
  EXPECT_EQ(mb->eft->closeMessageFile(mb, file).rc, CMPI_RC_OK);
}

TEST_F(BrokerTablesTest, TypeNamesAndTextOfEveryKind) {
  CMPIObjectPath* op = newPath("root/nvt", "ZEL_Disk");
  const CMPIValue* key = chars("d0");
  op->ft->addKey(op, "Name", key, CMPI_chars);
  CMPIInstance* inst = mb->eft->newInstance(mb, op, nullptr);
  const CMPIValue size = uint64Value(5);
  inst->ft->setProperty(inst, "Size", &size, CMPI_uint64);
  // Only element 0 is set below, so element 1 stays null and the array prints as {5, NULL}.
  CMPIArray* array = newArray(2, CMPI_uint16);
  array->ft->setElementAt(array, 0, &size, CMPI_uint16);
  CMPIArgs* args = mb->eft->newArgs(mb, nullptr);
  args->ft->addArg(args, "Size", &size, CMPI_uint64);
  CMPIContext* ctx = broker.newContext();
  // The object is an untyped pointer because getType, isOfType and toString take one; the broker
  // has to work out the kind of object by itself.
  struct Case {
    const void* object;
    const char* type;
    const char* text;
  };
  // The instance text is on one line here, unlike the multi-line form of formatInstance. The
  // context was never given an entry, so what it prints is the invocation flags it was created
  // with.
  const std::vector<Case> cases = {
      {op, "CMPIObjectPath", "root/nvt:ZEL_Disk.Name=\"d0\""},
      {inst, "CMPIInstance", "instance of ZEL_Disk { Size = 5; }"},
      {newString("plain"), "CMPIString", "plain"},
      {array, "CMPIArray", "{5, NULL}"},
      {args, "CMPIArgs", "(Size = 5)"},
      {dateTime("20240101000000.000000+000"), "CMPIDateTime", "20240101000000.000000+000"},
      {ctx, "CMPIContext", "context (CMPIInvocationFlags = 0)"},
  };
  for (const Case& c : cases) {
    CMPIStatus rc;
    EXPECT_EQ(text(mb->eft->getType(mb, c.object, &rc)), c.type);
    EXPECT_EQ(mb->eft->isOfType(mb, c.object, c.type, &rc), 1) << c.type;
    // None of the objects is an enumeration, so this is the negative check for each kind.
    EXPECT_EQ(mb->eft->isOfType(mb, c.object, "CMPIEnumeration", &rc), 0) << c.type;
    EXPECT_EQ(text(mb->eft->toString(mb, c.object, &rc)), c.text) << c.type;
  }
  // The path names ZEL_Disk, so the lower-case spelling shows that class names compare without
  // regard to case.
  EXPECT_EQ(mb->eft->classPathIsA(mb, op, "zel_disk", nullptr), 1);
  EXPECT_EQ(mb->eft->classPathIsA(mb, op, "CIM_LogicalDevice", nullptr), 0);
  ctx->ft->release(ctx);
}

TEST_F(BrokerTablesTest, LogMessagesAndTracesAreRecorded) {
  // Clears the variable for the whole process, so the result does not depend on the environment
  // the tests run in. Both messages must be recorded with it unset.
  unsetenv("CIMOM_TRACE");
  EXPECT_EQ(mb->eft->logMessage(mb, CMPI_SEV_WARNING, "ZEL", "text", nullptr).rc, CMPI_RC_OK);
  // The text may come as characters or as a CMPIString. The log call uses the first form and this
  // one the second, with the unused one null; NullArgumentsAreRefusedNotFollowed covers both being
  // null.
  EXPECT_EQ(mb->eft->trace(mb, CMPI_LEV_VERBOSE, "worker", nullptr, newString("traced")).rc,
            CMPI_RC_OK);
  const std::vector<Broker::LogRecord> records = broker.logRecords();
  // Asserted rather than expected, because the lines below index records 0 and 1. Logs and traces
  // share one list in call order.
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].kind, Broker::LogRecord::Kind::Log);
  EXPECT_EQ(records[0].level, CMPI_SEV_WARNING);
  EXPECT_EQ(records[0].source, "ZEL");
  EXPECT_EQ(records[0].text, "text");
  EXPECT_EQ(records[1].kind, Broker::LogRecord::Kind::Trace);
  EXPECT_EQ(records[1].source, "worker");
  EXPECT_EQ(records[1].text, "traced");
}

TEST_F(BrokerTablesTest, ExtendedErrorsKeepTheirAttributes) {
  CMPIStatus rc;
  CMPIError* error = mb->eft->newCMPIError(mb, "ZEL", "ZEL0042", "disk gone", ErrorSevHigh,
                                           Equipment_Malfunction, CMPI_RC_ERR_NOT_FOUND, &rc);
  ASSERT_EQ(rc.rc, CMPI_RC_OK);
  EXPECT_EQ(text(error->ft->getOwningEntity(error, nullptr)), "ZEL");
  EXPECT_EQ(text(error->ft->getMessageID(error, nullptr)), "ZEL0042");
  EXPECT_EQ(text(error->ft->getMessage(error, nullptr)), "disk gone");
  EXPECT_EQ(error->ft->getPerceivedSeverity(error, nullptr), ErrorSevHigh);
  EXPECT_EQ(error->ft->getProbableCause(error, nullptr), Equipment_Malfunction);
  EXPECT_EQ(error->ft->getCIMStatusCode(error, nullptr), CMPI_RC_ERR_NOT_FOUND);
  // Attributes not given to newCMPIError have defined defaults: an unset enumeration reads as its
  // unknown value, and an unset string reads as null with status OK, so null alone does not mean
  // failure.
  EXPECT_EQ(error->ft->getErrorType(error, nullptr), UnknownErrorType);
  EXPECT_EQ(error->ft->getOtherErrorType(error, &rc), nullptr);  // never set
  EXPECT_EQ(rc.rc, CMPI_RC_OK);

  EXPECT_EQ(error->ft->setErrorType(error, HardwareError).rc, CMPI_RC_OK);
  EXPECT_EQ(error->ft->setErrorSource(error, "root/nvt:ZEL_Disk").rc, CMPI_RC_OK);
  EXPECT_EQ(error->ft->setErrorSourceFormat(error, CIMObjectHandle).rc, CMPI_RC_OK);
  EXPECT_EQ(error->ft->setCIMStatusCodeDescription(error, nullptr).rc,
            CMPI_RC_ERR_INVALID_PARAMETER);
  CMPIArray* actions = newArray(1, CMPI_string);
  const CMPIValue action = stringValue(newString("replace the disk"));
  ASSERT_EQ(actions->ft->setElementAt(actions, 0, &action, CMPI_string).rc, CMPI_RC_OK);
  EXPECT_EQ(error->ft->setRecommendedActions(error, actions).rc, CMPI_RC_OK);
  // Message arguments must be a string array, so one of uint16 is refused. The refusal must leave
  // the attribute unset, which is checked on the clone further down.
  EXPECT_EQ(error->ft->setMessageArguments(error, newArray(1, CMPI_uint16)).rc,
            CMPI_RC_ERR_TYPE_MISMATCH);

  CMPIError* copy = error->ft->clone(error, nullptr);
  // Releasing the original first means that every read below depends on the clone's own data,
  // including the nested array and its string.
  error->ft->release(error);
  EXPECT_EQ(copy->ft->getErrorType(copy, nullptr), HardwareError);
  EXPECT_EQ(copy->ft->getErrorSourceFormat(copy, nullptr), CIMObjectHandle);
  EXPECT_EQ(text(copy->ft->getErrorSource(copy, nullptr)), "root/nvt:ZEL_Disk");
  CMPIArray* got = copy->ft->getRecommendedActions(copy, nullptr);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(text(got->ft->getElementAt(got, 0, nullptr).value.string), "replace the disk");
  EXPECT_EQ(copy->ft->getMessageArguments(copy, nullptr), nullptr);
  copy->ft->release(copy);
}

// Counts runs of countOnce. A plain int is enough as long as threadOnce keeps its promise of a
// single run, and it is read only after all racing threads are joined.
int onceCalls = 0;
void countOnce() {
  ++onceCalls;
}

// Thread body that returns its own argument, so the test can check that the argument reaches the
// thread and the result comes back through joinThread.
void* addOne(void* parm) {
  static_cast<std::atomic<int>*>(parm)->fetch_add(1);
  return parm;
}

TEST_F(BrokerTablesTest, OperatingSystemServices) {
  // A library base name is turned into a file name by adding "lib" in front and ".so" behind. The
  // caller owns the returned buffer and frees it with std::free.
  char* file = mb->xft->resolveFileName("ZELBaseServer");
  EXPECT_STREQ(file, "libZELBaseServer.so");
  std::free(file);

  std::atomic<int> counter{0};
  CMPI_THREAD_TYPE thread = mb->xft->newThread(addOne, &counter, 0);
  ASSERT_NE(thread, nullptr);
  void* returned = nullptr;
  // The join must come before the counter is read and before it goes out of scope, since the
  // thread works on this stack variable through a pointer.
  EXPECT_EQ(mb->xft->joinThread(thread, &returned), 0);
  EXPECT_EQ(returned, &counter);
  EXPECT_EQ(counter.load(), 1);

  // The control word must start at zero and be shared by all callers. Being static, it outlives
  // the test just as onceCalls does, so running the test again in the same process still finds a
  // count of 1.
  static int once = 0;
  std::vector<std::thread> racers;
  for (int i = 0; i < 4; ++i) {
    // Four threads compete for the same control word; whichever wins, countOnce may run only once.
    racers.emplace_back([this] { mb->xft->threadOnce(&once, countOnce); });
  }
  for (std::thread& racer : racers) {
    racer.join();
  }
  EXPECT_EQ(onceCalls, 1);

  CMPI_THREAD_KEY_TYPE key;
  ASSERT_EQ(mb->xft->createThreadKey(&key, nullptr), 0);
  EXPECT_EQ(mb->xft->setThreadSpecific(key, &counter), 0);
  EXPECT_EQ(mb->xft->getThreadSpecific(key), &counter);
  EXPECT_EQ(mb->xft->destroyThreadKey(key), 0);

  CMPI_MUTEX_TYPE mutex = mb->xft->newMutex(0);
  CMPI_COND_TYPE cond = mb->xft->newCondition(0);
  ASSERT_NE(mutex, nullptr);
  ASSERT_NE(cond, nullptr);
  // Guarded by the mutex on both sides, which is why a plain bool will do.
  bool ready = false;
  std::thread signaller([&] {
    mb->xft->lockMutex(mutex);
    ready = true;
    mb->xft->signalCondition(cond);
    mb->xft->unlockMutex(mutex);
  });
  mb->xft->lockMutex(mutex);
  // The flag, not the signal, decides. If the signaller ran first, its signal found no waiter, but
  // ready is already true and the wait is skipped. The loop also covers a wake-up without a
  // signal. condWait needs the mutex held and holds it again on return.
  while (!ready) {
    mb->xft->condWait(cond, mutex);
  }
  mb->xft->unlockMutex(mutex);
  // Join before destroying: the signaller may still be inside unlockMutex when the waiter goes on.
  signaller.join();
  mb->xft->destroyCondition(cond);
  mb->xft->destroyMutex(mutex);
  EXPECT_EQ(mb->xft->threadSleep(1), 0);
}

}  // namespace
}  // namespace cimom::testing
