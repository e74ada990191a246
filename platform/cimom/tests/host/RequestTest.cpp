// Requests routed to the test provider: instances, associations, methods, indication MI calls.
#include "TestSupport.h"

#include <gmock/gmock.h>

namespace cimom::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Requests = TestHost;

TEST_F(Requests, EnumeratesInstanceNames) {
  const Reply reply = om.enumerateInstanceNames(p("root/test:TST_Widget").get());
  ASSERT_TRUE(reply.ok()) << reply.message;
  // ElementsAre checks the order as well as the content, so alpha has to be delivered before beta.
  EXPECT_THAT(pathTexts(reply), ElementsAre(kAlpha, kBeta));
  EXPECT_TRUE(reply.result->done);
}

TEST_F(Requests, EnumeratesInstancesWithTypedProperties) {
  const Reply reply = om.enumerateInstances(p("root/test:TST_Widget").get());
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_EQ(reply.instances().size(), 2u);
  // Index 0 is taken to be alpha, which the Name check below confirms; the other values are
  // compared by the same position.
  const CMPIInstance* alpha = reply.instances()[0];
  EXPECT_EQ(property(alpha, "Name"), "\"alpha\"");
  EXPECT_EQ(property(alpha, "Size"), "7");
  EXPECT_EQ(property(alpha, "Enabled"), "true");
  // The rendered text keeps the kinds of value apart: strings are quoted, arrays stand in braces,
  // an empty array is {} and a null is NULL. An empty list and a missing value therefore cannot be
  // mistaken for each other in these comparisons.
  EXPECT_EQ(property(alpha, "Tags"), "{\"red\", \"small\"}");
  EXPECT_EQ(property(alpha, "Created"), "\"20240102030405.000000+000\"");
  EXPECT_EQ(property(alpha, "Description"), "NULL");
  // The text 7 carries no type, so the type is read from the CMPIData itself; a value delivered in
  // another integer width would pass the check of the text alone.
  EXPECT_EQ(typeName(alpha->ft->getProperty(alpha, "Size", nullptr).type), "uint16");
  EXPECT_EQ(property(reply.instances()[1], "Tags"), "{}");
}

TEST_F(Requests, GetsAnInstanceOrNotFound) {
  const Reply found = om.getInstance(p(kBeta).get());
  ASSERT_TRUE(found.ok());
  ASSERT_EQ(found.instances().size(), 1u);
  EXPECT_EQ(property(found.instances()[0], "Size"), "300");

  // The path is well formed and its class has a provider, so the request gets past the routing.
  // The refusal then has to carry the provider's own message, not one about registration.
  const Reply missing = om.getInstance(p("root/test:TST_Widget.Name=\"gamma\"").get());
  EXPECT_EQ(missing.rc, CMPI_RC_ERR_NOT_FOUND);
  EXPECT_EQ(missing.message, "no TST_Widget named gamma");
  EXPECT_THAT(missing.instances(), IsEmpty());
}

// Pairs a write with an independent read: modify() builds the request from text, and enabled()
// fetches the widget again with getInstance. A test thus sees what the provider kept, not merely
// what the modifying call answered.
class Modify : public TestHost {
 protected:
  // The property list is handed on as given. A vector names the properties to be changed, while
  // std::nullopt sends no list at all.
  Reply modify(const std::string& target, const std::vector<std::string>& assignments,
               const PropertyList& properties) {
    // Opened before the first broker call, so that the path, the instance and the parsed values
    // are made within it. The Reply is returned out of the scope and read by the tests afterwards.
    CallScope scope;
    const CMPIBroker* mb = om.broker();
    CMPIObjectPath* op = parseObjectPath(mb, target);
    CMPIInstance* inst = mb->eft->newInstance(mb, op, nullptr);
    // Each value is set with the type written in its text, not with the type the class declares.
    // That is how Enabled=string:yes gets as far as the provider, which is the one expected to
    // refuse it.
    for (const auto& assignment : assignments) {
      const TypedValue tv = parseTypedValue(mb, assignment);
      inst->ft->setProperty(inst, tv.name.c_str(), &tv.data.value, tv.data.type);
    }
    return om.modifyInstance(op, inst, properties);
  }
  std::string enabled(const char* target) {
    const Reply reply = om.getInstance(p(target).get());
    return reply.instances().empty() ? "<none>" : property(reply.instances()[0], "Enabled");
  }
};

