/*
 * Runs the three provider decorators around fake inner providers and checks what reaches the inner
 * side, what comes back and what gets logged. The fixture points the global `world` at its own
 * World, the fakes write their calls and lifetimes there, and the tests compare it with what they
 * expect. One table lists the request operations, so the same requests can be played through each
 * decorator kind by the parameterized tests. The later tests cover what is particular to one
 * decorator and then a chain of all three. The global must be set before a fake is created and
 * must stay set until the last one is destroyed.
 */
#include "ZEL/AutostartDecorator.h"
#include "ZEL/CmpiManagedInstance.h"
#include "ZEL/LoggedProvider.h"
#include "ZEL/PerfmonDecorator.h"
#include "ZEL/ZELUtil.h"

#include "CimomFixture.h"

#include "LogCapture.h"
#include "Logger.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

using zeltest::CimomTest;
using zeltest::InstanceCollector;
using zeltest::MethodResultCollector;
using zeltest::PathCollector;

const char kAutoStartClass[] = "ZEL_AutoStartTest";
// Both fake providers return this code, so a test that reads it through a decorator knows that the
// answer came from the inner provider.
const int kProviderCode = 42;

// What the fake providers and auto-start instances of one test saw. The creation callbacks
// are plain functions, so they reach it through `world`.
struct World {
  std::vector<std::string> calls;
  std::optional<CmpiCpp::CmpiStatus> failure;  // thrown by every fake operation when set
  // Counts destroyed FakeProvider objects only; InstanceOnlyProvider does not report its end.
  int providersDestroyed = 0;
  // Goes up in the constructor of FakeAutoStart and down in its destructor. Zero at the end means
  // that each instance was deleted once: a leak would leave it above zero, a double delete could
  // take it below.
  int autoStartsAlive = 0;
  // Kept for its address only. The broker behind it may be gone by the time a test looks, so it
  // must not be dereferenced.
  const CmpiCpp::CmpiBroker* brokerGiven = nullptr;
};
// Null outside a running test. The fakes use it without a check, even in their constructors and
// destructors.
World* world = nullptr;

// Notes the operation first and throws afterwards, so a call that fails still shows up in `calls`.
// The failure stays set, and later operations throw it as well until a test changes it.
void record(const char* operation) {
  world->calls.push_back(operation);
  if (world->failure) throw *world->failure;
}

// A provider of all four interfaces that records each request.
class FakeProvider : public CmpiCpp::CmpiInstanceProvider,
                     public CmpiCpp::CmpiAssociationProvider,
                     public CmpiCpp::CmpiIndicationProvider,
                     public CmpiCpp::CmpiMethodProvider {
 public:
  // Copies the broker, because the one passed in may live only as long as the creation call.
  explicit FakeProvider(const CmpiCpp::CmpiBroker& broker) : _broker(broker) {}
  ~FakeProvider() override { ++world->providersDestroyed; }

  int getProviderCode() override { return kProviderCode; }
  void cleanup(const CmpiCpp::CmpiContext&, bool) override { record("cleanup"); }
  // Hands out the raw handle, which tests compare with the one of the fake CIMOM to see that the
  // decorator and its provider refer to the same broker.
  const CMPIBroker* getBroker() override { return _broker.get(); }

  void enumInstanceNames(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                         CmpiCpp::CmpiObjectPathResult&) override {
    record("enumInstanceNames");
  }
  void enumInstances(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&, const char**,
                     CmpiCpp::CmpiInstanceResult&) override {
    record("enumInstances");
  }
  void getInstance(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&, const char**,
                   CmpiCpp::CmpiInstanceResult&) override {
    record("getInstance");
  }
  void createInstance(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                      const CmpiCpp::CmpiInstance&, CmpiCpp::CmpiObjectPathResult&) override {
    record("createInstance");
  }
  void modifyInstance(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                      const CmpiCpp::CmpiInstance&, const char**) override {
    record("modifyInstance");
  }
  void deleteInstance(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&) override {
    record("deleteInstance");
  }
  void execQuery(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&, const std::string&,
                 const std::string&, CmpiCpp::CmpiInstanceResult&) override {
    record("execQuery");
  }
  void associators(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                   const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&,
                   const CmpiCpp::CmpiName&, const char**, CmpiCpp::CmpiInstanceResult&) override {
    record("associators");
  }
  void associatorNames(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                       const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&,
                       const CmpiCpp::CmpiName&, CmpiCpp::CmpiObjectPathResult&) override {
    record("associatorNames");
  }
  void references(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                  const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&, const char**,
                  CmpiCpp::CmpiInstanceResult&) override {
    record("references");
  }
  void referenceNames(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                      const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&,
                      CmpiCpp::CmpiObjectPathResult&) override {
    record("referenceNames");
  }
  void authorizeFilter(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiSelectExp&,
                       const CmpiCpp::CmpiName&, const CmpiCpp::CmpiObjectPath&,
                       const CmpiCpp::CmpiName&) override {
    record("authorizeFilter");
  }
  void mustPoll(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiSelectExp&,
                const CmpiCpp::CmpiName&, const CmpiCpp::CmpiObjectPath&) override {
    record("mustPoll");
  }
  void activateFilter(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiSelectExp&,
                      const CmpiCpp::CmpiName&, const CmpiCpp::CmpiObjectPath&, bool) override {
    record("activateFilter");
  }
  void deActivateFilter(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiSelectExp&,
                        const CmpiCpp::CmpiName&, const CmpiCpp::CmpiObjectPath&, bool) override {
    record("deActivateFilter");
  }
  void enableIndications(const CmpiCpp::CmpiContext&) override { record("enableIndications"); }
  void disableIndications(const CmpiCpp::CmpiContext&) override { record("disableIndications"); }
  void invokeMethod(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                    const CmpiCpp::CmpiName&, const CmpiCpp::CmpiArgs&,
                    CmpiCpp::CmpiMethodResult&) override {
    record("invokeMethod");
  }

 private:
  CmpiCpp::CmpiBroker _broker;
};

