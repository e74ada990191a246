// The C boundary: the MI tables of a provider built on the four interfaces, driven
// the way a CIMOM drives them.
#include "TestBroker.h"

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace cmpicpp_test {
namespace {

using namespace CmpiCpp;

enum class Mode { Answer, ThrowStatus, ThrowStd, ThrowInt };

// Answers every operation with one object, or throws as `mode` says; records what
// the last operation received.
class TestProvider : public CmpiInstanceProvider,
                     public CmpiAssociationProvider,
                     public CmpiIndicationProvider,
                     public CmpiMethodProvider {
 public:
  explicit TestProvider(const CMPIBroker* broker) : _broker(broker) {}

  Mode mode = Mode::Answer;
  std::atomic<int> calls{0};
  int cleanups = 0;
  bool lastTerminating = false;
  std::vector<std::string> names;
  const char** properties = nullptr;
  bool filterWasNull = false;
  bool flag = false;
  unsigned argCount = 0;

  int getProviderCode() override { return 2; }
  const CMPIBroker* getBroker() override { return _broker; }
  void cleanup(const CmpiContext&, bool terminating) override {
    ++cleanups;
    lastTerminating = terminating;
    act();
  }

  void enumInstanceNames(const CmpiContext&, const CmpiObjectPath&,
                         CmpiObjectPathResult& result) override {
    act();
    result.returnObjectPath(answerPath());
  }
  void enumInstances(const CmpiContext&, const CmpiObjectPath&, const char**,
                     CmpiInstanceResult& result) override {
    act();  // records nothing: called from several threads at once
    result.returnInstance(answerInstance());
  }
  void getInstance(const CmpiContext&, const CmpiObjectPath& path, const char** props,
                   CmpiInstanceResult& result) override {
    properties = props;
    names = {path.getClassName().str()};
    act();
    result.returnInstance(answerInstance());
  }

  void associators(const CmpiContext&, const CmpiObjectPath&, const CmpiName& assocClass,
                   const CmpiName& resultClass, const CmpiName& role, const CmpiName& resultRole,
                   const char** props, CmpiInstanceResult& result) override {
    names = {assocClass, resultClass, role, resultRole};
    properties = props;
    act();
    result.returnInstance(answerInstance());
  }
  void associatorNames(const CmpiContext&, const CmpiObjectPath&, const CmpiName& assocClass,
                       const CmpiName& resultClass, const CmpiName& role,
                       const CmpiName& resultRole, CmpiObjectPathResult& result) override {
    names = {assocClass, resultClass, role, resultRole};
    act();
    result.returnObjectPath(answerPath());
  }
  void references(const CmpiContext&, const CmpiObjectPath&, const CmpiName& resultClass,
                  const CmpiName& role, const char** props, CmpiInstanceResult& result) override {
    names = {resultClass, role};
    properties = props;
    act();
    result.returnInstance(answerInstance());
  }
  void referenceNames(const CmpiContext&, const CmpiObjectPath&, const CmpiName& resultClass,
                      const CmpiName& role, CmpiObjectPathResult& result) override {
    names = {resultClass, role};
    act();
    result.returnObjectPath(answerPath());
  }

  void invokeMethod(const CmpiContext&, const CmpiObjectPath&, const CmpiName& method,
                    const CmpiArgs& in, CmpiMethodResult& result) override {
    names = {method};
    argCount = in.getArgCount();
    act();
    result.returnData(17);
  }

  void authorizeFilter(const CmpiContext&, const CmpiSelectExp& filter, const CmpiName& className,
                       const CmpiObjectPath&, const CmpiName& owner) override {
    filterWasNull = filter.isNull();
    names = {className, owner};
    act();
  }
  void mustPoll(const CmpiContext&, const CmpiSelectExp& filter, const CmpiName& className,
                const CmpiObjectPath&) override {
    filterWasNull = filter.isNull();
    names = {className};
    act();
  }
  void activateFilter(const CmpiContext&, const CmpiSelectExp&, const CmpiName& className,
                      const CmpiObjectPath&, bool firstActivation) override {
    names = {className};
    flag = firstActivation;
    act();
  }
  void deActivateFilter(const CmpiContext&, const CmpiSelectExp&, const CmpiName& className,
                        const CmpiObjectPath&, bool lastActivation) override {
    names = {className};
    flag = lastActivation;
    act();
  }
  void enableIndications(const CmpiContext&) override {
    flag = true;
    act();
  }
  void disableIndications(const CmpiContext&) override {
    flag = false;
    act();
  }

 private:
  void act() {
    ++calls;
    switch (mode) {
      case Mode::Answer:
        return;
      case Mode::ThrowStatus:
        throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND, "x");
      case Mode::ThrowStd:
        throw std::runtime_error("boom");
      case Mode::ThrowInt:
        throw 42;
    }
  }
  CmpiObjectPath answerPath() {
    CmpiObjectPath path = makeCmpiObjectPath(_broker, "root/nvt", "ZEL_X");
    path.addKey("Name", "a");
    return path;
  }
  CmpiInstance answerInstance() { return makeCmpiInstance(_broker, answerPath()); }

  const CMPIBroker* _broker;
};

// What one MI call gave the CIMOM.
struct Outcome {
  int rc = -1;
  bool hasMsg = false;
  std::string msg;
  size_t instances = 0;
  size_t paths = 0;
  size_t data = 0;
  CMPIData firstData = CMPIData();
  bool done = false;
};

enum class Answers { Paths, Instances, Data, Nothing };

using Entry = std::function<CMPIStatus(const CMPIResult*)>;

struct EntryCase {
  const char* name;
  Entry call;
  Answers answers;
};

// The provider's four MIs as handed out to the CIMOM, and a request's arguments.
class Boundary : public BrokerTest {
 protected:
  Boundary() : Boundary(cimom::Broker::Options()) {}
  explicit Boundary(const cimom::Broker::Options& options)
      : BrokerTest(options),
        provider(raw()),
        instanceMI(provider.getInstanceMI()),
        associationMI(provider.getAssociationMI()),
        indicationMI(provider.getIndicationMI()),
        methodMI(provider.getMethodMI()),
        ctx(_cimom.newContext()),
        op(rawPath("root/nvt", "ZEL_X")) {}
  ~Boundary() override { ctx->ft->release(ctx); }

  Outcome run(const Entry& entry) {
    cimom::ResultData collected;
    CMPIResult* rslt = _cimom.newResult(collected);
    const CMPIStatus status = entry(rslt);
    Outcome out;
    out.rc = status.rc;
    out.hasMsg = status.msg != nullptr;
    out.msg = textOf(status.msg);
    out.instances = collected.instances.size();
    out.paths = collected.paths.size();
    out.data = collected.data.size();
    if (!collected.data.empty()) out.firstData = collected.data[0];
    out.done = collected.done;
    rslt->ft->release(rslt);
    return out;
  }

  // Every entry that reaches an operation the provider overrides.
  std::vector<EntryCase> overridden() {
    CMPIInstanceMI* i = instanceMI;
    CMPIAssociationMI* a = associationMI;
    CMPIIndicationMI* n = indicationMI;
    CMPIMethodMI* m = methodMI;
    const CMPIContext* c = ctx;
    const CMPIObjectPath* p = op;
    return {
        {"enumerateInstanceNames",
         [=](const CMPIResult* r) { return i->ft->enumerateInstanceNames(i, c, r, p); },
         Answers::Paths},
        {"enumerateInstances",
         [=](const CMPIResult* r) { return i->ft->enumerateInstances(i, c, r, p, nullptr); },
         Answers::Instances},
        {"getInstance",
         [=](const CMPIResult* r) { return i->ft->getInstance(i, c, r, p, nullptr); },
         Answers::Instances},
        {"associators",
         [=](const CMPIResult* r) {
           return a->ft->associators(a, c, r, p, nullptr, nullptr, nullptr, nullptr, nullptr);
         },
         Answers::Instances},
        {"associatorNames",
         [=](const CMPIResult* r) {
           return a->ft->associatorNames(a, c, r, p, nullptr, nullptr, nullptr, nullptr);
         },
         Answers::Paths},
        {"references",
         [=](const CMPIResult* r) {
           return a->ft->references(a, c, r, p, nullptr, nullptr, nullptr);
         },
         Answers::Instances},
        {"referenceNames",
         [=](const CMPIResult* r) { return a->ft->referenceNames(a, c, r, p, nullptr, nullptr); },
         Answers::Paths},
        {"invokeMethod",
         [=](const CMPIResult* r) {
           return m->ft->invokeMethod(m, c, r, p, "PerformWork", nullptr, nullptr);
         },
         Answers::Data},
        {"authorizeFilter",
         [=](const CMPIResult*) {
           return n->ft->authorizeFilter(n, c, nullptr, "ZEL_MPIndication", p, "owner");
         },
         Answers::Nothing},
        {"mustPoll",
         [=](const CMPIResult*) { return n->ft->mustPoll(n, c, nullptr, "ZEL_MPIndication", p); },
         Answers::Nothing},
        {"activateFilter",
         [=](const CMPIResult*) {
           return n->ft->activateFilter(n, c, nullptr, "ZEL_MPIndication", p, 1);
         },
         Answers::Nothing},
        {"deActivateFilter",
         [=](const CMPIResult*) {
           return n->ft->deActivateFilter(n, c, nullptr, "ZEL_MPIndication", p, 1);
         },
         Answers::Nothing},
        {"enableIndications", [=](const CMPIResult*) { return n->ft->enableIndications(n, c); },
         Answers::Nothing},
        {"disableIndications", [=](const CMPIResult*) { return n->ft->disableIndications(n, c); },
         Answers::Nothing},
    };
  }

  TestProvider provider;
  CMPIInstanceMI* instanceMI;
  CMPIAssociationMI* associationMI;
  CMPIIndicationMI* indicationMI;
  CMPIMethodMI* methodMI;
  CMPIContext* ctx;
  const CMPIObjectPath* op;
};

TEST_F(Boundary, TablesAreCurrentVersionAndOneMIIsHandedOutPerKind) {
  EXPECT_EQ(instanceMI->ft->ftVersion, CMPICurrentVersion);
  EXPECT_EQ(instanceMI->ft->miVersion, CMPICurrentVersion);
  EXPECT_NE(instanceMI->ft->miName, nullptr);
  EXPECT_EQ(associationMI->ft->ftVersion, CMPICurrentVersion);
  EXPECT_EQ(methodMI->ft->ftVersion, CMPICurrentVersion);
  EXPECT_EQ(indicationMI->ft->ftVersion, CMPICurrentVersion);
  EXPECT_NE(instanceMI->hdl, nullptr);
  EXPECT_NE(static_cast<void*>(instanceMI), static_cast<void*>(methodMI));
  EXPECT_EQ(provider.getInstanceMI(), instanceMI);  // the same MI, one more hand-out
  EXPECT_EQ(provider.getOutstandingMIs(), 5u);
}

TEST_F(Boundary, NormalReturnAnswersAndFinishesTheResult) {
  for (const EntryCase& entry : overridden()) {
    SCOPED_TRACE(entry.name);
    const Outcome out = run(entry.call);
    EXPECT_EQ(out.rc, CMPI_RC_OK);
    EXPECT_FALSE(out.hasMsg);
    EXPECT_EQ(out.paths, entry.answers == Answers::Paths ? 1u : 0u);
    EXPECT_EQ(out.instances, entry.answers == Answers::Instances ? 1u : 0u);
    EXPECT_EQ(out.data, entry.answers == Answers::Data ? 1u : 0u);
    EXPECT_EQ(out.done, entry.answers != Answers::Nothing);
  }
}

TEST_F(Boundary, MethodReturnCodeIsAUint32) {
  const Outcome out = run(overridden()[7].call);
  ASSERT_EQ(out.data, 1u);
  EXPECT_EQ(out.firstData.type, CMPI_uint32);
  EXPECT_EQ(out.firstData.value.uint32, 17u);
}

struct ThrowCase {
  Mode mode;
  int rc;
  const char* msg;
};

TEST_F(Boundary, EveryExceptionBecomesTheRequestStatus) {
  const ThrowCase cases[] = {
      {Mode::ThrowStatus, CMPI_RC_ERR_NOT_FOUND, "x"},
      {Mode::ThrowStd, CMPI_RC_ERR_FAILED, "boom"},
      {Mode::ThrowInt, CMPI_RC_ERR_FAILED, "unknown exception"},
  };
  for (const ThrowCase& c : cases) {
    provider.mode = c.mode;
    for (const EntryCase& entry : overridden()) {
      SCOPED_TRACE(std::string(entry.name) + " / " + c.msg);
      const Outcome out = run(entry.call);
      EXPECT_EQ(out.rc, c.rc);
      EXPECT_EQ(out.msg, c.msg);
      EXPECT_FALSE(out.done);
    }
  }
}

TEST_F(Boundary, StatusWithoutMessageHasNoMessageString) {
  class NoMessage : public TestProvider {
   public:
    using TestProvider::TestProvider;
    void invokeMethod(const CmpiContext&, const CmpiObjectPath&, const CmpiName&, const CmpiArgs&,
                      CmpiMethodResult&) override {
      throw CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND);
    }
  } quiet(raw());
  CMPIMethodMI* mi = quiet.getMethodMI();
  const Outcome out = run([&](const CMPIResult* r) {
    return mi->ft->invokeMethod(mi, ctx, r, op, "Unknown", nullptr, nullptr);
  });
  EXPECT_EQ(out.rc, CMPI_RC_ERR_METHOD_NOT_FOUND);
  EXPECT_FALSE(out.hasMsg);
}