TEST_F(Modify, RecordsTheBoolean) {
  // Beta has to start out disabled, or the true read after the call would prove nothing about the
  // modification.
  ASSERT_EQ(enabled(kBeta), "false");
  const Reply reply = modify(kBeta, {"Enabled=boolean:true"}, std::vector<std::string>{"Enabled"});
  ASSERT_TRUE(reply.ok()) << reply.message;
  EXPECT_EQ(enabled(kBeta), "true");
  EXPECT_EQ(enabled(kAlpha), "true");
  // Without a property list the Enabled value of the instance is still applied. Alpha was true
  // until here, so the change to false is visible.
  ASSERT_TRUE(modify(kAlpha, {"Enabled=boolean:false"}, std::nullopt).ok());
  EXPECT_EQ(enabled(kAlpha), "false");
}

TEST_F(Modify, RefusesWhatTheProviderRefuses) {
  // Two different refusals share the code INVALID_PARAMETER: a modifiable property with the wrong
  // type, and a property that cannot be modified although its type is right. Only the messages
  // tell them apart, so both are compared in full.
  const Reply mistyped = modify(kBeta, {"Enabled=string:yes"}, std::vector<std::string>{"Enabled"});
  EXPECT_EQ(mistyped.rc, CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(mistyped.message, "Enabled must be a boolean");
  const Reply other = modify(kBeta, {"Size=uint16:1"}, std::vector<std::string>{"Size"});
  EXPECT_EQ(other.rc, CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(other.message, "property Size cannot be modified");
  const Reply missing = modify("root/test:TST_Widget.Name=\"gamma\"", {"Enabled=boolean:true"},
                               std::vector<std::string>{"Enabled"});
  EXPECT_EQ(missing.rc, CMPI_RC_ERR_NOT_FOUND);
  // The refused calls must leave no trace: beta still has the value it started with.
  EXPECT_EQ(enabled(kBeta), "false");
}

// One row of the association tests: a filter applied from alpha, and the paths expected for it in
// order of delivery.
struct Traversal {
  const char* name;
  // Filled by position in the rows below, in the order association class, result class, role,
  // result role.
  AssocFilter filter;
  std::vector<std::string> associators;  // associatorNames from alpha
  std::vector<std::string> references;   // referenceNames from alpha (resultClass, role)
};

// The keys of an association are references, so whole paths stand inside quotes and their own
// quotes are escaped in the path text. The raw literal keeps those backslashes, which pathTexts()
// and instancePaths() are expected to give back.
const char kLink[] =
    R"(root/test:TST_WidgetLink.Left="root/test:TST_Widget.Name=\"alpha\"",Right="root/test:TST_Widget.Name=\"beta\"")";
const char kOwner[] =
    R"(root/test:TST_WidgetOwner.Widget="root/test:TST_Widget.Name=\"alpha\"",Owner="root/test:TST_Helper.Name=\"helper\"")";
const char kHelper[] = "root/test:TST_Helper.Name=\"helper\"";
const char kBetaPath[] = "root/test:TST_Widget.Name=\"beta\"";

class Associations : public TestHost, public ::testing::WithParamInterface<Traversal> {};

// Each row goes through four calls. The two that deliver names and the two that deliver instances
// must agree pairwise, so one list of expected paths serves each pair.
TEST_P(Associations, FanOutAndFilter) {
  const Traversal& t = GetParam();
  const Reply names = om.associatorNames(p(kAlpha).get(), t.filter);
  ASSERT_TRUE(names.ok()) << names.message;
  EXPECT_THAT(pathTexts(names), ElementsAreArray(t.associators));

  const Reply instances = om.associators(p(kAlpha).get(), t.filter);
  ASSERT_TRUE(instances.ok()) << instances.message;
  EXPECT_THAT(instancePaths(instances), ElementsAreArray(t.associators));

  // For a reference request the association is itself the result, so the row's association class
  // moves to resultClass and the role stays. The row's result class and result role have no
  // counterpart and are dropped, which is why the rows ResultClass and ResultRole narrow the
  // associators to the helper but still expect both kLink and kOwner as references.
  AssocFilter refFilter;
  refFilter.resultClass = t.filter.assocClass;
  refFilter.role = t.filter.role;
  const Reply refNames = om.referenceNames(p(kAlpha).get(), refFilter);
  ASSERT_TRUE(refNames.ok()) << refNames.message;
  EXPECT_THAT(pathTexts(refNames), ElementsAreArray(t.references));

  const Reply refs = om.references(p(kAlpha).get(), refFilter);
  ASSERT_TRUE(refs.ok()) << refs.message;
  EXPECT_THAT(instancePaths(refs), ElementsAreArray(t.references));
}