// A provider that has the instance interface only.
class InstanceOnlyProvider : public CmpiCpp::CmpiInstanceProvider {
 public:
  // This class derives from one interface, so a dynamic_cast to the association, indication or
  // method interface yields null. That is the condition under which a decorator has to refuse a
  // request instead of forwarding it.
  int getProviderCode() override { return kProviderCode; }
  void cleanup(const CmpiCpp::CmpiContext&, bool) override { record("cleanup"); }
  // The test that uses this fake does not look at the broker, so none is kept.
  const CMPIBroker* getBroker() override { return nullptr; }
  void enumInstanceNames(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                         CmpiCpp::CmpiObjectPathResult&) override {
    record("enumInstanceNames");
  }
  void enumInstances(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&, const char**,
                     CmpiCpp::CmpiInstanceResult&) override {
    record("enumInstances");
  }
  void getInstance(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&, const char**,
                   CmpiCpp::CmpiInstanceResult&) override {
    record("getInstance");
  }
  void createInstance(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                      const CmpiCpp::CmpiInstance&, CmpiCpp::CmpiObjectPathResult&) override {
    record("createInstance");
  }
  void modifyInstance(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                      const CmpiCpp::CmpiInstance&, const char**) override {
    record("modifyInstance");
  }
  void deleteInstance(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&) override {
    record("deleteInstance");
  }
  void execQuery(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&, const std::string&,
                 const std::string&, CmpiCpp::CmpiInstanceResult&) override {
    record("execQuery");
  }
};

// An auto-start instance of the class ZEL_AutoStartTest in root/nvt.
class FakeAutoStart : public ZEL::CmpiManagedInstance {
 public:
  FakeAutoStart() { ++world->autoStartsAlive; }
  ~FakeAutoStart() override { --world->autoStartsAlive; }

  CmpiCpp::CmpiObjectPath getPath() override {
    // Namespace, class and key have to agree with autoStartPath() of the fixture, which builds the
    // same path on its own for comparison.
    CmpiCpp::CmpiObjectPath path = CmpiCpp::makeCmpiObjectPath(
        CmpiCpp::CmpiBroker(ZEL::ZELUtil::getBroker()), "root/nvt", kAutoStartClass);
    path.addKey("ProviderName", "ZELTest");
    return path;
  }
  CmpiCpp::CmpiInstance getInstance() override {
    // The instance is created from getPath(), so the path it reports is the one that the decorator
    // compares requests with in these tests. It can be const because addProperty is callable on a
    // const object.
    const CmpiCpp::CmpiInstance instance =
        CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZEL::ZELUtil::getBroker()), getPath());
    instance.addProperty("ProviderName", "ZELTest");
    // Without the cast the literal would be passed as an int and could select another property
    // type.
    instance.addProperty("WorkerPollInterval", static_cast<unsigned short>(30));
    return instance;
  }
  CmpiCpp::CmpiName getClassName() override { return kAutoStartClass; }
};

