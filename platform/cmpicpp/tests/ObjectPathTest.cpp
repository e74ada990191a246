// CmpiObjectPath: equality and the stable text form.
#include "TestBroker.h"

#include <memory>
#include <string>
#include <vector>

namespace cmpicpp_test {
namespace {

using CmpiCpp::CmpiObjectPath;
using CmpiCpp::makeCmpiObjectPath;

// A path described as data: a key is a string or, when `ref` is set, a reference.
struct PathShape;
// PathShape holds these by value, so the way back to it must be a pointer. shared_ptr accepts the
// still incomplete type and keeps a key copyable, which the initializer lists of the tables below
// need. When ref is set, build() ignores text.
struct KeyShape {
  std::string name;
  std::string text;
  std::shared_ptr<PathShape> ref;
};
struct PathShape {
  std::string host;
  std::string ns;
  std::string cls;
  std::vector<KeyShape> keys;
};

KeyShape key(const std::string& name, const std::string& text) {
  return {name, text, nullptr};
}
// Takes a copy of the shape, so a temporary written inside a table row may be passed.
KeyShape refKey(const std::string& name, const PathShape& ref) {
  return {name, "", std::make_shared<PathShape>(ref)};
}

// Turns a shape into a real path and calls itself for reference keys, so nesting can go to any
// depth. Keys are added in the order of the list, which the text tests rely on.
CmpiObjectPath build(const CmpiCpp::CmpiBroker& broker, const PathShape& shape) {
  CmpiObjectPath path = makeCmpiObjectPath(broker, shape.ns, shape.cls);
  // An empty host means that setHost is not called at all, which is how the cases without a host
  // are made.
  if (!shape.host.empty()) path.setHost(shape.host);
  for (const KeyShape& k : shape.keys) {
    if (k.ref) {
      path.addKey(k.name, build(broker, *k.ref));
    } else {
      path.addKey(k.name, k.text);
    }
  }
  return path;
}

struct EqualityCase {
  const char* what;
  PathShape left;
  PathShape right;
  bool equal;
};

// Must stay above the table: objects at namespace scope in one file are initialised in order, and
// the rows copy this one.
const PathShape kDisk{"hostA", "root/nvt", "ZEL_VLDiskDrive", {key("Name", "d1")}};

// Namespace, class and key names compare without regard to case, but key values do not: "Name"
// matches "NAME", while "d1" differs from "D1". Host and key order do not count. Reference keys
// follow the same rule inside, so hostA against hostZ is still equal there. In the last row both
// keys would print the same text, yet a string is never equal to a reference, so equality cannot
// be a comparison of texts.
const std::vector<EqualityCase> kEqualityCases = {
    {"identical", kDisk, kDisk, true},
    {"host is ignored", kDisk, {"hostB", "root/nvt", "ZEL_VLDiskDrive", {key("Name", "d1")}}, true},
    {"no host on one side", kDisk, {"", "root/nvt", "ZEL_VLDiskDrive", {key("Name", "d1")}}, true},
    {"namespace case", kDisk, {"hostA", "ROOT/NVT", "ZEL_VLDiskDrive", {key("Name", "d1")}}, true},
    {"class case", kDisk, {"hostA", "root/nvt", "zel_vldiskdrive", {key("Name", "d1")}}, true},
    {"other namespace",
     kDisk,
     {"hostA", "root/cimv2", "ZEL_VLDiskDrive", {key("Name", "d1")}},
     false},
    {"other class",
     kDisk,
     {"hostA", "root/nvt", "ZEL_VLStorageVolume", {key("Name", "d1")}},
     false},
    {"key order",
     {"", "root/nvt", "ZEL_X", {key("A", "1"), key("B", "2")}},
     {"", "root/nvt", "ZEL_X", {key("B", "2"), key("A", "1")}},
     true},
    {"key name case", kDisk, {"hostA", "root/nvt", "ZEL_VLDiskDrive", {key("NAME", "d1")}}, true},
    {"key value case", kDisk, {"hostA", "root/nvt", "ZEL_VLDiskDrive", {key("Name", "D1")}}, false},
    {"extra key",
     {"", "root/nvt", "ZEL_X", {key("A", "1")}},
     {"", "root/nvt", "ZEL_X", {key("A", "1"), key("B", "2")}},
     false},
    {"other key name",
     {"", "root/nvt", "ZEL_X", {key("A", "1")}},
     {"", "root/nvt", "ZEL_X", {key("B", "1")}},
     false},
    {"no keys on either side", {"", "root/nvt", "ZEL_X", {}}, {"", "root/nvt", "ZEL_X", {}}, true},
    {"reference keys compare by path rule",
     {"", "root/nvt", "ZEL_Assoc", {refKey("Antecedent", kDisk), key("Tag", "t")}},
     {"",
      "root/nvt",
      "ZEL_Assoc",
      {key("tag", "t"),
       refKey("antecedent", {"hostZ", "Root/Nvt", "zel_VLDiskDrive", {key("name", "d1")}})}},
     true},
    {"reference keys differ in a nested value",
     {"", "root/nvt", "ZEL_Assoc", {refKey("Antecedent", kDisk)}},
     {"",
      "root/nvt",
      "ZEL_Assoc",
      {refKey("Antecedent", {"hostA", "root/nvt", "ZEL_VLDiskDrive", {key("Name", "d2")}})}},
     false},
    {"string key against reference key with the same text",
     {"", "root/nvt", "ZEL_Assoc", {refKey("Antecedent", kDisk)}},
     {"",
      "root/nvt",
      "ZEL_Assoc",
      {key("Antecedent", "//hostA/root/nvt:ZEL_VLDiskDrive.Name=\"d1\"")}},
     false},
};

class PathEquality : public BrokerTest {};

TEST_F(PathEquality, FollowsTheCimRule) {
  for (const EqualityCase& c : kEqualityCases) {
    SCOPED_TRACE(c.what);
    const CmpiObjectPath left = build(broker, c.left);
    const CmpiObjectPath right = build(broker, c.right);
    EXPECT_EQ(left == right, c.equal);
    // The swapped comparison catches an equality that looks only for the left side's keys: in
    // "extra key" the left has A and the right has A and B, so every left key is found although
    // the paths differ.
    EXPECT_EQ(right == left, c.equal);
    EXPECT_EQ(left != right, !c.equal);
  }
}

TEST_F(PathEquality, EmptyPathEqualsOnlyTheEmptyPath) {
  const CmpiObjectPath empty = makeCmpiObjectPath(broker);
  // One empty path comes from the broker without namespace or class, the other is
  // default-constructed without a broker; they must count as the same.
  EXPECT_TRUE(empty == CmpiObjectPath());
  EXPECT_FALSE(empty == build(broker, kDisk));
  EXPECT_FALSE(build(broker, kDisk) == empty);
}

// Keys the CIMOM may send but the wrapper never adds: numeric and boolean values.
TEST_F(PathEquality, NumericKeysCompareByTypeAndValue) {
  // Goes through the broker's C function table. The type selects the union member to fill, and
  // only these three types are handled; another type would leave the value zero.
  auto rawWithKey = [this](CMPIType type, CMPIUint64 number) {
    CMPIObjectPath* path = raw()->eft->newObjectPath(raw(), "root/nvt", "ZEL_X", nullptr);
    CMPIValue value = CMPIValue();
    if (type == CMPI_uint16) value.uint16 = static_cast<CMPIUint16>(number);
    if (type == CMPI_uint32) value.uint32 = static_cast<CMPIUint32>(number);
    if (type == CMPI_boolean) value.boolean = static_cast<CMPIBoolean>(number);
    path->ft->addKey(path, "Id", &value, type);
    return CmpiObjectPath::borrow(path);
  };
  EXPECT_TRUE(rawWithKey(CMPI_uint16, 5) == rawWithKey(CMPI_uint16, 5));
  EXPECT_FALSE(rawWithKey(CMPI_uint16, 5) == rawWithKey(CMPI_uint16, 6));
  // The number is 5 on both sides; the differing key type alone makes the paths unequal.
  EXPECT_FALSE(rawWithKey(CMPI_uint16, 5) == rawWithKey(CMPI_uint32, 5));
  EXPECT_TRUE(rawWithKey(CMPI_boolean, 1) == rawWithKey(CMPI_boolean, 1));
  // Numbers and booleans print without quotes, so a numeric 7 gives Id=7 where a string key gives
  // Id="7".
  EXPECT_EQ(rawWithKey(CMPI_uint32, 7).str(), "root/nvt:ZEL_X.Id=7");
  EXPECT_EQ(rawWithKey(CMPI_boolean, 0).str(), "root/nvt:ZEL_X.Id=false");
}

class PathText : public BrokerTest {};

TEST_F(PathText, HostNamespaceClassAndKeysInInsertionOrder) {
  const PathShape shape{"hv01", "root/nvt", "ZEL_VLDiskDrive", {key("Name", "d1"), key("Id", "7")}};
  EXPECT_EQ(build(broker, shape).str(), "//hv01/root/nvt:ZEL_VLDiskDrive.Name=\"d1\",Id=\"7\"");
  const PathShape reversed{
      "hv01", "root/nvt", "ZEL_VLDiskDrive", {key("Id", "7"), key("Name", "d1")}};
  // The same two keys in the other order give another text, although equality ignores key order.
  // Two equal paths may therefore print differently.
  EXPECT_EQ(build(broker, reversed).str(), "//hv01/root/nvt:ZEL_VLDiskDrive.Id=\"7\",Name=\"d1\"");
}

TEST_F(PathText, LeavesOutWhatIsAbsent) {
  // Each separator goes away with its part: no leading "//" without a host, no dot without keys,
  // and nothing at all for an empty path.
  EXPECT_EQ(build(broker, {"", "root/nvt", "ZEL_X", {key("Name", "a")}}).str(),
            "root/nvt:ZEL_X.Name=\"a\"");
  EXPECT_EQ(build(broker, {"", "root/nvt", "ZEL_X", {}}).str(), "root/nvt:ZEL_X");
  EXPECT_EQ(makeCmpiObjectPath(broker).str(), "");
}

TEST_F(PathText, EscapesQuotesAndBackslashes) {
  const PathShape shape{"", "root/nvt", "ZEL_X", {key("Name", "say \"hi\" \\ ok")}};
  EXPECT_EQ(build(broker, shape).str(), "root/nvt:ZEL_X.Name=\"say \\\"hi\\\" \\\\ ok\"");
}

TEST_F(PathText, ReferenceKeysAreQuotedPaths) {
  const PathShape element{"hv01", "root/nvt", "ZEL_VLDiskDrive", {key("Name", "d1")}};
  const PathShape assoc{"", "root/nvt", "ZEL_Assoc", {refKey("Antecedent", element)}};
  // The inner path is printed in full, host included, and then escaped like a string value, so its
  // own quotes around d1 carry a backslash.
  EXPECT_EQ(build(broker, assoc).str(),
            "root/nvt:ZEL_Assoc.Antecedent=\"//hv01/root/nvt:ZEL_VLDiskDrive.Name=\\\"d1\\\"\"");
}

TEST_F(PathText, IsTheSameForEqualBuildsAndCopies) {
  const CmpiObjectPath first = build(broker, kDisk);
  const CmpiObjectPath second = build(broker, kDisk);
  // A copy must print like its source, just as a second path built from the same shape does.
  const CmpiObjectPath copy = first;
  EXPECT_EQ(first.str(), second.str());
  EXPECT_EQ(first.str(), copy.str());
}

TEST_F(PathText, AccessorsKeepTheGivenCase) {
  CmpiObjectPath path = build(broker, kDisk);
  EXPECT_EQ(path.getHost().str(), "hostA");
  EXPECT_EQ(path.getNameSpace().str(), "root/nvt");
  EXPECT_EQ(path.getClassName().str(), "ZEL_VLDiskDrive");
  EXPECT_EQ(path.getKeyCount(), 1u);
  // Lookup ignores case, while the name read back by position below is still "Name" as it was
  // given.
  EXPECT_EQ(path.getKey("NAME").str(), "d1");
  EXPECT_EQ(path.getKeyAt(0).first.str(), "Name");
  try {
    // A missing key is reported by an exception and not by a null value, so callers cannot probe
    // for a key by testing the result.
    path.getKey("Missing");
    ADD_FAILURE() << "no exception";
  } catch (const CmpiCpp::CmpiStatus& status) {
    EXPECT_EQ(status.getRC(), CMPI_RC_ERR_NOT_FOUND);
  }
  path.addKey("Name", "d9");  // replaces
  EXPECT_EQ(path.getKeyCount(), 1u);
  EXPECT_EQ(path.str(), "//hostA/root/nvt:ZEL_VLDiskDrive.Name=\"d9\"");
}

}  // namespace
}  // namespace cmpicpp_test
