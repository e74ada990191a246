// Up-calls from providers: indication delivery, enumeration, nested method calls, getInstance.
#include "TestSupport.h"

#include "cimom/HypervisorIdentity.h"

#include <cmpimacs.h>
#include <gmock/gmock.h>

namespace cimom::test {
namespace {

using ::testing::HasSubstr;

// Drives the test provider so that it calls back into the object manager, and checks what comes
// back through both layers. Requests go through call to a provider method such as PerformWork,
// ListOwn or CallHelper; that method delivers an indication, enumerates or invokes another method,
// and turns the outcome into its own return value, out-arguments or status. The last test makes
// the up-calls itself. Indications have to be enabled before PerformWork delivers any, and own
// instances have to be published before the default enumeration finds something.
class Upcalls : public TestHost {
 protected:
  void enable() { ASSERT_TRUE(om.enableIndications(p(kIndicationClass).get()).ok()); }

  // The hypervisor's running image and its "Alt Boot Bank" as own instances.
  void addHypervisorIdentity() {
    HypervisorIdentity::publish(om, nlohmann::json::parse(R"({"hypervisor": {
      "softwareIdentities": [
        {"instanceId": "HVX:image:0", "elementName": "Hypervisor",
         "lastStartTime": "20250301081500.000000+000"},
        {"instanceId": "HVX:image:1", "elementName": "Alt Boot Bank",
         "lastStartTime": "20241115093000.000000+000"}]}})"),
                                Logger("test"));
  }
};

TEST_F(Upcalls, DeliveredIndicationsAreLoggedAndHandedToListeners) {
  std::vector<std::string> heard;
  const int id = om.addIndicationListener([&](const Indication& ind) {
    heard.push_back(ind.ns + " " + property(ind.instance.get(), "WorkCount"));
  });
  ASSERT_EQ(returnValue(call(kWorker, "PerformWork")), "uint32 0");
  // The first call still counts in the provider, so the first indication delivered later is work-2
  // and the third is work-4.
  EXPECT_EQ(om.indicationCount(), 0u) << "indications are off";
  enable();
  ASSERT_EQ(returnValue(call(kWorker, "PerformWork")), "uint32 0");
  ASSERT_EQ(returnValue(call(kWorker, "PerformWork")), "uint32 0");
  // Once removed, the listener misses the fourth call, but the log still takes it: three entries
  // against two heard.
  om.removeIndicationListener(id);
  ASSERT_EQ(returnValue(call(kWorker, "PerformWork")), "uint32 0");

  const auto log = om.indications();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0]->ns, "root/nvt");
  EXPECT_EQ(property(log[0]->instance.get(), "IndicationIdentifier"), "\"work-2\"");
  // Of three entries one is left, so 2 is a starting position and not a limit.
  EXPECT_EQ(om.indications(2).size(), 1u);
  EXPECT_EQ(heard, (std::vector<std::string>{"root/nvt 2", "root/nvt 3"}));
  om.clearIndications();
  EXPECT_EQ(om.indicationCount(), 0u);
}

TEST_F(Upcalls, InjectedDeliveryFailureReachesTheProvider) {
  enable();
  om.setDeliveryFailure(CMPI_RC_ERR_ACCESS_DENIED, "sink closed");
  // performWork returns the delivery's status code as its value, and CMPI_RC_ERR_ACCESS_DENIED is
  // 2; the method call itself still succeeds.
  EXPECT_EQ(returnValue(call(kWorker, "PerformWork")), "uint32 2");
  EXPECT_EQ(counter("LastDeliveryRC"), "uint32 2");
  EXPECT_EQ(counter("LastDeliveryMessage"), "string \"sink closed\"");
  EXPECT_EQ(om.indicationCount(), 0u);

  om.setDeliveryFailure(CMPI_RC_OK);
  EXPECT_EQ(returnValue(call(kWorker, "PerformWork")), "uint32 0");
  EXPECT_EQ(counter("LastDeliveryRC"), "uint32 0");
  EXPECT_EQ(om.indicationCount(), 1u);
}

TEST_F(Upcalls, EnumerationIsAnsweredFromOwnInstances) {
  // Without arguments ListOwn asks for HVX_HypervisorSoftwareIdentity in root/cimv2 and puts
  // "enumeration failed: " in front of the manager's message.
  const MethodReply none = call(kAlpha, "ListOwn");
  EXPECT_EQ(none.rc, CMPI_RC_ERR_INVALID_NAMESPACE) << "nothing is held in root/cimv2 yet";
  EXPECT_THAT(none.message,
              HasSubstr("enumeration failed: no class is registered in namespace root/cimv2"));

  addHypervisorIdentity();
  const MethodReply reply = call(kAlpha, "ListOwn");
  ASSERT_TRUE(reply.ok()) << reply.message;
  EXPECT_EQ(returnValue(reply), "uint32 2");
  EXPECT_EQ(arg(reply.out.get(), "Names"), "string[] {\"Hypervisor\", \"Alt Boot Bank\"}");

  om.setOwnInstanceFailure("root/cimv2", "HVX_HypervisorSoftwareIdentity", CMPI_RC_ERR_FAILED,
                           "no hardware");
  const MethodReply failed = call(kAlpha, "ListOwn");
  EXPECT_EQ(failed.rc, CMPI_RC_ERR_FAILED);
  EXPECT_EQ(failed.message, "enumeration failed: no hardware");

  // CMPI_RC_OK lifts the injected failure; the instances are still there.
  om.setOwnInstanceFailure("root/cimv2", "HVX_HypervisorSoftwareIdentity", CMPI_RC_OK);
  EXPECT_TRUE(call(kAlpha, "ListOwn").ok());
  om.clearOwnInstances();
  EXPECT_FALSE(call(kAlpha, "ListOwn").ok());
}