CmpiCpp::CmpiProvider* makeFake(const CmpiCpp::CmpiBroker& broker, Logger&) {
  // Remembers which broker object the decorator passed, for the test that wants it to be a copy
  // and not the caller's object.
  world->brokerGiven = &broker;
  return new FakeProvider(broker);
}
CmpiCpp::CmpiProvider* makeInstanceOnly(const CmpiCpp::CmpiBroker&, Logger&) {
  return new InstanceOnlyProvider;
}
CmpiCpp::CmpiProvider* makeNothing(const CmpiCpp::CmpiBroker&, Logger&) {
  // A callback that creates nothing but reports no error; the decorator has to turn this into a
  // status itself.
  return nullptr;
}
CmpiCpp::CmpiProvider* makeFailing(const CmpiCpp::CmpiBroker&, Logger&) {
  // The code differs from CMPI_RC_ERR_FAILED, which a null result leads to, so a test can tell a
  // passed-on status from one that the decorator made up.
  throw CmpiCpp::CmpiStatus(100, "discovery failed");
}

// The three decorators, each made around a given callback.
struct DecoratorKind {
  const char* name;
  // A plain function pointer is enough, since the lambdas in the table capture nothing and
  // therefore convert to it.
  ZEL::ProviderDecorator* (*make)(const CmpiCpp::CmpiBroker&, Logger&, ZEL::CreationCallback);
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DecoratorKind. Failure messages then show the name instead of the raw bytes of the struct.
void PrintTo(const DecoratorKind& kind, std::ostream* out) {
  *out << kind.name;
}

const DecoratorKind kDecorators[] = {
    {"LoggedProvider",
     [](const CmpiCpp::CmpiBroker& b, Logger& l, ZEL::CreationCallback c)
         -> ZEL::ProviderDecorator* { return new ZEL::LoggedProvider(b, l, c); }},
    {"AutostartDecorator",
     [](const CmpiCpp::CmpiBroker& b, Logger& l,
        ZEL::CreationCallback c) -> ZEL::ProviderDecorator* {
       // The auto-start instance exists before the decorator's constructor runs. If the callback
       // then throws, the destructor of the decorator does not run, so the constructor itself must
       // see to it that the instance is released. The two callback failure tests check this with
       // autoStartsAlive.
       return new ZEL::AutostartDecorator(b, l, new FakeAutoStart, c);
     }},
    {"PerfmonDecorator",
     [](const CmpiCpp::CmpiBroker& b, Logger& l, ZEL::CreationCallback c)
         -> ZEL::ProviderDecorator* { return new ZEL::PerfmonDecorator(b, l, c); }},
};

// The arguments of one request, valid while the fixture lives.
struct RequestArgs {
  CmpiCpp::CmpiContext ctx;
  CmpiCpp::CmpiObjectPath path;
  CmpiCpp::CmpiInstance instance;
  CmpiCpp::CmpiArgs in;
  CmpiCpp::CmpiSelectExp filter;
  // The collectors are shared by the operations of a loop and are not emptied in between. The
  // loops over the table look at `calls`, the status or the log, not at these results.
  PathCollector paths;
  InstanceCollector instances;
  MethodResultCollector methodResult;
};

// Tells which requests a provider with the instance interface alone can answer. The operation
// cleanup is listed under Instance although it is called on the base class, because
// InstanceOnlyProvider answers it too.
enum class Interface { Instance, Association, Indication, Method };

// Every request operation, made through the interface the CIMOM would use.
struct Operation {
  // Must be spelled as the fakes pass it to record() and as the log line begins, since tests
  // compare it with both.
  const char* name;
  Interface interface;
  // Takes the base class and casts inside, so one loop can drive operations of different
  // interfaces.
  std::function<void(CmpiCpp::CmpiProvider&, RequestArgs&)> call;
};

// A cast to a reference throws std::bad_cast when the interface is absent. The decorators
// implement all four, so these casts succeed even if the inner provider lacks the interface, and
// the refusal has to come from the decorator as a status.
CmpiCpp::CmpiInstanceProvider& asInstance(CmpiCpp::CmpiProvider& p) {
  return dynamic_cast<CmpiCpp::CmpiInstanceProvider&>(p);
}
CmpiCpp::CmpiAssociationProvider& asAssociation(CmpiCpp::CmpiProvider& p) {
  return dynamic_cast<CmpiCpp::CmpiAssociationProvider&>(p);
}
CmpiCpp::CmpiIndicationProvider& asIndication(CmpiCpp::CmpiProvider& p) {
  return dynamic_cast<CmpiCpp::CmpiIndicationProvider&>(p);
}
CmpiCpp::CmpiMethodProvider& asMethod(CmpiCpp::CmpiProvider& p) {
  return dynamic_cast<CmpiCpp::CmpiMethodProvider&>(p);
}

// The order matters: the logging and timing tests take index 2 as getInstance, and the logging
// test pairs record i with operation i. An entry inserted before index 3 would break them. The
// table has 19 entries: 7 instance, 4 association, 6 indication and 1 method operation, and
// cleanup.
const std::vector<Operation>& operations() {
  using P = CmpiCpp::CmpiProvider;
  using A = RequestArgs;
  // Built on the first call and kept until the program ends, so references to its entries stay
  // valid.
  static const std::vector<Operation> table = {
      {"enumInstanceNames", Interface::Instance,
       [](P& p, A& a) { asInstance(p).enumInstanceNames(a.ctx, a.path, a.paths); }},
      {"enumInstances", Interface::Instance,
       [](P& p, A& a) { asInstance(p).enumInstances(a.ctx, a.path, nullptr, a.instances); }},
      {"getInstance", Interface::Instance,
       [](P& p, A& a) { asInstance(p).getInstance(a.ctx, a.path, nullptr, a.instances); }},
      {"createInstance", Interface::Instance,
       [](P& p, A& a) { asInstance(p).createInstance(a.ctx, a.path, a.instance, a.paths); }},
      {"modifyInstance", Interface::Instance,
       [](P& p, A& a) { asInstance(p).modifyInstance(a.ctx, a.path, a.instance, nullptr); }},
      {"deleteInstance", Interface::Instance,
       [](P& p, A& a) { asInstance(p).deleteInstance(a.ctx, a.path); }},
      {"execQuery", Interface::Instance,
       [](P& p, A& a) { asInstance(p).execQuery(a.ctx, a.path, "SELECT *", "WQL", a.instances); }},
      {"associators", Interface::Association,
       [](P& p, A& a) {
         asAssociation(p).associators(a.ctx, a.path, "ZEL_Assoc", "", "", "", nullptr, a.instances);
       }},
      {"associatorNames", Interface::Association,
       [](P& p, A& a) {
         asAssociation(p).associatorNames(a.ctx, a.path, "ZEL_Assoc", "", "", "", a.paths);
       }},
      {"references", Interface::Association,
       [](P& p, A& a) {
         asAssociation(p).references(a.ctx, a.path, "ZEL_Assoc", "", nullptr, a.instances);
       }},
      {"referenceNames", Interface::Association,
       [](P& p, A& a) {
         asAssociation(p).referenceNames(a.ctx, a.path, "ZEL_Assoc", "", a.paths);
       }},
      {"authorizeFilter", Interface::Indication,
       [](P& p, A& a) {
         asIndication(p).authorizeFilter(a.ctx, a.filter, "ZEL_Alert", a.path, "owner");
       }},
      {"mustPoll", Interface::Indication,
       [](P& p, A& a) { asIndication(p).mustPoll(a.ctx, a.filter, "ZEL_Alert", a.path); }},
      {"activateFilter", Interface::Indication,
       [](P& p, A& a) {
         asIndication(p).activateFilter(a.ctx, a.filter, "ZEL_Alert", a.path, true);
       }},
      {"deActivateFilter", Interface::Indication,
       [](P& p, A& a) {
         asIndication(p).deActivateFilter(a.ctx, a.filter, "ZEL_Alert", a.path, true);
       }},
      {"enableIndications", Interface::Indication,
       [](P& p, A& a) { asIndication(p).enableIndications(a.ctx); }},
      {"disableIndications", Interface::Indication,
       [](P& p, A& a) { asIndication(p).disableIndications(a.ctx); }},
      {"invokeMethod", Interface::Method,
       [](P& p, A& a) {
         asMethod(p).invokeMethod(a.ctx, a.path, "PerformWork", a.in, a.methodResult);
       }},
      {"cleanup", Interface::Instance, [](P& p, A& a) { p.cleanup(a.ctx, false); }},
  };
  return table;
}

class DecoratorFixture : public CimomTest {
 protected:
  void SetUp() override {
    // Comes first, because the broker, the context and the path helper used below belong to the
    // base fixture.
    CimomTest::SetUp();
    // Has to precede any FakeAutoStart or provider, as these write to the global at once or when
    // destroyed.
    world = &seen;
    args = std::make_unique<RequestArgs>();
    args->ctx = context();
    args->path = path("root/nvt", "ZEL_Other");
    // The percent sign is deliberate: if the path were used as a format string, the logged text
    // would no longer equal the path.
    args->path.addKey("Name", "100%s");
    args->instance = CmpiCpp::makeCmpiInstance(broker, args->path);
  }

