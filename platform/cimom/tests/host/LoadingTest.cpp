// Loading provider libraries through the four factory entry points, and unloading them.
#include "TestSupport.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

namespace cimom::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class Loading : public TestHost {
 protected:
  // One request through each MI type of TestProvider; the method MI last.
  void useEveryMIType() {
    // ASSERT_TRUE in a helper returns from the helper alone, so after a failure here the calling
    // test still runs its remaining checks.
    ASSERT_TRUE(om.enumerateInstanceNames(p("root/test:TST_Widget").get()).ok());
    ASSERT_TRUE(
        om.associatorNames(p(kAlpha).get(), AssocFilter{"TST_WidgetLink", "", "", ""}).ok());
    ASSERT_TRUE(om.enableIndications(p(kIndicationClass).get()).ok());
    ASSERT_TRUE(call(kAlpha, "Echo").ok());
  }

  // Gives names such as "TestProvider/instance", in the order om.loaded() reports them.
  std::vector<std::string> loadedNames() const {
    std::vector<std::string> out;
    for (const auto& mi : om.loaded()) out.push_back(mi.provider + "/" + miTypeName(mi.type));
    return out;
  }
};

TEST_F(Loading, LoadsOnFirstNeedOnly) {
  EXPECT_THAT(om.loaded(), IsEmpty());
  ASSERT_TRUE(om.enumerateInstanceNames(p("root/test:TST_Widget").get()).ok());
  EXPECT_THAT(loadedNames(), ::testing::ElementsAre("TestProvider/instance"));
  EXPECT_EQ(om.loaded().front().location, "cimom_testprovider");
}

TEST_F(Loading, OneProviderObjectPerNameForAllFourMIs) {
  useEveryMIType();
  // Four MI types mean four factory calls, yet they share one provider object because they carry
  // the same provider name.
  EXPECT_EQ(counter("FactoryCalls"), "uint32 4");
  EXPECT_EQ(counter("ProviderObjects"), "uint32 1");
  useEveryMIType();
  EXPECT_EQ(counter("FactoryCalls"), "uint32 4") << "an MI is made once and kept";
  EXPECT_EQ(counter("HelperFactoryCalls"), "uint32 0") << "the other name's MIs are its own";
}

TEST_F(Loading, ForeignProviderNameGivesNullMIs) {
  // Reading a counter itself goes through TestProvider's method MI. That load is the single
  // factory call counted at the end of this test, and the rejected requests add nothing to it.
  const std::string before = counter("RejectedCalls");
  ASSERT_EQ(before, "uint32 0");
  for (int i = 0; i < 2; ++i) {
    const Reply reply = om.enumerateInstanceNames(p("root/test:TST_Foreign").get());
    EXPECT_EQ(reply.rc, CMPI_RC_ERR_FAILED);
    EXPECT_THAT(
        reply.message,
        HasSubstr("provider ForeignProvider in libcimom_testprovider.so gave no instance MI"));
    EXPECT_THAT(reply.message, HasSubstr("unknown provider name"));
  }
  // The third rejected request. With the two from the loop it brings RejectedCalls to 3, which
  // holds only if a null result is not remembered.
  const MethodReply method = call("root/test:TST_Foreign.Name=\"x\"", "Echo");
  EXPECT_EQ(method.rc, CMPI_RC_ERR_FAILED);
  EXPECT_THAT(method.message, HasSubstr("gave no method MI"));
  EXPECT_EQ(counter("RejectedCalls"), "uint32 3") << "a null MI is asked for again next time";
  EXPECT_EQ(counter("FactoryCalls"), "uint32 1") << "only the method MI of TestProvider";
}

TEST_F(Loading, MissingLibraryIsAFailedRequest) {
  const Reply reply = om.enumerateInstances(p("root/test:TST_Missing").get());
  EXPECT_EQ(reply.rc, CMPI_RC_ERR_FAILED);
  EXPECT_THAT(reply.message,
              HasSubstr("libcimom_nosuchlibrary.so not found in " TEST_PROVIDER_DIR));
}

TEST_F(Loading, UnloadCleansUpEveryMIAndALaterRequestLoadsAgain) {
  useEveryMIType();
  ASSERT_TRUE(call("root/test:TST_Helper.Name=\"helper\"", "Double", {"X=uint32:1"}).ok());
  // Four MIs of TestProvider and the method MI of TestHelperProvider.
  ASSERT_EQ(om.loaded().size(), 5u);
  // Empties the list first, so that the indications examined below are the ones sent during
  // unload().
  om.clearIndications();
  om.unload();
  EXPECT_THAT(om.loaded(), IsEmpty());

  // The cleanup of an MI is observed through the indication it sends, which the host still holds
  // after the library is gone. property() renders strings with their quotes, hence the escaped
  // quotes in the expected values.
  std::vector<std::string> cleaned;
  for (const auto& ind : om.indications()) {
    EXPECT_EQ(ind->ns, "root/nvt");
    EXPECT_EQ(property(ind->instance.get(), "IndicationIdentifier"), "\"cleanup\"");
    EXPECT_EQ(property(ind->instance.get(), "Terminating"), "true");
    cleaned.push_back(property(ind->instance.get(), "Provider") + " " +
                      property(ind->instance.get(), "Source"));
  }
  EXPECT_THAT(cleaned, ::testing::UnorderedElementsAre(
                           "\"TestProvider\" \"instance\"", "\"TestProvider\" \"association\"",
                           "\"TestProvider\" \"method\"", "\"TestProvider\" \"indication\"",
                           "\"TestHelperProvider\" \"method\""));

  EXPECT_TRUE(om.enumerateInstanceNames(p("root/test:TST_Widget").get()).ok());
  // The count restarts from zero: the request above makes the instance MI and reading the counter
  // makes the method MI, giving 2 rather than 4 plus 2.
  EXPECT_EQ(counter("FactoryCalls"), "uint32 2") << "instance and method MI made anew";
  // useEveryMIType() had enabled indications, so false shows that this state did not survive the
  // unload.
  EXPECT_EQ(counter("IndicationsEnabled"), "boolean false") << "the provider started afresh";
}

}  // namespace
}  // namespace cimom::test

namespace cimom::test {
namespace {

TEST(TestProviderLibrary, ExportsOnlyTheFourFactories) {
  // RTLD_NOW resolves undefined functions here, so a missing one fails the open instead of a later
  // call. RTLD_LOCAL keeps the library's symbols out of the global scope.
  void* lib = ::dlopen(TEST_PROVIDER_DIR "/libcimom_testprovider.so", RTLD_NOW | RTLD_LOCAL);
  // Must stop the test: on Linux a null handle equals RTLD_DEFAULT, and dlsym would then search
  // the test program itself.
  ASSERT_NE(lib, nullptr) << ::dlerror();
  for (const char* name : {"_Generic_Create_InstanceMI", "_Generic_Create_AssociationMI",
                           "_Generic_Create_MethodMI", "_Generic_Create_IndicationMI"}) {
    EXPECT_NE(::dlsym(lib, name), nullptr) << name;
  }
  for (const char* name : {"factory", "resetState", "methInvoke", "g_providers"}) {
    EXPECT_EQ(::dlsym(lib, name), nullptr) << name;
  }
  ::dlclose(lib);
}

}  // namespace
}  // namespace cimom::test
