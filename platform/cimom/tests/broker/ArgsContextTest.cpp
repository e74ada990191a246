// CMPIArgs and CMPIContext through their function tables.
#include "BrokerTestSupport.h"

namespace cimom::testing {
namespace {

using ArgsTest = ScopedBrokerTest;
using ContextTest = ScopedBrokerTest;

// Drives argument lists and invocation contexts through their function tables and checks that both
// act as ordered lists of named values. Entries are added by name and read back by name or by
// zero-based position, and a miss on either route reports CMPI_RC_ERR_NO_SUCH_PROPERTY. Argument
// lists start empty, while a fresh context already holds the invocation flags, so positions in the
// context test are shifted by one.
TEST_F(ArgsTest, ArgumentsByNameAndIndex) {
  CMPIArgs* args = mb->eft->newArgs(mb, nullptr);
  const CMPIValue duration = uint32Value(30);
  const CMPIValue* name = chars("Base");
  ASSERT_EQ(args->ft->addArg(args, "Duration", &duration, CMPI_uint32).rc, CMPI_RC_OK);
  ASSERT_EQ(args->ft->addArg(args, "ClassName", name, CMPI_chars).rc, CMPI_RC_OK);
  EXPECT_EQ(args->ft->getArgCount(args, nullptr), 2u);

  CMPIStatus rc;
  // Added as "Duration" and found as "duration": argument names match without regard to case.
  EXPECT_EQ(args->ft->getArg(args, "duration", &rc).value.uint32, 30u);
  EXPECT_EQ(rc.rc, CMPI_RC_OK);
  CMPIString* argName = nullptr;
  const CMPIData second = args->ft->getArgAt(args, 1, &argName, &rc);
  EXPECT_EQ(text(argName), "ClassName");
  // A value added as CMPI_chars comes back as CMPI_string, so readers must use value.string.
  EXPECT_EQ(second.type, CMPI_string);
  EXPECT_EQ(text(second.value.string), "Base");
}

TEST_F(ArgsTest, MissingArgumentsAreNoSuchProperty) {
  CMPIArgs* args = mb->eft->newArgs(mb, nullptr);
  CMPIStatus rc;
  const CMPIData d = args->ft->getArg(args, "Duration", &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);
  EXPECT_TRUE(isNull(d));
  // Index 0 is already past the end of an empty list. The name output is optional and may be null.
  args->ft->getArgAt(args, 0, nullptr, &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);
  const CMPIValue v = uint32Value(1);
  EXPECT_EQ(args->ft->addArg(args, nullptr, &v, CMPI_uint32).rc, CMPI_RC_ERR_INVALID_PARAMETER);
}

TEST_F(ContextTest, EntriesAddReplaceAndMiss) {
  CMPIContext* ctx = broker.newContext();
  CMPIStatus rc;
  const CMPIData flags = ctx->ft->getEntry(ctx, CMPIInvocationFlags, &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_OK);
  EXPECT_EQ(flags.type, CMPI_uint32);

  const CMPIValue *ns = chars("root/nvt"), *other = chars("root/cimv2");
  ASSERT_EQ(ctx->ft->addEntry(ctx, CMPIInitNameSpace, ns, CMPI_chars).rc, CMPI_RC_OK);
  ASSERT_EQ(ctx->ft->addEntry(ctx, CMPIInitNameSpace, other, CMPI_chars).rc, CMPI_RC_OK);
  // The second add replaced the first value in place: the invocation flags plus one namespace make
  // 2, and the namespace keeps index 1.
  EXPECT_EQ(ctx->ft->getEntryCount(ctx, nullptr), 2u);
  CMPIString* name = nullptr;
  const CMPIData entry = ctx->ft->getEntryAt(ctx, 1, &name, nullptr);
  EXPECT_EQ(text(name), CMPIInitNameSpace);
  EXPECT_EQ(text(entry.value.string), "root/cimv2");

  ctx->ft->getEntry(ctx, "NoSuchEntry", &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);
  ctx->ft->getEntryAt(ctx, 2, nullptr, &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);

  CMPIContext* copy = ctx->ft->clone(ctx, nullptr);
  const CMPIValue* principal = chars("user");
  // Added after the clone, so the copy must still count 2 entries.
  ctx->ft->addEntry(ctx, CMPIPrincipal, principal, CMPI_chars);
  EXPECT_EQ(copy->ft->getEntryCount(copy, nullptr), 2u);
  copy->ft->release(copy);
  ctx->ft->release(ctx);
}

}  // namespace
}  // namespace cimom::testing
