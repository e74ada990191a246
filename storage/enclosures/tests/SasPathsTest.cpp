// The initiator-target-logical-unit paths through the storage library: which
// endpoints a path joins, its State, and what the object manager answers for
// associator and reference requests over a three-way association.
#include "SasDescriptions.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

// The three ends of the one path of a disk SER1 on port 1I of controller PSN1.
const std::string kInitiator = initiatorEndpoint("PSN1", "PSN1:1I");
const std::string kTarget = targetEndpoint("PSN1", "VX300GB-SER1:0");
const std::string kExtent = extentPath("PSN1", "VX300GB-SER1");

class SasPathsTest : public SasTest {
 protected:
  // The ends of every logical-unit path, "initiator | target | extent", sorted.
  Names pathEnds() {
    const cimom::Reply reply = enumerateNames(kPathClass);
    EXPECT_TRUE(reply.ok()) << reply.message;
    Names ends;
    for (const CMPIObjectPath* op : reply.paths()) {
      const std::vector<Key> keys = keysOf(op);
      std::string text;
      for (const Key& key : keys) text += (text.empty() ? "" : " | ") + key.name + "=" + key.value;
      ends.push_back(text);
    }
    std::sort(ends.begin(), ends.end());
    return ends;
  }
  static std::string ends(const std::string& initiator, const std::string& target,
                          const std::string& extent) {
    return "Initiator=" + initiator + " | Target=" + target + " | LogicalUnit=" + extent;
  }
};

struct PathCase {
  const char* what;
  Names controllers;
  Names ends;  // pathEnds()
};

TEST_F(SasPathsTest, PathsJoinEndpointsOfOnePortNameOnOneController) {
  const PathCase cases[] = {
      {"one of three port names is the path's port",
       {controller("PSN1", {"2E", "1I", "3X"}, {disk("SER1", 1, {"1I"})})},
       {ends(kInitiator, kTarget, kExtent)}},
      {"letter case counts", {controller("PSN1", {"1i"}, {disk("SER1", 1, {"1I"})})}, {}},
      {"a port of that name on another controller is not the disk's",
       {controller("PSN1", {"2E"}, {disk("SER1", 1, {"1I"})}), controller("PSN2", {"1I"}, {})},
       {}},
      {"two paths through two ports: two Targets, one LogicalUnit",
       {controller("PSN1", {"1I", "2E"}, {disk("SER1", 1, {"1I", "2E"})})},
       {ends(kInitiator, kTarget, kExtent),
        ends(initiatorEndpoint("PSN1", "PSN1:2E"), targetEndpoint("PSN1", "VX300GB-SER1:1"),
             kExtent)}},
      {"a controller without ports", {controller("PSN1", {}, {disk("SER1", 1, {"1I"})})}, {}},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.what);
    om.reset();
    load(server(c.controllers));
    EXPECT_EQ(pathEnds(), c.ends);
  }
}

TEST_F(SasPathsTest, ReferencesOfAnExtentAreItsPathsWithTheirState) {
  load(server({controller("PSN1", {"1I", "2E"},
                          {disk("SER1", 1, {"1I", "2E"}, 3), disk("SER2", 2, {"1I"})})}));
  const cimom::Reply reply = om->references(path(kExtent).get(), {"", kPathClass, "", ""});
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_EQ(reply.instances().size(), 2u);
  for (const CMPIInstance* instance : reply.instances()) {
    const Names lines = typedLines(instance);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("ref Initiator = ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("ref Target = ", 0), 0u) << lines[1];
    EXPECT_NE(lines[2].find("VX300GB-SER1"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3], "uint32 State = 3");
  }
  // With its role; an extent is never an Initiator.
  EXPECT_EQ(references(kExtent, {"", kPathClass, "LogicalUnit", ""}).size(), 2u);
  EXPECT_EQ(references(kExtent, {"", kPathClass, "Initiator", ""}), Names{});
  // The target endpoint is on one path of the two.
  EXPECT_EQ(references(kTarget, {"", kPathClass, "", ""}).size(), 1u);
  // The initiator on port 1I is on the paths of both disks.
  EXPECT_EQ(references(kInitiator, {"", kPathClass, "Initiator", ""}).size(), 2u);
}

struct AssociatorCase {
  const std::string* from;
  const char* role;
  const char* resultRole;
  std::vector<const std::string*> expected;  // in key order
};

TEST_F(SasPathsTest, AssociatorsFromEachEndOfAPathAreTheOtherTwo) {
  load(server({controller("PSN1", {"1I"}, {disk("SER1", 1, {"1I"})})}));
  const AssociatorCase cases[] = {
      {&kInitiator, "", "", {&kTarget, &kExtent}}, {&kTarget, "", "", {&kInitiator, &kExtent}},
      {&kExtent, "", "", {&kInitiator, &kTarget}}, {&kExtent, "LogicalUnit", "Target", {&kTarget}},
      {&kTarget, "", "LogicalUnit", {&kExtent}},   {&kInitiator, "Target", "", {}},
  };
  for (const AssociatorCase& c : cases) {
    SCOPED_TRACE(*c.from + " role=" + c.role + " resultRole=" + c.resultRole);
    Names expected;
    for (const std::string* end : c.expected) expected.push_back(*end);
    EXPECT_EQ(associators(*c.from, {kPathClass, "", c.role, c.resultRole}), expected);
  }
  // The full instances of the other ends come back too.
  const cimom::Reply reply = om->associators(path(kTarget).get(), {kPathClass, "", "", ""});
  ASSERT_TRUE(reply.ok()) << reply.message;
  EXPECT_EQ(reply.instances().size(), 2u);
  // The target port is no end of the path.
  EXPECT_EQ(associators(targetPort("PSN1", "VX300GB-SER1:0"), {kPathClass, "", "", ""}), Names{});
}

TEST_F(SasPathsTest, StateAndPathKeepTheStatusTheEndpointWasMadeWith) {
  load(server({controller("PSN1", {"1I"}, {disk("SER1", 1, {"1I"}, 2)})}));
  ASSERT_EQ(countOf(kPathClass), 1u);
  load(server({controller("PSN1", {"1I"}, {disk("SER1", 1, {"1I"}, 5)})}));
  performWork();
  const Names state = onlyInstance(kPathClass);
  ASSERT_EQ(state.size(), 4u);
  EXPECT_EQ(state[3], "uint32 State = 2");
  const Names endpoint = got(kTarget);
  ASSERT_FALSE(endpoint.empty());
  EXPECT_EQ(endpoint.back(), "uint16 Path = 2");
}

}  // namespace
}  // namespace storagetest