TEST_F(Boundary, DefaultInstanceOperationsAreNotSupported) {
  const CMPIInstance* inst = raw()->eft->newInstance(raw(), op, nullptr);
  CMPIInstanceMI* i = instanceMI;
  const std::vector<EntryCase> defaults = {
      {"createInstance",
       [&](const CMPIResult* r) { return i->ft->createInstance(i, ctx, r, op, inst); },
       Answers::Nothing},
      {"modifyInstance",
       [&](const CMPIResult* r) { return i->ft->modifyInstance(i, ctx, r, op, inst, nullptr); },
       Answers::Nothing},
      {"deleteInstance", [&](const CMPIResult* r) { return i->ft->deleteInstance(i, ctx, r, op); },
       Answers::Nothing},
      {"execQuery",
       [&](const CMPIResult* r) { return i->ft->execQuery(i, ctx, r, op, "SELECT *", "WQL"); },
       Answers::Nothing},
  };
  for (const EntryCase& entry : defaults) {
    SCOPED_TRACE(entry.name);
    const Outcome out = run(entry.call);
    EXPECT_EQ(out.rc, CMPI_RC_ERR_NOT_SUPPORTED);
    EXPECT_FALSE(out.done);
  }
}

TEST_F(Boundary, NullArgumentsAreInvalidParametersAndReachNoOperation) {
  CMPIInstanceMI* i = instanceMI;
  CMPIAssociationMI* a = associationMI;
  CMPIMethodMI* m = methodMI;
  CMPIIndicationMI* n = indicationMI;
  CMPIInstanceMI orphan{nullptr, instanceMI->ft};
  const std::vector<EntryCase> cases = {
      {"null context",
       [&](const CMPIResult* r) { return i->ft->enumerateInstances(i, nullptr, r, op, nullptr); },
       Answers::Nothing},
      {"null path",
       [&](const CMPIResult* r) { return i->ft->getInstance(i, ctx, r, nullptr, nullptr); },
       Answers::Nothing},
      {"null result",
       [&](const CMPIResult*) { return i->ft->enumerateInstanceNames(i, ctx, nullptr, op); },
       Answers::Nothing},
      {"null instance to modify",
       [&](const CMPIResult* r) { return i->ft->modifyInstance(i, ctx, r, op, nullptr, nullptr); },
       Answers::Nothing},
      {"null instance to create",
       [&](const CMPIResult* r) { return i->ft->createInstance(i, ctx, r, op, nullptr); },
       Answers::Nothing},
      {"null association path",
       [&](const CMPIResult* r) {
         return a->ft->references(a, ctx, r, nullptr, nullptr, nullptr, nullptr);
       },
       Answers::Nothing},
      {"null method result",
       [&](const CMPIResult*) {
         return m->ft->invokeMethod(m, ctx, nullptr, op, "PerformWork", nullptr, nullptr);
       },
       Answers::Nothing},
      {"null indication context",
       [&](const CMPIResult*) { return n->ft->enableIndications(n, nullptr); }, Answers::Nothing},
      {"null filter path",
       [&](const CMPIResult*) { return n->ft->mustPoll(n, ctx, nullptr, "C", nullptr); },
       Answers::Nothing},
      {"null MI",
       [&](const CMPIResult* r) { return i->ft->getInstance(nullptr, ctx, r, op, nullptr); },
       Answers::Nothing},
      {"MI without a provider",
       [&](const CMPIResult* r) { return orphan.ft->getInstance(&orphan, ctx, r, op, nullptr); },
       Answers::Nothing},
  };
  for (const EntryCase& entry : cases) {
    SCOPED_TRACE(entry.name);
    EXPECT_EQ(run(entry.call).rc, CMPI_RC_ERR_INVALID_PARAMETER);
  }
  EXPECT_EQ(provider.calls, 0);
}

