// CmpiMBService up-calls, and what a broker that lacks a function does to the wrapper.
#include "TestBroker.h"

#include "Logger.h"

#include <functional>
#include <string>
#include <vector>

namespace cmpicpp_test {
namespace {

using namespace CmpiCpp;

// Records the provider's up-calls and answers them as a CIMOM would.
class FakeUpcalls : public cimom::Upcalls {
 public:
  // The broker is kept by reference to make strings and enumerations later, so it must outlive
  // this object.
  explicit FakeUpcalls(cimom::Broker& broker) : _broker(broker) {}

  CMPIrc deliverRc = CMPI_RC_OK;
  std::vector<std::string> delivered;  // "namespace class"
  // Plain pointers that are not released here; the test that fills the list must keep its
  // instances alive during the call.
  std::vector<CMPIInstance*> hypervisorIdentities;
  std::string invoked;

  // The call is recorded before deliverRc is looked at, so a delivery that is told to fail still
  // appears in delivered.
  CMPIStatus deliverIndication(const CMPIContext*, const char* ns,
                               const CMPIInstance* ind) override {
    delivered.push_back(std::string(ns) + " " + CmpiInstance::borrow(ind).getClassName().str());
    CMPIStatus status{deliverRc, nullptr};
    if (deliverRc != CMPI_RC_OK) {
      // The message of a CMPIStatus is a broker string, so it has to come from the broker's own
      // newString.
      status.msg = _broker.cmpi()->eft->newString(_broker.cmpi(), "sink full", nullptr);
    }
    return status;
  }
  CMPIEnumeration* enumerateInstances(const CMPIContext*, const CMPIObjectPath* op, const char**,
                                      CMPIStatus* rc) override {
    // The caller may pass no status pointer. The answer is OK for other classes too; they just get
    // an enumeration without elements.
    if (rc != nullptr) *rc = CMPIStatus{CMPI_RC_OK, nullptr};
    std::vector<CMPIData> items;
    if (CmpiObjectPath::borrow(op).getClassName() == "HVX_HypervisorSoftwareIdentity") {
      for (CMPIInstance* instance : hypervisorIdentities) {
        CMPIData item;
        item.type = CMPI_instance;
        item.state = CMPI_goodValue;
        item.value.inst = instance;
        items.push_back(item);
      }
    }
    return _broker.newEnumeration(items);
  }
  CMPIData invokeMethod(const CMPIContext*, const CMPIObjectPath*, const char* method,
                        const CMPIArgs* in, CMPIArgs* out, CMPIStatus* rc) override {
    // Recording one argument next to the method name shows that the input arguments arrived, for
    // example "PostStatus(ZEL_VLDiskDrive)".
    invoked = std::string(method) + "(" + CmpiArgs::borrow(in).getArg("ClassName").str() + ")";
    CMPIValue status = CMPIValue();
    status.uint16 = 7;
    // Written into the caller's argument object, so a test sees the 7 only if the wrapper passes
    // its out arguments through and does not drop them.
    out->ft->addArg(out, "Echo", &status, CMPI_uint16);
    if (rc != nullptr) *rc = CMPIStatus{CMPI_RC_OK, nullptr};
    CMPIData result;
    result.type = CMPI_uint32;
    result.state = CMPI_goodValue;
    result.value.uint32 = 0;
    return result;
  }
  CMPIInstance* getInstance(const CMPIContext*, const CMPIObjectPath*, const char**,
                            CMPIStatus* rc) override {
    if (rc != nullptr) *rc = CMPIStatus{CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
    return nullptr;
  }

 private:
  cimom::Broker& _broker;
};

class MBService : public BrokerTest {
 protected:
  // The base class, and with it _cimom, is built before upcalls and destroyed after it. The
  // destructor therefore takes the handler out first, or the broker would be left with a pointer
  // to a dead object.
  MBService() : upcalls(_cimom) { _cimom.setUpcalls(&upcalls); }
  ~MBService() override { _cimom.setUpcalls(nullptr); }

  CmpiInstance indication() {
    return makeCmpiInstance(broker, makeCmpiObjectPath(broker, "root/nvt", "ZEL_MPIndication"));
  }

  FakeUpcalls upcalls;
  Logger logger{"MBServiceTest"};
  // Must stay above ctx, because members are initialised in the order of declaration and ctx is
  // built from this pointer.
  CMPIContext* rawContext = _cimom.newContext();
  CmpiContext ctx{rawContext};