  // The order is needed: destroying the decorator destroys the fakes, whose destructors still
  // write to `world`, so the pointer is cleared last.
  void TearDown() override {
    outer.reset();
    args.reset();
    world = nullptr;
  }

  // Builds the path independently of FakeAutoStart, so a test does not compare the instance's own
  // answer with itself.
  CmpiCpp::CmpiObjectPath autoStartPath() const {
    CmpiCpp::CmpiObjectPath own = path("root/nvt", kAutoStartClass);
    own.addKey("ProviderName", "ZELTest");
    return own;
  }

  World seen;
  LogCapture capture;
  // The decorators' log sources start with this name, as in "ZELTest:LoggedProvider".
  Logger logger{"ZELTest"};
  std::unique_ptr<RequestArgs> args;
  std::unique_ptr<ZEL::ProviderDecorator> outer;
};

class DecoratorTest : public DecoratorFixture, public ::testing::WithParamInterface<DecoratorKind> {
 protected:
  // If the constructor throws, reset() is not reached and `outer` keeps its old value, which is
  // null at the start of a test.
  void build(ZEL::CreationCallback create) { outer.reset(GetParam().make(broker, logger, create)); }
};

TEST_P(DecoratorTest, IsAProviderOfAllFourInterfaces) {
  build(&makeFake);
  CmpiCpp::CmpiProvider* provider = outer.get();
  EXPECT_NE(dynamic_cast<CmpiCpp::CmpiInstanceProvider*>(provider), nullptr);
  EXPECT_NE(dynamic_cast<CmpiCpp::CmpiAssociationProvider*>(provider), nullptr);
  EXPECT_NE(dynamic_cast<CmpiCpp::CmpiIndicationProvider*>(provider), nullptr);
  EXPECT_NE(dynamic_cast<CmpiCpp::CmpiMethodProvider*>(provider), nullptr);
  EXPECT_EQ(provider->getProviderCode(), kProviderCode);
  EXPECT_EQ(provider->getBroker(), cimom.cmpi());
  // Asked of the decorator itself, this shows that the callback's provider was kept as it is,
  // without another layer in between.
  EXPECT_NE(dynamic_cast<FakeProvider*>(outer->getInnerProvider()), nullptr);
}

TEST_P(DecoratorTest, ForwardsEveryOperation) {
  build(&makeFake);
  for (const Operation& operation : operations()) {
    SCOPED_TRACE(operation.name);
    // Emptied for each round, so the comparison below demands exactly one inner call with the
    // right name. Forwarding references to associators, or forwarding twice, would both fail.
    seen.calls.clear();
    operation.call(*outer, *args);
    EXPECT_EQ(seen.calls, std::vector<std::string>{operation.name});
  }
}

TEST_P(DecoratorTest, StatusOfTheInnerProviderPassesUnchanged) {
  build(&makeFake);
  // Set after build(), though the creation callback does not look at it. From here on each fake
  // operation throws this status.
  seen.failure = CmpiCpp::CmpiStatus(CMPI_RC_ERR_INVALID_NAMESPACE, "inner refused");
  for (const Operation& operation : operations()) {
    SCOPED_TRACE(operation.name);
    try {
      operation.call(*outer, *args);
      // Records the failure without leaving the test, so the remaining operations are still tried.
      ADD_FAILURE() << "no status was thrown";
    } catch (const CmpiCpp::CmpiStatus& status) {
      EXPECT_EQ(status.getRC(), CMPI_RC_ERR_INVALID_NAMESPACE);
      EXPECT_EQ(status.getMsg(), "inner refused");
    }
  }
}

// Of the 19 operations, 8 must reach the inner provider, namely the 7 instance operations and
// cleanup, and the other 11 must end in a not-supported status.
TEST_P(DecoratorTest, InterfaceTheInnerProviderLacksIsNotSupported) {
  build(&makeInstanceOnly);
  for (const Operation& operation : operations()) {
    SCOPED_TRACE(operation.name);
    seen.calls.clear();
    if (operation.interface == Interface::Instance) {
      operation.call(*outer, *args);
      EXPECT_EQ(seen.calls, std::vector<std::string>{operation.name});
      continue;
    }
    try {
      operation.call(*outer, *args);
      ADD_FAILURE() << "no status was thrown";
    } catch (const CmpiCpp::CmpiStatus& status) {
      EXPECT_EQ(status.getRC(), CMPI_RC_ERR_NOT_SUPPORTED);
    }
  }
}

TEST_P(DecoratorTest, CallbackReturningNullThrowsAndLeavesNothingBehind) {
  try {
    build(&makeNothing);
    ADD_FAILURE() << "no status was thrown";
  } catch (const CmpiCpp::CmpiStatus& status) {
    EXPECT_EQ(status.getRC(), CMPI_RC_ERR_FAILED);
  }
  // The exception left the constructor, so no half-built decorator can have been stored.
  EXPECT_EQ(outer, nullptr);
  // For AutostartDecorator the count went from 0 to 1 and has to be back at 0; the other two kinds
  // never raise it.
  EXPECT_EQ(seen.autoStartsAlive, 0);
}

TEST_P(DecoratorTest, CallbackStatusLeavesUnchangedAndLeavesNothingBehind) {
  try {
    build(&makeFailing);
    ADD_FAILURE() << "no status was thrown";
  } catch (const CmpiCpp::CmpiStatus& status) {
    // Code and text are both compared, so wrapping the status or replacing it with a general
    // failure would be noticed.
    EXPECT_EQ(status.getRC(), 100);
    EXPECT_EQ(status.getMsg(), "discovery failed");
  }
  EXPECT_EQ(seen.autoStartsAlive, 0);
}

TEST_P(DecoratorTest, CallbackGetsACopyOfTheBroker) {
  {
    // Lives only inside this block, which makes the later getBroker() call a check that nothing
    // still refers to it.
    const CmpiCpp::CmpiBroker forThisCall(cimom.cmpi());
    outer.reset(GetParam().make(forThisCall, logger, &makeFake));
    // Compared while the caller's broker is alive. Two living objects of this type have different
    // addresses, whereas after the block an address could be used again.
    EXPECT_NE(seen.brokerGiven, &forThisCall);
  }
  EXPECT_EQ(outer->getBroker(), cimom.cmpi());
}

TEST_P(DecoratorTest, DeletingTheDecoratorDeletesWhatItOwns) {
  build(&makeFake);
  // Cleanup ends the provider's work but not its life: the counter must stay at 0 here and become
  // 1, not 2, when the decorator is deleted.
  outer->cleanup(args->ctx, true);
  EXPECT_EQ(seen.providersDestroyed, 0);
  outer.reset();
  EXPECT_EQ(seen.providersDestroyed, 1);
  EXPECT_EQ(seen.autoStartsAlive, 0);
}

INSTANTIATE_TEST_SUITE_P(Decorators, DecoratorTest, ::testing::ValuesIn(kDecorators),
                         [](const ::testing::TestParamInfo<DecoratorKind>& info) {
                           // Used as the suffix of the test name in place of an index. GoogleTest
                           // accepts only letters, digits and underscores here, and each name must
                           // be unique.
                           return std::string(info.param.name);
                         });

class AutostartDecoratorTest : public DecoratorFixture {
 protected:
  void SetUp() override {
    DecoratorFixture::SetUp();
    // Ownership of the raw instance passes to the decorator, while the inner provider comes from
    // makeFake and records whatever is forwarded.
    outer = std::make_unique<ZEL::AutostartDecorator>(broker, logger, new FakeAutoStart, &makeFake);
  }

