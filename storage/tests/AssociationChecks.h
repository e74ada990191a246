// AssociationChecks: what every two-way storage association must show through
// the loaded library, whatever family it belongs to.
//
// A test suite describes each association class once (AssociationCase: its
// name, its two keys in class order with the class of the end each names, and
// the typed lines of its extra properties) and, on a description where the
// class has exactly one instance, runs the three checks: the keys name live
// ends of the right classes in class order; each end finds the other and the
// association, in its own role only; the instance holds the two references and
// then the extras. Used by one test thread at a time, like its fixture.
#pragma once

#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {

struct AssociationCase {
  const char* className;
  const char* key1;
  const char* key1Class;
  const char* key2;
  const char* key2Class;
  std::vector<std::string> extras;  // the typed lines after the two references
};

// The extras of an association that joins an element to the firmware it runs.
inline const std::vector<std::string> kFirmwareIdentityExtras = {
    "uint16[] ElementSoftwareStatus = {2, 6}", "uint16 UpgradeCondition = 3"};

// A test name for a case: its class name without the "ZEL_VL" prefix.
inline std::string associationName(const testing::TestParamInfo<AssociationCase>& info) {
  return std::string(info.param.className).substr(std::string("ZEL_VL").size());
}

class AssociationChecks : public StorageFixture {
 protected:
  // The one instance's keys, key 1 then key 2, each naming an end of its class
  // that answers a get.
  void expectKeysNameLiveEnds(const AssociationCase& c) {
    const std::vector<Key> keys = onlyKeys(c);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].name, c.key1);
    EXPECT_EQ(classOf(keys[0].value), c.key1Class);
    EXPECT_EQ(keys[1].name, c.key2);
    EXPECT_EQ(classOf(keys[1].value), c.key2Class);
    EXPECT_FALSE(got(keys[0].value).empty());
    EXPECT_FALSE(got(keys[1].value).empty());
  }

  // Associators and references from each end through this class, with and
  // without role and result-role filters; an end never plays the other's role.
  void expectEachEndFindsTheOther(const AssociationCase& c) {
    const std::vector<Key> keys = onlyKeys(c);
    ASSERT_EQ(keys.size(), 2u);
    const std::string association = sortedNames(c.className)[0];
    const std::string& end1 = keys[0].value;
    const std::string& end2 = keys[1].value;
    typedef std::vector<std::string> Names;
    EXPECT_EQ(associators(end1, {c.className, "", "", ""}), Names{end2});
    EXPECT_EQ(associators(end2, {c.className, "", "", ""}), Names{end1});
    EXPECT_EQ(associators(end1, {c.className, c.key2Class, c.key1, c.key2}), Names{end2});
    EXPECT_EQ(associators(end2, {c.className, c.key1Class, c.key2, c.key1}), Names{end1});
    EXPECT_EQ(associators(end1, {c.className, "", c.key2, ""}), Names{});
    EXPECT_EQ(associators(end2, {c.className, "", c.key1, ""}), Names{});
    EXPECT_EQ(references(end1, {"", c.className, c.key1, ""}), Names{association});
    EXPECT_EQ(references(end2, {"", c.className, c.key2, ""}), Names{association});
    EXPECT_EQ(references(end1, {"", c.className, c.key2, ""}), Names{});
  }

  // The instance: the two references (type and name; their values are the
  // ends' paths, checked above), then the extras, and nothing else.
  void expectReferencesThenExtras(const AssociationCase& c) {
    const std::vector<std::string> names = sortedNames(c.className);
    ASSERT_EQ(names.size(), 1u);
    std::vector<std::string> expected{std::string("ref ") + c.key1, std::string("ref ") + c.key2};
    expected.insert(expected.end(), c.extras.begin(), c.extras.end());
    std::vector<std::string> lines = got(names[0]);
    for (std::size_t i = 0; i < 2 && i < lines.size(); ++i) {
      lines[i] = lines[i].substr(0, lines[i].find(" = "));
    }
    EXPECT_EQ(lines, expected);
  }

 private:
  // The keys of the class's one instance name; empty when there is not exactly one.
  std::vector<Key> onlyKeys(const AssociationCase& c) {
    const cimom::Reply reply = enumerateNames(c.className);
    EXPECT_TRUE(reply.ok()) << reply.message;
    EXPECT_EQ(reply.paths().size(), 1u) << c.className;
    if (reply.paths().size() != 1u) return {};
    return keysOf(reply.paths()[0]);
  }
};

}  // namespace storagetest