TEST_F(Boundary, NullFiltersArriveAsEmptyNamesAndAllProperties) {
  run(overridden()[3].call);  // associators with every filter null
  EXPECT_EQ(provider.names, std::vector<std::string>(4, ""));
  EXPECT_EQ(provider.properties, nullptr);

  const char* props[] = {"Name", nullptr};
  CMPIAssociationMI* a = associationMI;
  run([&](const CMPIResult* r) {
    return a->ft->associators(a, ctx, r, op, "ZEL_Assoc", "ZEL_Y", "Antecedent", "Dependent",
                              props);
  });
  EXPECT_EQ(provider.names,
            (std::vector<std::string>{"ZEL_Assoc", "ZEL_Y", "Antecedent", "Dependent"}));
  EXPECT_EQ(provider.properties, props);

  CMPIMethodMI* m = methodMI;
  run([&](const CMPIResult* r) {
    return m->ft->invokeMethod(m, ctx, r, op, nullptr, nullptr, nullptr);
  });
  EXPECT_EQ(provider.names, std::vector<std::string>{""});
  EXPECT_EQ(provider.argCount, 0u);

  run([&](const CMPIResult* r) {
    return m->ft->invokeMethod(m, ctx, r, op, "pErFoRmWoRk", nullptr, nullptr);
  });
  EXPECT_EQ(provider.names, std::vector<std::string>{"pErFoRmWoRk"});

  run(overridden()[8].call);  // authorizeFilter with a null filter
  EXPECT_TRUE(provider.filterWasNull);
}