  // Carries no keys, since the enumerations ask for a class and not for one instance.
  CmpiCpp::CmpiObjectPath classPath(const char* ns, const char* className) const {
    return path(ns, className);
  }
};

TEST_F(AutostartDecoratorTest, AnswersItsOwnClassFromTheInstance) {
  // CIM names compare without regard to case.
  for (const char* className : {kAutoStartClass, "zel_autostarttest"}) {
    SCOPED_TRACE(className);
    PathCollector names;
    InstanceCollector instances;
    InstanceCollector got;
    outer->enumInstanceNames(args->ctx, classPath("root/nvt", className), names);
    outer->enumInstances(args->ctx, classPath("root/nvt", className), nullptr, instances);
    // Uses the same keyed path in both rounds; the changed spelling applies to the two
    // enumerations.
    outer->getInstance(args->ctx, autoStartPath(), nullptr, got);

    // Stops the test if the count is wrong, because the next line reads element 0.
    ASSERT_EQ(names.paths.size(), 1u);
    EXPECT_EQ(names.paths[0], autoStartPath());
    ASSERT_EQ(instances.instances.size(), 1u);
    EXPECT_EQ(instances.instances[0].getProperty("ProviderName").as<std::string>(), "ZELTest");
    ASSERT_EQ(got.instances.size(), 1u);
    EXPECT_EQ(got.instances[0].getPath(), autoStartPath());
  }
  // The requests were answered by the decorator alone; the inner provider did not see one.
  EXPECT_TRUE(seen.calls.empty());
}

// Class and namespace match but the key value does not. The decorator still counts the path as its
// own and refuses it itself, so the empty call list matters as much as the status.
TEST_F(AutostartDecoratorTest, OtherPathOfItsClassIsNotFound) {
  CmpiCpp::CmpiObjectPath other = path("root/nvt", kAutoStartClass);
  other.addKey("ProviderName", "ZELSomeoneElse");
  InstanceCollector got;
  try {
    outer->getInstance(args->ctx, other, nullptr, got);
    ADD_FAILURE() << "no status was thrown";
  } catch (const CmpiCpp::CmpiStatus& status) {
    EXPECT_EQ(status.getRC(), CMPI_RC_ERR_NOT_FOUND);
  }
  EXPECT_TRUE(got.instances.empty());
  EXPECT_TRUE(seen.calls.empty());
}

// Both the class and the namespace have to match before the decorator answers. The first request
// differs in the class, the other two in the namespace.
TEST_F(AutostartDecoratorTest, ForwardsOtherClassesAndNamespaces) {
  PathCollector names;
  InstanceCollector instances;
  outer->enumInstanceNames(args->ctx, classPath("root/nvt", "ZEL_Other"), names);
  outer->enumInstances(args->ctx, classPath("root/cimv2", kAutoStartClass), nullptr, instances);
  CmpiCpp::CmpiObjectPath elsewhere = path("root/cimv2", kAutoStartClass);
  elsewhere.addKey("ProviderName", "ZELTest");
  outer->getInstance(args->ctx, elsewhere, nullptr, instances);
  EXPECT_EQ(seen.calls,
            (std::vector<std::string>{"enumInstanceNames", "enumInstances", "getInstance"}));
  // The fake delivers nothing, so a result here could only be the auto-start instance given out by
  // mistake.
  EXPECT_TRUE(names.paths.empty());
  EXPECT_TRUE(instances.instances.empty());
}

// Owning the path covers reading the instance, not methods or associations on it; those go to the
// inner provider even with the exact auto-start path.
TEST_F(AutostartDecoratorTest, MethodsOnTheAutoStartPathGoToTheProvider) {
  MethodResultCollector result;
  outer->invokeMethod(args->ctx, autoStartPath(), "PerformWork", args->in, result);
  PathCollector names;
  outer->associatorNames(args->ctx, autoStartPath(), "", "", "", "", names);
  EXPECT_EQ(seen.calls, (std::vector<std::string>{"invokeMethod", "associatorNames"}));
}

TEST_F(DecoratorFixture, LoggedProviderLogsEachRequestOnOneLine) {
  outer = std::make_unique<ZEL::LoggedProvider>(broker, logger, &makeFake);
  // Drops whatever was logged while the decorator was built, so that the records line up with the
  // operations.
  capture.clear();
  for (const Operation& operation : operations()) operation.call(*outer, *args);

  const std::vector<LogRecord> records = capture.records();
  // Must hold before the loop, which uses one index for both lists.
  ASSERT_EQ(records.size(), operations().size());
  for (size_t i = 0; i < records.size(); ++i) {
    const std::string& text = records[i].text;
    SCOPED_TRACE(text);
    EXPECT_EQ(records[i].level, LogLevel::Info);
    EXPECT_EQ(records[i].source, "ZELTest:LoggedProvider");
    // With a start position of 0, rfind can match only at the beginning, so this tests for a
    // prefix.
    EXPECT_EQ(text.rfind(operations()[i].name, 0), 0u);
    EXPECT_EQ(text.find('\n'), std::string::npos);
  }
  // The path, with its "%s", is an argument of the line, not its format.
  EXPECT_EQ(records[2].text, "getInstance " + args->path.str());
}

TEST_F(DecoratorFixture, PerfmonLogsOneTimingLinePerRequestAlsoWhenItThrows) {
  outer = std::make_unique<ZEL::PerfmonDecorator>(broker, logger, &makeFake);
  const Operation& getInstance = operations()[2];
  capture.clear();
  getInstance.call(*outer, *args);
  // The fake now throws from inside the timed call, so the second line exists only if the
  // decorator also logs on the way out of an exception.
  seen.failure = CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND, "gone");
  EXPECT_THROW(getInstance.call(*outer, *args), CmpiCpp::CmpiStatus);