 public:
  // The raw context is released by hand. ctx still wraps the same pointer until the fixture is
  // destroyed, so nothing may use it after this.
  void TearDown() override { rawContext->ft->release(rawContext); }
};

TEST_F(MBService, DeliversIndicationsIntoTheGivenNamespace) {
  // The service is built from the raw broker here and from the CmpiBroker wrapper in the next
  // test, so both forms have to keep working.
  const CmpiMBService service(raw(), logger);
  service.deliverIndication(ctx, "root/nvt", indication());
  EXPECT_EQ(upcalls.delivered, std::vector<std::string>{"root/nvt ZEL_MPIndication"});
}

TEST_F(MBService, FailedDeliveryThrowsTheCimomsStatus) {
  upcalls.deliverRc = CMPI_RC_ERR_FAILED;
  const CmpiMBService service(broker, logger);
  try {
    service.deliverIndication(ctx, "root/nvt", indication());
    ADD_FAILURE() << "no exception";
  } catch (const CmpiStatus& status) {
    EXPECT_EQ(status.getRC(), CMPI_RC_ERR_FAILED);
    // Both halves of the CIMOM's answer must survive: the code 1 and the message that came as a
    // broker string.
    EXPECT_EQ(status.str(), "CMPI_RC_ERR_FAILED (1): sink full");
  }
}

TEST_F(MBService, EnumerationElementsConvertToInstances) {
  CmpiObjectPath identityPath =
      makeCmpiObjectPath(broker, "root/cimv2", "HVX_HypervisorSoftwareIdentity");
  const CmpiInstance identity = makeCmpiInstance(broker, identityPath);
  identity.addProperty("ElementName", "Alt Boot Bank");
  identity.addProperty("LastStartTime", makeCmpiDateTime(broker, 1700000000L));
  // The list holds non-const pointers, hence the cast. identity owns the instance and lives until
  // the end of the test, past the last use of the enumeration.
  upcalls.hypervisorIdentities = {const_cast<CMPIInstance*>(identity.get())};

  const CmpiMBService service(raw(), logger);
  CmpiEnumeration found = service.enumInstances(ctx, identityPath, nullptr);
  ASSERT_TRUE(found.hasNext());
  const CmpiInstance element = found.getNext();
  EXPECT_EQ(element.getProperty("ElementName").str(), "Alt Boot Bank");
  // The datetime property is read as text and parsed again, and whole seconds must come through
  // that detour unchanged.
  EXPECT_EQ(makeCmpiDateTime(broker, element.getProperty("LastStartTime").str()).getTimeT(),
            1700000000);
  EXPECT_FALSE(found.hasNext());
}

TEST_F(MBService, InvokeMethodPassesArgumentsBothWays) {
  CmpiObjectPath target = makeCmpiObjectPath(broker, "root/nvt", "ZEL_ComputerSystem");
  const CmpiArgs in = makeCmpiArgs(broker);
  in.addArg("ClassName", "ZEL_VLDiskDrive");
  // A bare 2 would be an int; the cast makes the argument an unsigned short.
  in.addArg("Status", static_cast<unsigned short>(2));
  CmpiArgs out = makeCmpiArgs(broker);

  const CmpiMBService service(raw(), logger);
  const CmpiData rc = service.invokeMethod(ctx, target, "PostStatus", in, out);
  // as<T>() wants the exact type: the fake returns a uint32 result and a uint16 "Echo", so the two
  // reads name different types.
  EXPECT_EQ(rc.as<unsigned int>(), 0u);
  EXPECT_EQ(upcalls.invoked, "PostStatus(ZEL_VLDiskDrive)");
  EXPECT_EQ(out.getArg("Echo").as<unsigned short>(), 7);
}

TEST_F(MBService, NoUpcallHandlerIsAFailedCall) {
  // Undoes what the fixture constructor set up. The destructor clears the handler once more, which
  // changes nothing.
  _cimom.setUpcalls(nullptr);
  const CmpiMBService service(raw(), logger);
  EXPECT_THROW(service.deliverIndication(ctx, "root/nvt", indication()), CmpiStatus);
}

// ---- a broker that leaves entries null ----------------------------------------------

struct NullEntryCase {
  // Used both to blank the entry in the broker and to build the expected message, so it must be
  // spelled just as the wrapper reports it.
  const char* entry;
  // Two brokers are passed so that a row can make the objects it needs with the complete one and
  // leave just the call under test to the lacking one.
  std::function<void(const CmpiBroker& lacking, const CmpiBroker& full, const CmpiContext& ctx)>
      use;
};

// A new row needs an action whose first missing function is the named one; otherwise the message
// check in the test fails. The three datetime rows show which form uses which entry: the current
// time, seconds and text each have their own.
const std::vector<NullEntryCase> kNullEntryCases = {
    {"newObjectPath", [](const CmpiBroker& b, const CmpiBroker&,
                         const CmpiContext&) { makeCmpiObjectPath(b, "root/nvt", "ZEL_X"); }},
    {"newInstance",
     [](const CmpiBroker& b, const CmpiBroker& full, const CmpiContext&) {
       makeCmpiInstance(b, makeCmpiObjectPath(full, "root/nvt", "ZEL_X"));
     }},
    {"newArray", [](const CmpiBroker& b, const CmpiBroker&,
                    const CmpiContext&) { makeCmpiArray(b, 0, CMPI_string); }},
    {"newArgs",
     [](const CmpiBroker& b, const CmpiBroker&, const CmpiContext&) { makeCmpiArgs(b); }},
    {"newDateTime",
     [](const CmpiBroker& b, const CmpiBroker&, const CmpiContext&) { makeCurrentDateTime(b); }},
    {"newDateTimeFromBinary",
     [](const CmpiBroker& b, const CmpiBroker&, const CmpiContext&) { makeCmpiDateTime(b, 0); }},
    {"newDateTimeFromChars",
     [](const CmpiBroker& b, const CmpiBroker&, const CmpiContext&) {
       // The text is well formed on purpose: malformed text gives CMPI_RC_ERR_INVALID_PARAMETER,
       // which would hide the missing entry.
       makeCmpiDateTime(b, std::string("20240501123456.000000+000"));
     }},
    {"deliverIndication",
     [](const CmpiBroker& b, const CmpiBroker& full, const CmpiContext& ctx) {
       Logger logger("NullEntryTest");
       const CmpiInstance instance =
           makeCmpiInstance(full, makeCmpiObjectPath(full, "root/nvt", "ZEL_X"));
       CmpiMBService(b, logger).deliverIndication(ctx, "root/nvt", instance);
     }},
    {"enumerateInstances",
     [](const CmpiBroker& b, const CmpiBroker& full, const CmpiContext& ctx) {
       Logger logger("NullEntryTest");
       CmpiMBService(b, logger).enumInstances(ctx, makeCmpiObjectPath(full, "root/cimv2", "HVX_X"),
                                              nullptr);
     }},
    {"invokeMethod",
     [](const CmpiBroker& b, const CmpiBroker& full, const CmpiContext& ctx) {
       Logger logger("NullEntryTest");
       CmpiArgs out = makeCmpiArgs(full);
       CmpiMBService(b, logger).invokeMethod(ctx, makeCmpiObjectPath(full, "root/nvt", "ZEL_X"),
                                             "PostStatus", makeCmpiArgs(full), out);
     }},
};

class NullBrokerEntries : public BrokerTest {};

TEST_F(NullBrokerEntries, GiveNotSupportedInsteadOfACrash) {
  CMPIContext* rawContext = _cimom.newContext();
  const CmpiContext ctx(rawContext);
  for (const NullEntryCase& c : kNullEntryCases) {
    SCOPED_TRACE(c.entry);
    // Each row gets a fresh broker with a single entry removed, so rows cannot affect one another.
    cimom::Broker::Options options;
    options.nullEntries = {c.entry};
    const cimom::Broker lacking(options);
    try {
      c.use(CmpiBroker(lacking.cmpi()), broker, ctx);
      ADD_FAILURE() << "no exception";
    } catch (const CmpiStatus& status) {
      EXPECT_EQ(status.getRC(), CMPI_RC_ERR_NOT_SUPPORTED);
      // The code alone would not tell which function was missing; the name in the message ties the
      // failure to this row's entry.
      EXPECT_EQ(status.getMsg(), std::string("broker function ") + c.entry + " is not available");
    }
  }
  // The checks in the loop are non-fatal and CmpiStatus is caught, so a failed row still leads
  // here and the context is released.
  rawContext->ft->release(rawContext);
}

TEST_F(NullBrokerEntries, NoBrokerAtAllIsNotSupportedEither) {
  try {
    makeCmpiObjectPath(CmpiBroker(nullptr), "root/nvt", "ZEL_X");
    ADD_FAILURE() << "no exception";
  } catch (const CmpiStatus& status) {
    EXPECT_EQ(status.getRC(), CMPI_RC_ERR_NOT_SUPPORTED);
  }
}

TEST_F(NullBrokerEntries, AnOlderBrokerVersionIsUsedAsItIs) {
  cimom::Broker::Options options;
  options.version = 86;
  const cimom::Broker older(options);
  // The wrapper must not refuse a broker for the version it reports; making a path, a key and an
  // instance has to work as usual.
  const CmpiBroker b(older.cmpi());
  CmpiObjectPath path = makeCmpiObjectPath(b, "root/nvt", "ZEL_X");
  path.addKey("Name", "a");
  EXPECT_EQ(makeCmpiInstance(b, path).getClassName().str(), "ZEL_X");
}

}  // namespace
}  // namespace cmpicpp_test
