// CMPIObjectPath through its function table: keys, their states and order,
// the texts, namespace copying, the deterministic toString, and clones that
// share their data until one of them changes.
#include <functional>
#include <thread>
#include <vector>

#include "BrokerTestSupport.h"

namespace cimom::testing {
namespace {

// Each test starts from op, a path with namespace and class but no host or keys. The addKey
// helpers are static so that lambdas which do not capture this can call them.
class ObjectPathTest : public ScopedBrokerTest {
 protected:
  CMPIObjectPath* op = newPath("root/nvt", "ZEL_Disk");

  // Takes the value by copy so that a temporary can be passed and still have an address for the
  // call. A failed ASSERT leaves only this helper, not the test that called it.
  static void addKey(CMPIObjectPath* path, const char* name, CMPIValue value, CMPIType type) {
    ASSERT_EQ(path->ft->addKey(path, name, &value, type).rc, CMPI_RC_OK) << name;
  }
  // Text needs its own overload because CMPI_chars passes the character pointer in place of a
  // CMPIValue.
  static void addKey(CMPIObjectPath* path, const char* name, const char* value) {
    ASSERT_EQ(path->ft->addKey(path, name, chars(value), CMPI_chars).rc, CMPI_RC_OK) << name;
  }
};

// Four calls leave three keys: INDEX matches Index, so its value becomes 3 while the position and
// the first spelling stay.
TEST_F(ObjectPathTest, KeysKeepInsertionOrderAndCarryTheKeyState) {
  addKey(op, "SystemName", "sys");
  addKey(op, "Index", uint16Value(2), CMPI_uint16);
  addKey(op, "Owner", refValue(newPath("root/nvt", "ZEL_System")), CMPI_ref);
  addKey(op, "INDEX", uint16Value(3), CMPI_uint16);  // replaces, case-insensitively

  ASSERT_EQ(op->ft->getKeyCount(op, nullptr), 3u);
  const char* names[] = {"SystemName", "Index", "Owner"};
  const CMPIType types[] = {CMPI_string, CMPI_uint16, CMPI_ref};
  for (CMPICount i = 0; i < 3; ++i) {
    CMPIString* name = nullptr;
    const CMPIData d = op->ft->getKeyAt(op, i, &name, nullptr);
    EXPECT_EQ(text(name), names[i]);
    EXPECT_EQ(d.type, types[i]);
    // Keys carry CMPI_keyValue, also the one that was replaced.
    EXPECT_EQ(d.state, CMPI_keyValue);
  }
  EXPECT_EQ(op->ft->getKey(op, "index", nullptr).value.uint16, 3);
  EXPECT_EQ(text(op->ft->getKey(op, "systemname", nullptr).value.string), "sys");
}

// The two ways to miss a key give different codes: NOT_FOUND by name and NO_SUCH_PROPERTY by
// position. A caller that checks for one must not assume the other.
TEST_F(ObjectPathTest, MissingKeysAndBadKeysAreRefused) {
  CMPIStatus rc;
  op->ft->getKey(op, "Nope", &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NOT_FOUND);
  op->ft->getKeyAt(op, 0, nullptr, &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NO_SUCH_PROPERTY);

  const CMPIValue v = uint16Value(1);
  const CMPIValue* nullChars = chars(nullptr);
  const CMPIValue array = arrayValue(newArray(1, CMPI_uint16));
  EXPECT_EQ(op->ft->addKey(op, nullptr, &v, CMPI_uint16).rc, CMPI_RC_ERR_INVALID_PARAMETER);
  // A key must have a value, unlike an instance property, which may be set to null.
  EXPECT_EQ(op->ft->addKey(op, "K", nullptr, CMPI_uint16).rc, CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(op->ft->addKey(op, "K", nullChars, CMPI_chars).rc, CMPI_RC_ERR_INVALID_PARAMETER);
  // Arrays are refused as keys even when the type and the array agree.
  EXPECT_EQ(op->ft->addKey(op, "K", &array, CMPI_uint16A).rc, CMPI_RC_ERR_INVALID_DATA_TYPE);
  EXPECT_EQ(op->ft->getKeyCount(op, nullptr), 0u);
}

// An unset text reads as an empty string, not as a null one. The three setters replace what is
// there, and toString shows the result.
TEST_F(ObjectPathTest, TextsReadBackAndUnsetOnesAreEmpty) {
  EXPECT_EQ(text(op->ft->getNameSpace(op, nullptr)), "root/nvt");
  EXPECT_EQ(text(op->ft->getClassName(op, nullptr)), "ZEL_Disk");
  EXPECT_EQ(text(op->ft->getHostname(op, nullptr)), "");
  ASSERT_EQ(op->ft->setHostname(op, "hv1").rc, CMPI_RC_OK);
  ASSERT_EQ(op->ft->setClassName(op, "ZEL_Volume").rc, CMPI_RC_OK);
  ASSERT_EQ(op->ft->setNameSpace(op, "root/cimv2").rc, CMPI_RC_OK);
  EXPECT_EQ(pathText(op), "//hv1/root/cimv2:ZEL_Volume");
  EXPECT_EQ(op->ft->setHostname(op, nullptr).rc, CMPI_RC_ERR_INVALID_PARAMETER);

  // Null namespace and class are accepted at creation, and the text of such a path is empty,
  // without even the colon.
  CMPIObjectPath* bare = mb->eft->newObjectPath(mb, nullptr, nullptr, nullptr);
  EXPECT_EQ(text(bare->ft->getClassName(bare, nullptr)), "");
  EXPECT_EQ(pathText(bare), "");
}

// The first call takes the namespace and leaves the host "far" behind; the second takes both. The
// class ZEL_Disk is kept in each case.
TEST_F(ObjectPathTest, NamespaceAndHostCopyFromAnotherPath) {
  CMPIObjectPath* from = newPath("root/cimv2", "Other");
  from->ft->setHostname(from, "far");
  ASSERT_EQ(op->ft->setNameSpaceFromObjectPath(op, from).rc, CMPI_RC_OK);
  EXPECT_EQ(pathText(op), "root/cimv2:ZEL_Disk");
  ASSERT_EQ(op->ft->setHostAndNameSpaceFromObjectPath(op, from).rc, CMPI_RC_OK);
  EXPECT_EQ(pathText(op), "//far/root/cimv2:ZEL_Disk");
  EXPECT_EQ(op->ft->setNameSpaceFromObjectPath(op, nullptr).rc, CMPI_RC_ERR_INVALID_PARAMETER);
}

// The four qualifier getters report NOT_SUPPORTED through the status, so callers have to check it
// rather than rely on the data.
TEST_F(ObjectPathTest, QualifiersAreNotSupported) {
  CMPIStatus rc;
  op->ft->getClassQualifier(op, "Key", &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NOT_SUPPORTED);
  op->ft->getPropertyQualifier(op, "Name", "Key", &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NOT_SUPPORTED);
  op->ft->getMethodQualifier(op, "M", "Static", &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NOT_SUPPORTED);
  op->ft->getParameterQualifier(op, "M", "P", "In", &rc);
  EXPECT_EQ(rc.rc, CMPI_RC_ERR_NOT_SUPPORTED);
}

// The same path must give the same text each time and by each route: from the path, from its clone
// and from the broker's toString. Strings, references and date-times are quoted, numbers and
// booleans are not, and a path without keys has no dot.
TEST_F(ObjectPathTest, ToStringIsDeterministic) {
  struct Case {
    const char* label;
    // std::function lets rows that capture this stand beside rows that capture nothing.
    std::function<void(CMPIObjectPath*)> build;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"no keys", [](CMPIObjectPath*) {}, "root/nvt:ZEL_Disk"},
      {"host", [](CMPIObjectPath* p) { p->ft->setHostname(p, "hv1"); }, "//hv1/root/nvt:ZEL_Disk"},
      {"keys in order",
       [](CMPIObjectPath* p) {
         // B is added before A to show that the text follows insertion order and is not sorted.
         addKey(p, "B", "2");
         addKey(p, "A", "1");
       },
       "root/nvt:ZEL_Disk.B=\"2\",A=\"1\""},
      {"escaping", [](CMPIObjectPath* p) { addKey(p, "Name", "say \"hi\" \\ bye"); },
       "root/nvt:ZEL_Disk.Name=\"say \\\"hi\\\" \\\\ bye\""},
      {"numbers and booleans",
       [](CMPIObjectPath* p) {
         addKey(p, "Id", uint16Value(7), CMPI_uint16);
         addKey(p, "Neg", sint32Value(-3), CMPI_sint32);
         addKey(p, "On", boolValue(true), CMPI_boolean);
         // The largest 64-bit unsigned value; printing it through a signed type would give -1.
         addKey(p, "Big", uint64Value(18446744073709551615ULL), CMPI_uint64);
       },
       "root/nvt:ZEL_Disk.Id=7,Neg=-3,On=TRUE,Big=18446744073709551615"},
      {"nested references",
       [this](CMPIObjectPath* p) {
         // Quoting happens twice. The inner name a"b is written as "a\"b" in the inner path; that
         // whole text then becomes a quoted value, so its quotes and backslashes are escaped again
         // and the name reads \"a\\\"b\" in the result.
         CMPIObjectPath* inner = newPath("root/nvt", "ZEL_System");
         addKey(inner, "Name", "a\"b");
         addKey(p, "Owner", refValue(inner), CMPI_ref);
       },
       "root/nvt:ZEL_Disk.Owner=\"root/nvt:ZEL_System.Name=\\\"a\\\\\\\"b\\\"\""},
      {"date-time",
       [this](CMPIObjectPath* p) {
         addKey(p, "When", dateTimeValue(dateTime("20240101000000.000000+000")), CMPI_dateTime);
       },
       "root/nvt:ZEL_Disk.When=\"20240101000000.000000+000\""},
  };
  for (const Case& c : cases) {
    // A fresh path for each row, so that keys and hosts do not carry over.
    CMPIObjectPath* p = newPath("root/nvt", "ZEL_Disk");
    c.build(p);
    EXPECT_EQ(pathText(p), c.expected) << c.label;
    CMPIObjectPath* copy = p->ft->clone(p, nullptr);
    EXPECT_EQ(pathText(copy), c.expected) << c.label << " (clone)";
    copy->ft->release(copy);
    EXPECT_EQ(text(mb->eft->toString(mb, p, nullptr)), c.expected) << c.label << " (eft)";
  }
}

// Every change of a path, made on a path or on its clone, leaves the other as it was.
TEST_F(ObjectPathTest, APathAndItsCloneChangeApart) {
  // One way to change a path, with the text expected on the side that was changed.
  struct Case {
    const char* label;
    std::function<void(CMPIObjectPath*)> change;
    const char* changed;
  };
  const std::vector<Case> cases = {
      {"namespace", [](CMPIObjectPath* p) { p->ft->setNameSpace(p, "root/cimv2"); },
       "root/cimv2:ZEL_Disk.Name=\"d1\""},
      {"host", [](CMPIObjectPath* p) { p->ft->setHostname(p, "hv2"); },
       "//hv2/root/nvt:ZEL_Disk.Name=\"d1\""},
      {"class", [](CMPIObjectPath* p) { p->ft->setClassName(p, "ZEL_Volume"); },
       "root/nvt:ZEL_Volume.Name=\"d1\""},
      {"new key", [](CMPIObjectPath* p) { addKey(p, "Bay", "3"); },
       "root/nvt:ZEL_Disk.Name=\"d1\",Bay=\"3\""},
      {"replaced key", [](CMPIObjectPath* p) { addKey(p, "Name", "d2"); },
       "root/nvt:ZEL_Disk.Name=\"d2\""},
      {"namespace and host from a path",
       [this](CMPIObjectPath* p) {
         CMPIObjectPath* from = newPath("root/cimv2", "Other");
         from->ft->setHostname(from, "far");
         p->ft->setHostAndNameSpaceFromObjectPath(p, from);
       },
       "//far/root/cimv2:ZEL_Disk.Name=\"d1\""},
  };
  const std::string unchanged = "root/nvt:ZEL_Disk.Name=\"d1\"";
  for (const Case& c : cases) {
    // Both directions are needed: the side that changes must detach from the shared data whether
    // it is the original or the clone.
    for (const bool changeClone : {false, true}) {
      CMPIObjectPath* original = newPath("root/nvt", "ZEL_Disk");
      addKey(original, "Name", "d1");
      // Cloned after the key is added, so the two share a key when the change comes.
      CMPIObjectPath* clone = original->ft->clone(original, nullptr);
      c.change(changeClone ? clone : original);
      const std::string label = std::string(c.label) + (changeClone ? " (clone)" : " (original)");
      EXPECT_EQ(pathText(changeClone ? clone : original), c.changed) << label;
      // The side that was not touched must still give the starting text.
      EXPECT_EQ(pathText(changeClone ? original : clone), unchanged) << label;
      clone->ft->release(clone);
    }
  }
}

// A reference key holds the path as it was when the key was added.
TEST_F(ObjectPathTest, AReferenceKeyKeepsThePathAsAdded) {
  CMPIObjectPath* end = newPath("root/nvt", "ZEL_System");
  addKey(end, "Name", "s1");
  addKey(op, "Owner", refValue(end), CMPI_ref);
  // Both the key and the namespace of the referenced path change after it was added; Owner must
  // show neither.
  addKey(end, "Name", "s2");
  end->ft->setNameSpace(end, "root/cimv2");
  EXPECT_EQ(pathText(op), "root/nvt:ZEL_Disk.Owner=\"root/nvt:ZEL_System.Name=\\\"s1\\\"\"");
}

// What was read through a path stays valid while that path lives, though the path was
// shared and changed since and every other sharer is gone (AddressSanitizer's case).
TEST_F(ObjectPathTest, WhatWasReadStaysValidAfterASharedPathChanges) {
  // The reader is the original in one round and the clone in the other.
  for (const bool changeClone : {false, true}) {
    CMPIObjectPath* original = mb->eft->newObjectPath(mb, "root/nvt", "ZEL_Disk", nullptr);
    // The long value is unlikely to fit inside a string object, so it lies in its own allocation
    // and a use after its release can be detected.
    addKey(original, "Name", "a name longer than a short string");
    CMPIObjectPath* clone = original->ft->clone(original, nullptr);
    CMPIObjectPath* reader = changeClone ? clone : original;
    CMPIObjectPath* other = changeClone ? original : clone;
    // This holds a pointer to a string read while the data is still shared. It must survive all
    // the steps that follow.
    const CMPIData read = reader->ft->getKey(reader, "Name", nullptr);
    // The first change parts the reader from the shared data; the second replaces the very value
    // that was read.
    addKey(reader, "Bay", "3");
    addKey(reader, "Name", "another");
    // The clone goes through its own release and the original through the broker's freeObjectPath,
    // so both ways of giving up a share are covered.
    if (other == clone) {
      other->ft->release(other);
    } else {
      mb->mft->freeObjectPath(mb, other);
    }
    // Read after the other sharer has gone and before the reader is released, which is as long as
    // the value is promised to last.
    EXPECT_EQ(text(read.value.string), "a name longer than a short string");
    EXPECT_EQ(pathText(reader), "root/nvt:ZEL_Disk.Name=\"another\",Bay=\"3\"");
    reader->ft->release(reader);
  }
}

// Clones of one path read and released on other threads while the path itself changes:
// the count of sharers tells the changing thread when it must copy (ThreadSanitizer's case).
TEST(ObjectPathConcurrency, ClonesLeaveOnOtherThreadsWhileTheOriginalChanges) {
  // The test uses no fixture and opens no CallScope, so each path made here is released by hand.
  Broker broker;
  const CMPIBroker* mb = broker.cmpi();
  // Thread timing varies, so the round is repeated to meet more interleavings.
  for (int round = 0; round < 50; ++round) {
    CMPIObjectPath* original = mb->eft->newObjectPath(mb, "root/nvt", "ZEL_Disk", nullptr);
    original->ft->addKey(original, "Name", chars("d1"), CMPI_chars);
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) {
      // The clones are made on this thread before the changes begin, so each reader works on a
      // path of its own and only the data behind it is shared.
      CMPIObjectPath* clone = original->ft->clone(original, nullptr);
      // The pointer is captured by value because the loop variable is gone by the time the thread
      // may run.
      readers.emplace_back([clone] {
        EXPECT_EQ(text(clone->ft->getKey(clone, "Name", nullptr).value.string), "d1");
        clone->ft->release(clone);
      });
    }
    // The first pass adds Bay and the others replace it, possibly while readers still hold their
    // clones. The last pass has i = 19, so "odd" remains.
    for (int i = 0; i < 20; ++i) {
      original->ft->addKey(original, "Bay", chars(i % 2 == 0 ? "even" : "odd"), CMPI_chars);
    }
    // Joining before the vector goes out of scope is required: destroying a thread that is still
    // joinable ends the program.
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(text(original->ft->getKey(original, "Bay", nullptr).value.string), "odd");
    original->ft->release(original);
  }
}

}  // namespace
}  // namespace cimom::testing