  const std::vector<std::string> lines = capture.texts(LogLevel::Info);
  ASSERT_EQ(lines.size(), 2u);
  // regex_match has to cover the whole line, so this pattern rejects a line that ends in ",
  // threw". A text such as "getInstance x took 0.125 ms" fits; with two decimals it would not.
  const std::regex timed("getInstance .* took [0-9]+\\.[0-9]{3} ms");
  const std::regex timedThrow("getInstance .* took [0-9]+\\.[0-9]{3} ms, threw");
  EXPECT_TRUE(std::regex_match(lines[0], timed)) << lines[0];
  EXPECT_TRUE(std::regex_match(lines[1], timedThrow)) << lines[1];
  EXPECT_EQ(capture.records()[0].source, "ZELTest:PerfmonDecorator");
}

// The chain as the frame builds it: logging, auto-start, performance monitor, provider.
CmpiCpp::CmpiProvider* makePerfmonAroundFake(const CmpiCpp::CmpiBroker& broker, Logger& logger) {
  return new ZEL::PerfmonDecorator(broker, logger, &makeFake);
}
// A plain function cannot carry the next layer along, so each callback names the following one.
// Building the outer decorator calls this function, which leads to makePerfmonAroundFake and then
// to makeFake.
CmpiCpp::CmpiProvider* makeAutostartAroundPerfmon(const CmpiCpp::CmpiBroker& broker,
                                                  Logger& logger) {
  return new ZEL::AutostartDecorator(broker, logger, new FakeAutoStart, &makePerfmonAroundFake);
}