TEST_F(Boundary, CleanupIsForwardedOnceWhenTheLastMIIsCleanedUp) {
  EXPECT_EQ(instanceMI->ft->cleanup(instanceMI, ctx, 0).rc, CMPI_RC_OK);
  EXPECT_EQ(associationMI->ft->cleanup(associationMI, ctx, 0).rc, CMPI_RC_OK);
  EXPECT_EQ(methodMI->ft->cleanup(methodMI, ctx, 0).rc, CMPI_RC_OK);
  EXPECT_EQ(provider.cleanups, 0);

  EXPECT_EQ(indicationMI->ft->cleanup(indicationMI, ctx, 1).rc, CMPI_RC_OK);
  EXPECT_EQ(provider.cleanups, 1);
  EXPECT_TRUE(provider.lastTerminating);

  EXPECT_EQ(instanceMI->ft->cleanup(instanceMI, ctx, 1).rc, CMPI_RC_OK);  // one too many
  EXPECT_EQ(provider.cleanups, 1);

  // Handed out again: a new count.
  CMPIMethodMI* again = provider.getMethodMI();
  EXPECT_EQ(again->ft->cleanup(again, ctx, 0).rc, CMPI_RC_OK);
  EXPECT_EQ(provider.cleanups, 2);
  EXPECT_FALSE(provider.lastTerminating);
}

