// CMPIResult collecting into ResultData, and CMPIEnumeration over copies.
#include <vector>

#include "BrokerTestSupport.h"

namespace cimom::testing {
namespace {

using ResultTest = BrokerTest;
using EnumerationTest = ScopedBrokerTest;

// What a provider returns survives its request: the result holds clones.
TEST_F(ResultTest, CollectsClonesThatOutliveTheRequest) {
  // Taken before the result and the request exist, to be compared once both are gone. The fixture
  // opens no scope of its own, so objects are not held until the end of the test and the count can
  // return to this value.
  const size_t before = Broker::liveObjects();
  {
    // Declared in the inner block so that its destructor runs before the final count.
    ResultData into;
    // Made outside the request scope, so it outlives the request and is released by hand below.
    CMPIResult* rslt = broker.newResult(into);
    {
      // Closing this scope releases the instance, the path and the error made inside it; whatever
      // is read afterwards must belong to the result.
      CallScope request;
      CMPIInstance* inst = newInstance("root/nvt", "ZEL_Disk");
      const CMPIValue* name = chars("d0");
      inst->ft->setProperty(inst, "Name", name, CMPI_chars);
      EXPECT_EQ(rslt->ft->returnInstance(rslt, inst).rc, CMPI_RC_OK);
      EXPECT_EQ(rslt->ft->returnObjectPath(rslt, newPath("root/nvt", "ZEL_Disk")).rc, CMPI_RC_OK);
      const CMPIValue code = uint32Value(17);
      const CMPIValue* s = chars("text");
      EXPECT_EQ(rslt->ft->returnData(rslt, &code, CMPI_uint32).rc, CMPI_RC_OK);
      EXPECT_EQ(rslt->ft->returnData(rslt, s, CMPI_chars).rc, CMPI_RC_OK);
      // A null value is still a returned value: it becomes the third entry in data, marked null.
      EXPECT_EQ(rslt->ft->returnData(rslt, nullptr, CMPI_uint16).rc, CMPI_RC_OK);
      CMPIError* error = mb->eft->newCMPIError(mb, "owner", "id", "message", ErrorSevLow,
                                               ErrorProbCauseOther, CMPI_RC_ERR_FAILED, nullptr);
      EXPECT_EQ(rslt->ft->returnError(rslt, error).rc, CMPI_RC_OK);
      EXPECT_EQ(rslt->ft->returnDone(rslt).rc, CMPI_RC_OK);
    }
    CallScope reading;  // what the checks below make is released with it
    // These checks stop the test on failure, because the lines below index into the vectors.
    ASSERT_TRUE(into.done);
    ASSERT_EQ(into.instances.size(), 1u);
    ASSERT_EQ(into.paths.size(), 1u);
    ASSERT_EQ(into.data.size(), 3u);
    ASSERT_EQ(into.errors.size(), 1u);
    CMPIInstance* inst = into.instances[0];
    EXPECT_EQ(text(inst->ft->getProperty(inst, "Name", nullptr).value.string), "d0");
    EXPECT_EQ(pathText(into.paths[0]), "root/nvt:ZEL_Disk");
    EXPECT_EQ(into.data[0].value.uint32, 17u);
    EXPECT_EQ(into.data[1].type, CMPI_string);
    EXPECT_EQ(text(into.data[1].value.string), "text");
    EXPECT_TRUE(isNull(into.data[2]));
    // Released while the ResultData it writes to still exists.
    rslt->ft->release(rslt);
  }
  EXPECT_EQ(Broker::liveObjects(), before);  // ResultData released its clones
}

// Covers refusal before and after returnDone. Bad arguments get their own codes, while a valid
// value after done gets CMPI_RC_ERR_FAILED.
TEST_F(ResultTest, RefusesNullObjectsAndAnythingAfterDone) {
  CallScope request;
  ResultData into;
  CMPIResult* rslt = broker.newResult(into);
  EXPECT_EQ(rslt->ft->returnInstance(rslt, nullptr).rc, CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(rslt->ft->returnObjectPath(rslt, nullptr).rc, CMPI_RC_ERR_INVALID_PARAMETER);
  const CMPIValue v = uint32Value(1);
  EXPECT_EQ(rslt->ft->returnData(rslt, &v, CMPI_class).rc, CMPI_RC_ERR_INVALID_DATA_TYPE);
  // A result cannot be cloned; the call returns null.
  EXPECT_EQ(rslt->ft->clone(rslt, nullptr), nullptr);

  rslt->ft->returnDone(rslt);
  EXPECT_EQ(rslt->ft->returnData(rslt, &v, CMPI_uint32).rc, CMPI_RC_ERR_FAILED);
  EXPECT_EQ(rslt->ft->returnInstance(rslt, newInstance("root/nvt", "X")).rc, CMPI_RC_ERR_FAILED);
  // A second returnDone is harmless and reports success.
  EXPECT_EQ(rslt->ft->returnDone(rslt).rc, CMPI_RC_OK);
  // Neither the bad arguments nor the late values may have left an entry.
  EXPECT_TRUE(into.data.empty());
  EXPECT_TRUE(into.instances.empty());
  rslt->ft->release(rslt);
}

TEST_F(EnumerationTest, ReadsCopiesInOrder) {
  std::vector<CMPIInstance*> instances;
  for (const char* name : {"a", "b"}) {
    CMPIInstance* inst = newInstance("root/cimv2", "HVX_HypervisorSoftwareIdentity");
    const CMPIValue* v = chars(name);
    inst->ft->setProperty(inst, "ElementName", v, CMPI_chars);
    instances.push_back(inst);
  }
  CMPIEnumeration* en = broker.newEnumeration(instances);
  // The pointers in the vector must not be used after this loop.
  for (CMPIInstance* inst : instances) {
    inst->ft->release(inst);  // the enumeration holds copies
  }

  // Called before the loop on purpose: making the array must not use up the enumeration, which
  // still yields both instances below.
  CMPIArray* all = en->ft->toArray(en, nullptr);
  ASSERT_NE(all, nullptr);
  EXPECT_EQ(all->ft->getSize(all, nullptr), 2u);
  EXPECT_EQ(all->ft->getSimpleType(all, nullptr), CMPI_instance);

  std::vector<std::string> names;
  CMPIStatus rc;
  while (en->ft->hasNext(en, nullptr)) {
    const CMPIData d = en->ft->getNext(en, &rc);
    ASSERT_EQ(rc.rc, CMPI_RC_OK);
    ASSERT_EQ(d.type, CMPI_instance);
    names.push_back(
        text(d.value.inst->ft->getProperty(d.value.inst, "ElementName", nullptr).value.string));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  // Reading past the end gives null data and NO_SUCH_PROPERTY.
  EXPECT_TRUE(isNull(en->ft->getNext(en, &rc)));
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);

  CMPIEnumeration* paths = broker.newEnumeration(
      std::vector<CMPIObjectPath*>{newPath("root/nvt", "A"), newPath("root/nvt", "B")});
  // Paths arrive as references, in the order of the vector.
  EXPECT_EQ(pathText(paths->ft->getNext(paths, nullptr).value.ref), "root/nvt:A");
  // With no elements, hasNext is false from the start.
  CMPIEnumeration* empty = broker.newEnumeration(std::vector<CMPIData>{});
  EXPECT_FALSE(empty->ft->hasNext(empty, nullptr));
}

}  // namespace
}  // namespace cimom::testing