// Alpha is the Left end of the link to beta and the Widget end of the association with the helper.
// The role Left therefore keeps only the link, and the role Right matches nothing, since alpha is
// at no Right end; that empty answer must still be a success. The lower-case class name has to
// match as the declared spelling does.
INSTANTIATE_TEST_SUITE_P(
    Filters, Associations,
    ::testing::Values(
        Traversal{"All", {}, {kBetaPath, kHelper}, {kLink, kOwner}},
        Traversal{"AssocClass", {"TST_WidgetOwner", "", "", ""}, {kHelper}, {kOwner}},
        Traversal{"AssocClassCase", {"tst_widgetlink", "", "", ""}, {kBetaPath}, {kLink}},
        Traversal{"Role", {"", "", "Left", ""}, {kBetaPath}, {kLink}},
        Traversal{"RoleOfNeither", {"", "", "Right", ""}, {}, {}},
        Traversal{"ResultClass", {"", "TST_Helper", "", ""}, {kHelper}, {kLink, kOwner}},
        Traversal{"ResultRole", {"", "", "", "Owner"}, {kHelper}, {kLink, kOwner}}),
    [](const ::testing::TestParamInfo<Traversal>& info) { return std::string(info.param.name); });

// A request without an association class goes to every association provider of the
// namespace, however the namespace is spelt, and to none of another namespace.
TEST_F(Requests, AssociationsWithoutClassFindTheNamespacesProvidersInAnyCase) {
  const Reply names = om.associatorNames(p("ROOT/Test:TST_Widget.Name=\"alpha\"").get(), {});
  ASSERT_TRUE(names.ok()) << names.message;
  // The two paths are beta, reached through the link, and the helper, reached through the owner
  // association.
  EXPECT_EQ(names.paths().size(), 2u);
  const Reply elsewhere = om.referenceNames(p("root/nvt:TST_Widget.Name=\"alpha\"").get(), {});
  EXPECT_TRUE(elsewhere.paths().empty());
}

// Without an association class, a request goes only to the providers that serve an
// association class able to reference the request's class (by the definitions); a named
// association class is asked all the same, and a class without definitions asks every one.
TEST_F(Requests, AssociationsGoOnlyToProvidersWhoseAssociationsCanNameTheClass) {
  struct Case {
    const char* name;
    const char* path;
    AssocFilter filter;
    int linkCalls;   // TestProvider's TST_WidgetLink joins two widgets
    int ownerCalls;  // TestHelperProvider's TST_WidgetOwner joins a widget and a helper
  };
  const Case cases[] = {
      {"a widget", kAlpha, {}, 1, 1},
      {"a helper", kHelper, {}, 0, 1},
      {"a helper, the link named", kHelper, {"TST_WidgetLink", "", "", ""}, 1, 0},
      {"a class without definitions", "root/test:TST_Undefined.Name=\"x\"", {}, 1, 1},
  };
  // Takes the text after the first space: "uint32 12" gives 12. If there is no space, npos + 1
  // wraps to 0 and the whole text goes to std::stoi, which throws unless it starts with a number.
  const auto calls = [this](const char* counterName) {
    const std::string value = counter(counterName);  // "uint32 N"
    return std::stoi(value.substr(value.find(' ') + 1));
  };
  for (const Case& c : cases) {
    // The counters keep running from one case to the next, so each case compares the difference
    // across its single request rather than the totals.
    const int links = calls("AssociationCalls");
    const int owners = calls("HelperAssociationCalls");
    const Reply names = om.associatorNames(p(c.path).get(), c.filter);
    EXPECT_TRUE(names.ok()) << c.name << ": " << names.message;
    EXPECT_EQ(calls("AssociationCalls") - links, c.linkCalls) << c.name;
    EXPECT_EQ(calls("HelperAssociationCalls") - owners, c.ownerCalls) << c.name;
  }
}