// The release handler of these tests: records the provider and, when asked to,
// destroys it, as a library does.
std::vector<CmpiProvider*> released;
bool destroyOnRelease = false;
void recordRelease(CmpiProvider* provider) {
  released.push_back(provider);
  if (destroyOnRelease) delete provider;
}

class ReleasedProvider : public Boundary {
 protected:
  ReleasedProvider() {
    released.clear();
    destroyOnRelease = false;
    CmpiProvider::setReleaseHandler(recordRelease);
  }
  ~ReleasedProvider() override { CmpiProvider::setReleaseHandler(nullptr); }
};

// A CIMOM that asked for an MI once per class and cleans up each MI type once at
// shutdown: the first terminating cleanup runs the provider's cleanup and
// releases it; the MIs still held answer an error and reach nothing.
TEST_F(ReleasedProvider, TerminatingCleanupRunsOnceWhileOtherMIsAreOutstanding) {
  provider.getInstanceMI();
  provider.getMethodMI();
  EXPECT_EQ(indicationMI->ft->cleanup(indicationMI, ctx, 1).rc, CMPI_RC_OK);
  EXPECT_EQ(provider.cleanups, 1);
  EXPECT_TRUE(provider.lastTerminating);
  EXPECT_EQ(released, std::vector<CmpiProvider*>{&provider});
  EXPECT_EQ(provider.getOutstandingMIs(), 0u);

  const int calls = provider.calls;
  for (const EntryCase& entry : overridden()) {
    const Outcome out = run(entry.call);
    EXPECT_EQ(out.rc, CMPI_RC_ERR_FAILED) << entry.name;
    EXPECT_EQ(out.msg, "the provider has been cleaned up") << entry.name;
  }
  EXPECT_EQ(provider.calls, calls);

  EXPECT_EQ(instanceMI->ft->cleanup(instanceMI, ctx, 1).rc, CMPI_RC_OK);
  EXPECT_EQ(methodMI->ft->cleanup(methodMI, ctx, 0).rc, CMPI_RC_OK);
  EXPECT_EQ(provider.cleanups, 1);
  EXPECT_EQ(released.size(), 1u);
}