TEST_F(Upcalls, OwnInstancesAnswerRequestsToo) {
  addHypervisorIdentity();
  const Reply names =
      om.enumerateInstanceNames(p("root/cimv2:HVX_HypervisorSoftwareIdentity").get());
  ASSERT_TRUE(names.ok());
  ASSERT_EQ(names.paths().size(), 2u);
  EXPECT_EQ(pathTexts(names)[1],
            "root/cimv2:HVX_HypervisorSoftwareIdentity.InstanceID=\"HVX:image:1\"");
  // The path is borrowed from names, so that reply has to outlive this call.
  const Reply one = om.getInstance(names.paths()[1]);
  ASSERT_TRUE(one.ok()) << one.message;
  EXPECT_EQ(property(one.instances()[0], "ElementName"), "\"Alt Boot Bank\"");
  EXPECT_EQ(
      typeName(
          one.instances()[0]->ft->getProperty(one.instances()[0], "LastStartTime", nullptr).type),
      "datetime");
  const Reply missing =
      om.getInstance(p("root/cimv2:HVX_HypervisorSoftwareIdentity.InstanceID=\"x\"").get());
  EXPECT_EQ(missing.rc, CMPI_RC_ERR_NOT_FOUND);
}

TEST_F(Upcalls, EnumerationRoutesToARegisteredProviderReentrantly) {
  // The provider is asked for its own widgets while its ListOwn is still running. That works
  // because listOwn holds no lock during the up-call, and enumerate takes g_lock. Widgets carry no
  // ElementName, so the names come from Name.
  const MethodReply reply =
      call(kAlpha, "ListOwn", {"Namespace=string:root/test", "ClassName=string:TST_Widget"});
  ASSERT_TRUE(reply.ok()) << reply.message;
  EXPECT_EQ(arg(reply.out.get(), "Names"), "string[] {\"alpha\", \"beta\"}");

  const MethodReply unknown =
      call(kAlpha, "ListOwn", {"Namespace=string:root/test", "ClassName=string:TST_None"});
  EXPECT_EQ(unknown.rc, CMPI_RC_ERR_INVALID_CLASS);
}

TEST_F(Upcalls, NestedInvokeMethodLoadsAndCallsTheOtherProvider) {
  // The helper's factory has not run yet; the count of 1 below shows that a single MI was created,
  // on demand.
  EXPECT_EQ(counter("HelperFactoryCalls"), "uint32 0");
  const MethodReply reply = call(kAlpha, "CallHelper", {"X=uint32:21"});
  ASSERT_TRUE(reply.ok()) << reply.message;
  EXPECT_EQ(returnValue(reply), "uint32 42");
  EXPECT_EQ(arg(reply.out.get(), "Result"), "uint32 42");
  EXPECT_EQ(counter("HelperFactoryCalls"), "uint32 1") << "made during the nested call";

  // doubleIt refuses a string; callHelper hands that status on unchanged, so code and message
  // arrive as the helper set them.
  const MethodReply bad = call(kAlpha, "CallHelper", {"X=string:21"});
  EXPECT_EQ(bad.rc, CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(bad.message, "X must be a uint32");
}

// The test acts as a provider: its up-calls get answers that belong to its scope.
TEST_F(Upcalls, DirectUpcallsAnswerIntoTheCallersScope) {
  const CMPIBroker* mb = om.broker();
  const ContextPtr context = om.newContext();
  const CMPIContext* ctx = context.get();
  CallScope scope;
  CMPIStatus rc = {CMPI_RC_OK, nullptr};

  CMPIInstance* inst = mb->bft->getInstance(mb, ctx, parseObjectPath(mb, kBeta), nullptr, &rc);
  ASSERT_EQ(rc.rc, CMPI_RC_OK);
  ASSERT_NE(inst, nullptr);
  EXPECT_EQ(property(inst, "Size"), "300");
  // Taken after the first answer, so the later answers must make the scope grow.
  const size_t held = scope.size();

  mb->bft->getInstance(mb, ctx, parseObjectPath(mb, "root/test:TST_Widget.Name=\"x\""), nullptr,
                       &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NOT_FOUND);
  EXPECT_EQ(cmpiText(rc.msg), "no TST_Widget named x");

  // Both in and out are made by the caller; Echo counts one argument it knows and puts S into out.
  CMPIArgs* in = mb->eft->newArgs(mb, nullptr);
  CMPIArgs* out = mb->eft->newArgs(mb, nullptr);
  CMAddArg(in, "S", "hello", CMPI_chars);
  const CMPIData ret =
      mb->bft->invokeMethod(mb, ctx, parseObjectPath(mb, kAlpha), "Echo", in, out, &rc);
  ASSERT_EQ(rc.rc, CMPI_RC_OK);
  EXPECT_EQ(typeName(ret.type) + " " + formatValue(ret), "uint32 1");
  EXPECT_EQ(arg(out, "S"), "string \"hello\"") << "out-arguments land in the caller's args";

  CMPIEnumeration* en = mb->bft->enumerateInstances(
      mb, ctx, parseObjectPath(mb, "root/test:TST_Widget"), nullptr, &rc);
  ASSERT_EQ(rc.rc, CMPI_RC_OK);
  int count = 0;
  while (en->ft->hasNext(en, nullptr)) {
    const CMPIData d = en->ft->getNext(en, nullptr);
    EXPECT_EQ(d.type, CMPI_instance);
    ++count;
  }
  EXPECT_EQ(count, 2);
  EXPECT_GT(scope.size(), held) << "answers belong to the caller's scope";
}

}  // namespace
}  // namespace cimom::test