TEST_F(DecoratorFixture, FullChainPassesRequestsThroughEveryLayer) {
  outer = std::make_unique<ZEL::LoggedProvider>(broker, logger, &makeAutostartAroundPerfmon);
  // The returned pointers are only borrowed; each layer goes on owning the one inside it.
  auto* autoStart = dynamic_cast<ZEL::AutostartDecorator*>(outer->getInnerProvider());
  ASSERT_NE(autoStart, nullptr);
  auto* perfmon = dynamic_cast<ZEL::PerfmonDecorator*>(autoStart->getInnerProvider());
  ASSERT_NE(perfmon, nullptr);
  EXPECT_NE(dynamic_cast<FakeProvider*>(perfmon->getInnerProvider()), nullptr);

  capture.clear();
  InstanceCollector got;
  // A path of another class travels the whole chain: the fake sees it once and the timing layer
  // writes its one line.
  outer->getInstance(args->ctx, args->path, nullptr, got);
  EXPECT_EQ(seen.calls, std::vector<std::string>{"getInstance"});
  EXPECT_EQ(capture.count(LogLevel::Info, "took"), 1u);

  // The auto-start layer answers this one, below the logging and above the timing. The request is
  // logged, but the counts for the provider and for "took" stay at 1.
  outer->getInstance(args->ctx, autoStartPath(), nullptr, got);
  EXPECT_EQ(got.instances.size(), 1u);
  EXPECT_EQ(seen.calls.size(), 1u);
  EXPECT_EQ(capture.count(LogLevel::Info, "took"), 1u);
  // The first request wrote two lines with this name, one from logging and one from timing, and
  // the second wrote only the logging line, which makes 3.
  EXPECT_EQ(capture.count(LogLevel::Info, "getInstance"), 3u);

  // Deleting the outermost layer must run down the chain, since nothing else holds the inner ones.
  outer.reset();
  EXPECT_EQ(seen.providersDestroyed, 1);
  EXPECT_EQ(seen.autoStartsAlive, 0);
}

}  // namespace