// Without `terminating`, every hand-out must be cleaned up first.
TEST_F(ReleasedProvider, NonTerminatingCleanupCountsEveryHandOut) {
  CMPIInstanceMI* second = provider.getInstanceMI();
  EXPECT_EQ(second, instanceMI);
  EXPECT_EQ(instanceMI->ft->cleanup(instanceMI, ctx, 0).rc, CMPI_RC_OK);
  EXPECT_EQ(associationMI->ft->cleanup(associationMI, ctx, 0).rc, CMPI_RC_OK);
  EXPECT_EQ(methodMI->ft->cleanup(methodMI, ctx, 0).rc, CMPI_RC_OK);
  EXPECT_EQ(indicationMI->ft->cleanup(indicationMI, ctx, 0).rc, CMPI_RC_OK);
  EXPECT_EQ(provider.cleanups, 0);
  EXPECT_TRUE(released.empty());
  EXPECT_EQ(run(overridden()[1].call).rc, CMPI_RC_OK);  // still served
  EXPECT_EQ(second->ft->cleanup(second, ctx, 0).rc, CMPI_RC_OK);
  EXPECT_EQ(provider.cleanups, 1);
  EXPECT_EQ(released.size(), 1u);
}

// The library destroys the provider on release; the MIs the CIMOM still holds
// stay valid memory and answer an error (AddressSanitizer checks that nothing
// freed is touched).
TEST_F(ReleasedProvider, MIsOfADestroyedProviderAnswerAnError) {
  destroyOnRelease = true;
  auto* owned = new TestProvider(raw());
  CMPIInstanceMI* instance = owned->getInstanceMI();
  CMPIMethodMI* method = owned->getMethodMI();
  owned->getMethodMI();
  EXPECT_EQ(method->ft->cleanup(method, ctx, 1).rc, CMPI_RC_OK);
  ASSERT_EQ(released.size(), 1u);  // and destroyed

  const Outcome out = run([&](const CMPIResult* r) {
    return instance->ft->enumerateInstances(instance, ctx, r, op, nullptr);
  });
  EXPECT_EQ(out.rc, CMPI_RC_ERR_FAILED);
  EXPECT_EQ(out.instances, 0u);
  EXPECT_EQ(instance->ft->cleanup(instance, ctx, 1).rc, CMPI_RC_OK);
  EXPECT_EQ(method->ft->cleanup(method, ctx, 1).rc, CMPI_RC_OK);
  EXPECT_EQ(released.size(), 1u);
}