TEST_F(Requests, AssociationsOfAnUnregisteredClassFail) {
  // Naming an association class that nobody serves is an error, unlike a filter that merely
  // matches nothing, which succeeds with an empty answer.
  const Reply reply = om.associatorNames(p(kAlpha).get(), AssocFilter{"TST_Nothing", "", "", ""});
  EXPECT_EQ(reply.rc, CMPI_RC_ERR_INVALID_CLASS);
  EXPECT_THAT(reply.message, HasSubstr("no association provider is registered for TST_Nothing"));
  // In a reference request the association class travels as resultClass. TST_Widget has an
  // instance provider but serves no association, so it fails just as an unknown class does.
  const Reply refs = om.referenceNames(p(kAlpha).get(), AssocFilter{"", "TST_Widget", "", ""});
  EXPECT_EQ(refs.rc, CMPI_RC_ERR_INVALID_CLASS);
}

TEST_F(Requests, RoutesByNamespaceAndClass) {
  struct Case {
    const char* path;
    CMPIrc rc;
    const char* message;
  };
  // The namespace is judged before the class: root/none is refused as a namespace although
  // TST_Widget exists in another one. Since root/nvt is known, TST_Indication fails there on the
  // kind of provider instead. The row in other letter case must route like the usual spelling.
  const Case cases[] = {
      {"root/test:TST_Nothing", CMPI_RC_ERR_INVALID_CLASS,
       "no instance provider is registered for TST_Nothing in namespace root/test"},
      {"root/none:TST_Widget", CMPI_RC_ERR_INVALID_NAMESPACE,
       "no class is registered in namespace root/none"},
      {"ROOT/TEST:tst_widget", CMPI_RC_OK, ""},
      {"root/nvt:TST_Indication", CMPI_RC_ERR_INVALID_CLASS, "no instance provider"},
  };
  for (const Case& c : cases) {
    const Reply reply = om.enumerateInstanceNames(p(c.path).get());
    EXPECT_EQ(reply.rc, c.rc) << c.path;
    // HasSubstr with an empty text matches whatever comes, so the row that succeeds is judged by
    // its code alone.
    EXPECT_THAT(reply.message, HasSubstr(c.message)) << c.path;
  }
  const Reply noPath = om.getInstance(nullptr);
  EXPECT_EQ(noPath.rc, CMPI_RC_ERR_INVALID_PARAMETER);
  // The link class is served for associations, not for methods. The call ends in the routing, so
  // there is no out-argument object at all: out is null rather than empty.
  const MethodReply notAMethodClass = call(kLink, "Echo");
  EXPECT_EQ(notAMethodClass.rc, CMPI_RC_ERR_INVALID_CLASS);
  EXPECT_THAT(notAMethodClass.message, HasSubstr("no method provider"));
  EXPECT_EQ(notAMethodClass.out, nullptr);
}