// A cleanup waits for the calls in progress through the provider's MIs.
TEST_F(ReleasedProvider, ConcurrentCallsFinishBeforeTheCleanup) {
  destroyOnRelease = true;
  auto* owned = new TestProvider(raw());
  CMPIInstanceMI* instance = owned->getInstanceMI();
  CMPIMethodMI* method = owned->getMethodMI();
  std::atomic<int> answered{0};
  std::atomic<int> refused{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int n = 0; n < 50; ++n) {
        cimom::CallScope scope;
        cimom::ResultData collected;
        CMPIResult* rslt = _cimom.newResult(collected);
        CMPIContext* context = _cimom.newContext();
        CMPIObjectPath* path = raw()->eft->newObjectPath(raw(), "root/nvt", "ZEL_X", nullptr);
        const CMPIStatus status =
            instance->ft->enumerateInstances(instance, context, rslt, path, nullptr);
        if (status.rc == CMPI_RC_OK && collected.instances.size() == 1) ++answered;
        if (status.rc == CMPI_RC_ERR_FAILED && collected.instances.empty()) ++refused;
        context->ft->release(context);
        rslt->ft->release(rslt);
      }
    });
  }
  EXPECT_EQ(method->ft->cleanup(method, ctx, 1).rc, CMPI_RC_OK);
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(answered + refused, 200);
  EXPECT_EQ(released.size(), 1u);
}

TEST_F(Boundary, CleanupWithANullContextIsRejected) {
  EXPECT_EQ(instanceMI->ft->cleanup(instanceMI, nullptr, 1).rc, CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(provider.cleanups, 0);
}

cimom::Broker::Options withoutNewString() {
  cimom::Broker::Options options;
  options.nullEntries = {"newString"};
  return options;
}

class BoundaryWithoutNewString : public Boundary {
 protected:
  BoundaryWithoutNewString() : Boundary(withoutNewString()) {}
};

TEST_F(BoundaryWithoutNewString, StatusKeepsItsCodeWithoutAMessage) {
  provider.mode = Mode::ThrowStatus;
  const Outcome out = run(overridden()[1].call);
  EXPECT_EQ(out.rc, CMPI_RC_ERR_NOT_FOUND);
  EXPECT_FALSE(out.hasMsg);
}

TEST_F(Boundary, ConcurrentRequestsAreIndependent) {
  constexpr int kThreads = 4;
  constexpr int kCalls = 50;
  CMPIInstanceMI* i = instanceMI;
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int n = 0; n < kCalls; ++n) {
        cimom::CallScope scope;
        cimom::ResultData collected;
        CMPIResult* rslt = _cimom.newResult(collected);
        CMPIContext* context = _cimom.newContext();
        CMPIObjectPath* path = raw()->eft->newObjectPath(raw(), "root/nvt", "ZEL_X", nullptr);
        const CMPIStatus status = i->ft->enumerateInstances(i, context, rslt, path, nullptr);
        if (status.rc != CMPI_RC_OK || collected.instances.size() != 1 || !collected.done) {
          ++failures;
        }
        context->ft->release(context);
        rslt->ft->release(rslt);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(provider.calls, kThreads * kCalls);
}

}  // namespace
}  // namespace cmpicpp_test