TEST_F(Requests, MethodStatusAndMessageReachTheCaller) {
  // GetEnv is called without its Name argument, so the provider itself refuses. Its code and
  // message have to arrive unchanged, with no return value beside them.
  const MethodReply reply = call(kAlpha, "GetEnv");
  EXPECT_EQ(reply.rc, CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(reply.message, "Name must be a string");
  EXPECT_EQ(reply.returnValue(), nullptr);
}

struct EchoCase {
  const char* assignment;  // NAME=TYPE:VALUE, NAME the parameter of Echo of that type
  const char* out;         // "TYPE VALUE" of the out-argument NAME
};

class EchoArgs : public TestHost, public ::testing::WithParamInterface<EchoCase> {};

// Echo returns the number of arguments it sent back, here one. The name to look up is cut from the
// assignment before the equals sign: "U8=uint8:200" gives U8, whose out-argument must read "uint8
// 200".
TEST_P(EchoArgs, ComeBackWithTheirType) {
  const std::string assignment = GetParam().assignment;
  const MethodReply reply = call(kAlpha, "Echo", {assignment});
  ASSERT_TRUE(reply.ok()) << reply.message;
  EXPECT_EQ(returnValue(reply), "uint32 1");
  EXPECT_EQ(arg(reply.out.get(), assignment.substr(0, assignment.find('=')).c_str()),
            GetParam().out);
}

// Many of the numbers fit their own type but not a narrower or differently signed one: 200 is
// beyond int8, 4000000000 beyond int32, -300 below int8, -70000 below int16 and -5000000000 below
// int32. 65535 and 18446744073709551615 are the largest values of their types. A conversion
// through the wrong width or sign would change the text.
INSTANTIATE_TEST_SUITE_P(
    Types, EchoArgs,
    ::testing::Values(
        EchoCase{"S=string:text", "string \"text\""}, EchoCase{"B=boolean:false", "boolean false"},
        EchoCase{"U8=uint8:200", "uint8 200"}, EchoCase{"U16=uint16:65535", "uint16 65535"},
        EchoCase{"U32=uint32:4000000000", "uint32 4000000000"},
        EchoCase{"U64=uint64:18446744073709551615", "uint64 18446744073709551615"},
        EchoCase{"S8=sint8:-5", "sint8 -5"}, EchoCase{"S16=sint16:-300", "sint16 -300"},
        EchoCase{"S32=sint32:-70000", "sint32 -70000"},
        EchoCase{"S64=sint64:-5000000000", "sint64 -5000000000"},
        EchoCase{"F=real32:0.25", "real32 0.25"},
        EchoCase{"D=real64:-2.5e-300", "real64 -2.5e-300"},
        EchoCase{"T=datetime:20250102030405.000000-120", "datetime \"20250102030405.000000-120\""},
        EchoCase{"R=ref:root/test:TST_Widget.Name=\"beta\"",
                 "ref \"root/test:TST_Widget.Name=\\\"beta\\\"\""}));

TEST_F(Requests, EchoesSeveralArgsInOrder) {
  const MethodReply reply =
      call(kAlpha, "Echo", {"U8=uint8:1", "Other=uint8:9", "S=string:two", "B=boolean:true"});
  ASSERT_TRUE(reply.ok()) << reply.message;
  EXPECT_EQ(returnValue(reply), "uint32 3") << "an argument that is no parameter is not echoed";
  ASSERT_EQ(reply.out->ft->getArgCount(reply.out.get(), nullptr), 3u);
  CMPIString* name = nullptr;
  CallScope scope;
  // Other is left out without a gap: the echoed arguments are U8 at 0, S at 1 and B at 2, so S
  // moves up from its position in the request.
  reply.out->ft->getArgAt(reply.out.get(), 1, &name, nullptr);
  EXPECT_EQ(cmpiText(name), "S");
}

// The calls act on state the provider keeps between requests, and counter() reads it back through
// a separate request. Their order matters, because each expectation builds on the calls before it.
TEST_F(Requests, IndicationMICallsReachTheProvider) {
  const PathPtr cls = p(kIndicationClass);
  EXPECT_EQ(counter("FilterActive"), "boolean false");
  ASSERT_TRUE(om.authorizeFilter(cls.get(), "SELECT * FROM TST_Indication", "test").ok());
  ASSERT_TRUE(om.mustPoll(cls.get(), "SELECT * FROM TST_Indication").ok());
  ASSERT_TRUE(om.activateFilter(cls.get(), "SELECT * FROM TST_Indication", true).ok());
  EXPECT_EQ(counter("FilterActive"), "boolean true");
  ASSERT_TRUE(om.enableIndications(cls.get()).ok());
  EXPECT_EQ(counter("IndicationsEnabled"), "boolean true");
  ASSERT_TRUE(om.deActivateFilter(cls.get(), "SELECT * FROM TST_Indication", true).ok());
  EXPECT_EQ(counter("FilterActive"), "boolean true") << "deActivateFilter keeps the flag";
  ASSERT_TRUE(om.disableIndications(cls.get()).ok());
  EXPECT_EQ(counter("IndicationsEnabled"), "boolean false");

  // TST_Widget has providers, but none for indications, so the registration for other kinds of
  // request does not help here.
  const Reply unrouted = om.enableIndications(p("root/test:TST_Widget").get());
  EXPECT_EQ(unrouted.rc, CMPI_RC_ERR_INVALID_CLASS);
}

TEST_F(Requests, RepliesOutliveTheCallScope) {
  Reply kept = om.enumerateInstances(p("root/test:TST_Widget").get());
  // Three further requests run before the kept reply is read. Had it merely pointed at objects
  // belonging to its own call, they could have been released or reused by now.
  for (int i = 0; i < 3; ++i) om.enumerateInstances(p("root/test:TST_Widget").get());
  ASSERT_EQ(kept.instances().size(), 2u);
  // The stored text contains real quotes and ends in a newline; the rendering escapes both, hence
  // the doubled escapes in the expected literal.
  EXPECT_EQ(property(kept.instances()[1], "Description"), "\"second \\\"quoted\\\" widget\\n\"");
}

}  // namespace
}  // namespace cimom::test
