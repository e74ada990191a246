// CmpiManagedInstanceCollection: request answers, ownership, and the index kept right while
// paths change under it.
#include "CollectionFixtures.h"

#include "ZEL/CmpiManagedInstanceCollection.h"
#include "ZEL/CmpiManagedInstanceSteadyPaths.h"

#include "LogCapture.h"
#include "Logger.h"

#include <cimom/Broker.h>
#include <cimom/Handles.h>
#include <cmpimacs.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using CmpiCpp::CmpiObjectPath;
using collection_fixtures::Deaths;
using collection_fixtures::elementPath;
using collection_fixtures::End;
using collection_fixtures::InstanceCollector;
using collection_fixtures::Link;
using collection_fixtures::PathCollector;
using collection_fixtures::TestAssociation;
using collection_fixtures::TestElement;
using collection_fixtures::TestMultiAssociation;

const char* const kNvt = "root/nvt";
const char* const kCimv2 = "root/cimv2";

// Answers the collection's getInstance up-calls: an instance with Source="cimom", or `failure`.
class FakeCimom : public cimom::Upcalls {
 public:
  explicit FakeCimom(const CMPIBroker* broker) : _broker(broker) {}

  // Set by a test to make getInstance refuse with this status; CMPI_RC_OK lets it answer.
  CMPIrc failure = CMPI_RC_OK;
  // Paths asked for so far, in order, so a test can tell how often the up-call was used and for
  // what.
  std::vector<std::string> asked;

  // The remaining up-calls are refused with a status, so a collection that tried one of them would
  // get an error and not an invented answer.
  CMPIStatus deliverIndication(const CMPIContext*, const char*, const CMPIInstance*) override {
    return CMPIStatus{CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
  }
  CMPIEnumeration* enumerateInstances(const CMPIContext*, const CMPIObjectPath*, const char**,
                                      CMPIStatus* rc) override {
    *rc = CMPIStatus{CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
    return nullptr;
  }
  CMPIData invokeMethod(const CMPIContext*, const CMPIObjectPath*, const char*, const CMPIArgs*,
                        CMPIArgs*, CMPIStatus* rc) override {
    *rc = CMPIStatus{CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
    return CMPIData{CMPI_null, CMPI_nullValue, CMPIValue()};
  }
  CMPIInstance* getInstance(const CMPIContext*, const CMPIObjectPath* op, const char**,
                            CMPIStatus* rc) override {
    // Recorded before the failure is decided, so refused requests are listed too.
    asked.push_back(CmpiObjectPath::borrow(op).str());
    *rc = CMPIStatus{failure, nullptr};
    if (failure != CMPI_RC_OK) return nullptr;
    CMPIInstance* instance = _broker->eft->newInstance(_broker, op, nullptr);
    // This property marks the answer as fetched. An instance put together from the keys of the
    // path does not have it.
    CMSetProperty(instance, "Source", "cimom", CMPI_chars);
    return instance;
  }

 private:
  const CMPIBroker* _broker;
};

// Holds one collection and the helpers that fill and question it. Requests are reduced to a string
// of labels, so that a test compares content and order in one step.
class CollectionTest : public ::testing::Test {
 protected:
  // The collection gets its broker before a derived fixture or a test adds the first instance.
  CollectionTest() { collection.setBroker(broker); }

  // The collection owns what is made here. The returned pointer is for use by the test and ends
  // with deletion, cleanup() or the destruction of the collection.
  TestElement* element(const std::string& cls, const std::string& id,
                       const std::string& ns = kNvt) {
    auto* made = new TestElement(broker, ns, cls, id, &deaths);
    remember(made, id);
    return made;
  }
  TestAssociation* association(const std::string& label, const std::string& cls, Link first,
                               Link second) {
    auto* made =
        new TestAssociation(broker, kNvt, cls, std::move(first), std::move(second), &deaths);
    remember(made, label);
    return made;
  }
  TestMultiAssociation* multiAssociation(const std::string& label, const std::string& cls,
                                         std::vector<Link> links) {
    auto* made = new TestMultiAssociation(broker, kNvt, cls, std::move(links), &deaths);
    remember(made, label);
    return made;
  }

  // Builds the path from its parts, without touching a held element, so lookups are tested with an
  // equal but separate path.
  CmpiObjectPath pathOf(const std::string& cls, const std::string& id,
                        const std::string& ns = kNvt) {
    return elementPath(broker, ns, cls, id);
  }
  CmpiObjectPath classPath(const std::string& ns, const std::string& cls) {
    return CmpiCpp::makeCmpiObjectPath(broker, ns, cls);
  }

  // The labels of the answered paths, separated by spaces ("?" for a path never labelled).
  std::string labels(const std::vector<std::string>& paths) const {
    std::string text;
    for (const std::string& path : paths) {
      const auto found = _labels.find(path);
      // Paths labelled s1 and p1 give "s1 p1", and no paths give an empty string. An unlabelled
      // path appears in full behind the question mark, which makes an unexpected answer readable
      // in the failure.
      text += (text.empty() ? "" : " ") + (found == _labels.end() ? "?" + path : found->second);
    }
    return text;
  }

  std::string enumNames(const std::string& ns, const std::string& cls) {
    PathCollector result;
    // A request that finds nothing still answers true; an empty result is not a failure. The other
    // helpers check the same, apart from get().
    EXPECT_TRUE(collection.enumInstanceNames(result, ctx, classPath(ns, cls)));
    return labels(result.paths);
  }
  std::string enumInstances(const std::string& ns, const std::string& cls) {
    InstanceCollector result;
    EXPECT_TRUE(collection.enumInstances(result, ctx, classPath(ns, cls), nullptr));
    return labels(result.paths);
  }
  // The label get answers for `path`, or "-" when it answers false.
  std::string get(const CmpiObjectPath& path) {
    InstanceCollector result;
    if (!collection.getInstance(result, ctx, path, nullptr)) return "-";
    return labels(result.paths);
  }
  // An empty filter selects everything, so a test names just the filters it is about.
  std::string associatorNames(const CmpiObjectPath& path, const char* assocClass = "",
                              const char* resultClass = "", const char* role = "",
                              const char* resultRole = "") {
    PathCollector result;
    EXPECT_TRUE(
        collection.associatorNames(result, ctx, path, assocClass, resultClass, role, resultRole));
    return labels(result.paths);
  }
  std::string associators(const CmpiObjectPath& path, const char* assocClass = "",
                          const char* resultClass = "", const char* role = "",
                          const char* resultRole = "") {
    InstanceCollector result;
    EXPECT_TRUE(collection.associators(result, ctx, path, assocClass, resultClass, role, resultRole,
                                       nullptr));
    return labels(result.paths);
  }
  std::string referenceNames(const CmpiObjectPath& path, const char* resultClass = "",
                             const char* role = "") {
    PathCollector result;
    EXPECT_TRUE(collection.referenceNames(result, ctx, path, resultClass, role));
    return labels(result.paths);
  }
  std::string references(const CmpiObjectPath& path, const char* resultClass = "",
                         const char* role = "") {
    InstanceCollector result;
    EXPECT_TRUE(collection.references(result, ctx, path, resultClass, role, nullptr));
    return labels(result.paths);
  }

  // Gives the instance's current path a label, and hands the instance to the collection.
  void remember(ZEL::CmpiManagedInstance* instance, const std::string& label) {
    // Reads the path of the instance first, so this helper needs one whose path is readable. Tests
    // with an unreadable path call createInstance() directly.
    relabel(instance, label);
    collection.createInstance(instance);
  }
  // Labels the instance's current path (again, after its path changed).
  void relabel(ZEL::CmpiManagedInstance* instance, const std::string& label) {
    // Labels are kept by path text. Instances with equal paths therefore share one label, and
    // after a path change the old text keeps its label until it is overwritten.
    _labels[instance->getPath().str()] = label;
  }

  // The order of these members matters, as they are destroyed in reverse. The collection comes
  // after the broker, the counter and the logger, so it deletes its instances while the things
  // they use still exist.
  cimom::Broker cimom;
  CmpiCpp::CmpiBroker broker{cimom.cmpi()};
  cimom::CallScope scope;
  cimom::ContextPtr context{cimom.newContext()};
  CmpiCpp::CmpiContext ctx{context.get()};
  Deaths deaths;
  Logger logger{"CollectionTest"};
  ZEL::CmpiManagedInstanceCollection collection{logger};

 private:
  std::map<std::string, std::string> _labels;
};

// A small model: a system with two disks, a port on the first disk, and a three-way path from
// the port over the second disk to an extent.
class AssociationModel : public CollectionTest {
 protected:
  // Answers come in the order of insertion, so the order of these calls decides the expected
  // strings in the tests below. Moving a line changes for instance "s1 p1" into "p1 s1" without an
  // error in the collection.
  AssociationModel() {
    s1 = element("Test_System", "s1");
    d1 = element("Test_Disk", "d1");
    d2 = element("Test_Disk", "d2");
    p1 = element("Test_Port", "p1");
    x1 = element("Test_Extent", "x1");
    a1 = association("a1", "Test_SystemDevice", {"GroupComponent", s1}, {"PartComponent", d1});
    association("a2", "Test_SystemDevice", {"GroupComponent", s1}, {"PartComponent", d2});
    a3 = association("a3", "Test_DiskPort", {"Antecedent", p1}, {"Dependent", d1});
    // The order of the three links matters as well: asked from d2, the association answers p1
    // before x1.
    m1 = multiAssociation("m1", "Test_Path",
                          {{"Initiator", p1}, {"Target", d2}, {"LogicalUnit", x1}});
  }

  // Owned by the collection, and dangling once a test deletes the instance.
  TestElement* s1;
  TestElement* d1;
  TestElement* d2;
  TestElement* p1;
  TestElement* x1;
  TestAssociation* a1;
  TestAssociation* a3;
  TestMultiAssociation* m1;
};

struct AssociatorCase {
  const char* from;
  const char* assocClass;
  const char* resultClass;
  const char* role;
  const char* resultRole;
  // Labels in the order they must be answered, separated by single spaces; empty when nothing may
  // match.
  const char* expected;
};

TEST_F(AssociationModel, AssociatorsFilterByClassesAndRoles) {
  // The filters apply to one association at a time. From d1 without filters, a1 gives s1 and a3
  // gives p1. With role Dependent just a3 is left, because d1 is PartComponent in a1, so the
  // answer is p1. Test_SystemDevice with result role Antecedent answers nothing, as the class
  // selects a1 and the role exists in a3 alone. Class and role names are compared without regard
  // to case.
  const AssociatorCase cases[] = {
      {"d1", "", "", "", "", "s1 p1"},
      {"d1", "Test_SystemDevice", "", "", "", "s1"},
      {"d1", "test_systemdevice", "", "", "", "s1"},
      {"d1", "Test_Path", "", "", "", ""},
      {"d1", "", "Test_Port", "", "", "p1"},
      {"d1", "", "Test_Disk", "", "", ""},
      {"d1", "", "", "PartComponent", "", "s1"},
      {"d1", "", "", "partcomponent", "", "s1"},
      {"d1", "", "", "Dependent", "", "p1"},
      {"d1", "", "", "GroupComponent", "", ""},
      {"d1", "", "", "", "GroupComponent", "s1"},
      {"d1", "", "", "", "Antecedent", "p1"},
      {"d1", "", "", "", "Dependent", ""},
      {"d1", "Test_SystemDevice", "", "", "Antecedent", ""},
      {"d1", "Test_DiskPort", "Test_Port", "Dependent", "Antecedent", "p1"},
      {"s1", "", "", "", "", "d1 d2"},
      {"s1", "", "", "GroupComponent", "PartComponent", "d1 d2"},
      {"s1", "", "", "PartComponent", "", ""},
      // The three-way path answers each other end, with its own key as its result role.
      {"x1", "", "", "", "", "p1 d2"},
      {"x1", "", "", "LogicalUnit", "", "p1 d2"},
      {"x1", "", "", "Target", "", ""},
      {"x1", "", "", "", "Target", "d2"},
      {"x1", "", "", "", "Initiator", "p1"},
      {"x1", "", "Test_Port", "", "", "p1"},
      {"d2", "", "", "", "", "s1 p1 x1"},
      {"d2", "", "", "Target", "", "p1 x1"},
      {"d2", "Test_Path", "", "", "LogicalUnit", "x1"},
      {"p1", "", "", "", "", "d1 d2 x1"},
      {"p1", "", "", "Antecedent", "", "d1"},
      {"p1", "", "", "Initiator", "Target", "d2"},
  };
  const std::map<std::string, TestElement*> ends = {
      {"s1", s1}, {"d1", d1}, {"d2", d2}, {"p1", p1}, {"x1", x1}};
  for (const AssociatorCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " assocClass=" + c.assocClass + " resultClass=" +
                 c.resultClass + " role=" + c.role + " resultRole=" + c.resultRole);
    const CmpiObjectPath from = ends.at(c.from)->getPath();
    EXPECT_EQ(associatorNames(from, c.assocClass, c.resultClass, c.role, c.resultRole), c.expected);
    // Names and instances must select the same ends in the same order, so both requests are held
    // to one expected string.
    EXPECT_EQ(associators(from, c.assocClass, c.resultClass, c.role, c.resultRole), c.expected);
  }
}

struct ReferenceCase {
  const char* from;
  const char* resultClass;
  const char* role;
  const char* expected;
};

TEST_F(AssociationModel, ReferencesFilterByAssociationClassAndRole) {
  // The result class here means the class of the association and not that of the far end, so
  // Test_Disk finds nothing. Class and role must fit the same association: from d1,
  // Test_SystemDevice selects a1 and Dependent selects a3, which together leave nothing.
  const ReferenceCase cases[] = {
      {"d1", "", "", "a1 a3"},
      {"d1", "Test_DiskPort", "", "a3"},
      {"d1", "TEST_DISKPORT", "", "a3"},
      {"d1", "Test_Disk", "", ""},
      {"d1", "", "Dependent", "a3"},
      {"d1", "", "PartComponent", "a1"},
      {"d1", "", "Antecedent", ""},
      {"d1", "Test_SystemDevice", "Dependent", ""},
      {"s1", "", "GroupComponent", "a1 a2"},
      {"d2", "", "", "a2 m1"},
      {"d2", "", "Target", "m1"},
      {"d2", "Test_Path", "", "m1"},
      {"x1", "", "LogicalUnit", "m1"},
      {"x1", "", "Initiator", ""},
      {"p1", "", "", "a3 m1"},
  };
  const std::map<std::string, TestElement*> ends = {
      {"s1", s1}, {"d1", d1}, {"d2", d2}, {"p1", p1}, {"x1", x1}};
  for (const ReferenceCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " resultClass=" + c.resultClass + " role=" + c.role);
    const CmpiObjectPath from = ends.at(c.from)->getPath();
    EXPECT_EQ(referenceNames(from, c.resultClass, c.role), c.expected);
    EXPECT_EQ(references(from, c.resultClass, c.role), c.expected);
  }
}

TEST_F(AssociationModel, PathsThatNoAssociationNamesAnswerNothing) {
  // Same class as the held disks but an id that is not held, so a match on the class alone would
  // show.
  const CmpiObjectPath unknown = pathOf("Test_Disk", "d9");
  EXPECT_EQ(associatorNames(unknown), "");
  EXPECT_EQ(referenceNames(unknown), "");
  // An association's own path is no end of any association.
  EXPECT_EQ(associatorNames(a1->getPath()), "");
  EXPECT_EQ(referenceNames(m1->getPath()), "");
  // An empty path is a valid question with an empty answer, not an error.
  EXPECT_EQ(associatorNames(CmpiObjectPath()), "");
}

TEST_F(AssociationModel, AnEndIsFoundByAnyPathEqualToIt) {
  // Other case in namespace, class and key names, keys in another order, another host.
  CmpiObjectPath asked = CmpiCpp::makeCmpiObjectPath(broker, "ROOT/NVT", "TEST_DISK");
  asked.addKey("id", "d1");
  asked.addKey("creationclassname", "Test_Disk");
  // The host is left out of the comparison, so a path built on another host still names the held
  // disk.
  asked.setHost("some.other.host");
  EXPECT_EQ(associatorNames(asked), "s1 p1");
  EXPECT_EQ(referenceNames(asked), "a1 a3");
  // A value in another case names no end.
  asked.addKey("id", "D1");
  EXPECT_EQ(associatorNames(asked), "");
  EXPECT_EQ(referenceNames(asked), "");
}

TEST_F(AssociationModel, AssociatorsAnswerTheHeldEndsOwnInstance) {
  InstanceCollector result;
  collection.associators(result, ctx, d1->getPath(), "", "Test_Port", "", "", nullptr);
  ASSERT_EQ(result.instances.size(), 1u);
  // This property comes from the element itself. An instance made up from the keys of the end
  // would not have it.
  EXPECT_EQ(result.instances[0].getProperty("ElementName").str(), "element p1");
}

TEST_F(AssociationModel, ReferencesAnswerTheAssociationInstances) {
  InstanceCollector result;
  collection.references(result, ctx, d1->getPath(), "Test_DiskPort", "", nullptr);
  ASSERT_EQ(result.instances.size(), 1u);
  // The properties of an association instance hold the paths of its ends as text, and both must
  // match the live paths of the elements.
  EXPECT_EQ(result.instances[0].getProperty("Antecedent").str(), p1->getPath().str());
  EXPECT_EQ(result.instances[0].getProperty("Dependent").str(), d1->getPath().str());
}

TEST_F(CollectionTest, EnumerationsSelectClassAndNamespace) {
  element("Test_Disk", "n1");
  element("Test_Port", "n2");
  // Same class in another namespace, placed between two matches so that the combined answer also
  // shows the order of insertion.
  element("Test_Disk", "c1", kCimv2);
  element("Test_Disk", "n3");
  element("Test_View", "c2", kCimv2);

  EXPECT_EQ(enumNames(kNvt, "Test_Disk"), "n1 n3");
  EXPECT_EQ(enumInstances(kNvt, "Test_Disk"), "n1 n3");
  EXPECT_EQ(enumNames("ROOT/NVT", "test_disk"), "n1 n3");
  EXPECT_EQ(enumNames(kCimv2, "Test_Disk"), "c1");
  // An empty namespace or an empty class stands for no restriction, and the result stays in the
  // order of insertion across namespaces.
  EXPECT_EQ(enumNames("", "Test_Disk"), "n1 c1 n3");
  EXPECT_EQ(enumNames(kCimv2, ""), "c1 c2");
  EXPECT_EQ(enumNames("", ""), "n1 n2 c1 n3 c2");
  EXPECT_EQ(enumNames(kNvt, "Test_Nothing"), "");
  EXPECT_EQ(enumNames("root/other", "Test_Disk"), "");

  EXPECT_EQ(get(pathOf("Test_Disk", "c1", kCimv2)), "c1");
  // Class and id are held, but in the other namespace, which is part of the identity of an
  // instance.
  EXPECT_EQ(get(pathOf("Test_Disk", "c1", kNvt)), "-");
}

TEST_F(CollectionTest, GetAnswersTheFirstVisibleInstanceOfEqualPath) {
  TestElement* first = element("Test_Disk", "dup");
  element("Test_Disk", "other");
  // Has the same path as first and thus the same label. Nothing stops two instances with equal
  // paths from being held together.
  auto* second = new TestElement(broker, kNvt, "Test_Disk", "dup", &deaths);
  collection.createInstance(second);
  const CmpiObjectPath dup = pathOf("Test_Disk", "dup");

  EXPECT_EQ(collection.getManagedInstance(dup), first);
  // Hiding the first must not hide the second: the request goes on to the next visible instance
  // with that path.
  first->setVisible(false);
  // getManagedInstance sees hidden instances; the request operations do not.
  EXPECT_EQ(collection.getManagedInstance(dup), first);
  InstanceCollector result;
  ASSERT_TRUE(collection.getInstance(result, ctx, dup, nullptr));
  ASSERT_EQ(result.instances.size(), 1u);
  second->setVisible(false);
  // With both hidden the request finds nothing, although both are still held.
  EXPECT_EQ(get(dup), "-");
  EXPECT_EQ(get(pathOf("Test_Disk", "none")), "-");
  EXPECT_EQ(collection.getManagedInstance(pathOf("Test_Disk", "none")), nullptr);
}

TEST_F(CollectionTest, KeyOrderAndNameCaseDoNotMatter) {
  element("Test_Disk", "k1");
  CmpiObjectPath asked = CmpiCpp::makeCmpiObjectPath(broker, "ROOT/NVT", "TEST_DISK");
  asked.addKey("id", "k1");
  asked.addKey("creationclassname", "Test_Disk");
  // Differs from the stored path in the case of names, the order of keys and the host, and has to
  // reach the same entry.
  asked.setHost("some.other.host");
  EXPECT_EQ(get(asked), "k1");
}

TEST_F(CollectionTest, IndexWalkFollowsInsertionOrder) {
  TestElement* a = element("Test_Disk", "a");
  TestElement* b = element("Test_Port", "b");
  TestElement* c = element("Test_Disk", "c");
  EXPECT_EQ(collection.size(), 3u);
  EXPECT_EQ(collection.getManagedInstance(0u), a);
  EXPECT_EQ(collection.getManagedInstance(1u), b);
  EXPECT_EQ(collection.getManagedInstance(2u), c);
  // One past the last position answers null, so a walk may use that as its end.
  EXPECT_EQ(collection.getManagedInstance(3u), nullptr);
  collection.deleteInstance(b->getPath());
  EXPECT_EQ(collection.size(), 2u);
  // Deleting closes the gap: c moves from position 2 to 1, and the next insertion takes position 2
  // again. A position remembered across a deletion may therefore point to another instance.
  EXPECT_EQ(collection.getManagedInstance(1u), c);
  TestElement* d = element("Test_Disk", "d");
  EXPECT_EQ(collection.getManagedInstance(2u), d);
  EXPECT_EQ(enumNames(kNvt, "Test_Disk"), "a c d");
}

TEST_F(CollectionTest, DeleteRemovesEveryEqualPathAndToleratesAbsentOnes) {
  element("Test_Disk", "keep");
  element("Test_Disk", "dup");
  auto* hiddenDuplicate = new TestElement(broker, kNvt, "Test_Disk", "dup", &deaths);
  // Deletion works on paths and not on visibility, so the hidden duplicate must go together with
  // the visible one.
  hiddenDuplicate->setVisible(false);
  collection.createInstance(hiddenDuplicate);
  // Shares its id with the duplicates but not its class, so it has to survive.
  element("Test_Port", "dup");

  EXPECT_EQ(collection.deleteInstance(pathOf("Test_Disk", "absent")), 0u);
  EXPECT_EQ(collection.size(), 4u);
  EXPECT_EQ(deaths.count, 0);

  // The result is the number of instances removed: two of the four go, the hidden one included.
  EXPECT_EQ(collection.deleteInstance(pathOf("Test_Disk", "dup")), 2u);
  EXPECT_EQ(deaths.count, 2);
  EXPECT_EQ(collection.size(), 2u);
  EXPECT_EQ(enumNames("", ""), "keep dup");

  // The same path again, as the worker may ask in one run.
  EXPECT_EQ(collection.deleteInstance(pathOf("Test_Disk", "dup")), 0u);
  // An empty path matches nothing, so it cannot remove an instance by accident.
  EXPECT_EQ(collection.deleteInstance(CmpiObjectPath()), 0u);
  EXPECT_EQ(deaths.count, 2);
  EXPECT_EQ(collection.size(), 2u);
}

TEST_F(AssociationModel, DeletingAssociationsByPathLeavesTheirEnds) {
  // The worker deletes the associations of a vanished element first, then the element.
  PathCollector touching;
  collection.referenceNames(touching, ctx, d1->getPath(), "", "");
  // These are a1 and a3, the two associations that have d1 as an end.
  ASSERT_EQ(touching.paths.size(), 2u);
  // Walking from the end keeps the remaining positions right, because a deletion shifts just the
  // entries behind it. With nine instances i runs from 8 to 0, and the test before the decrement
  // stops the unsigned counter before it can wrap inside the body.
  for (unsigned i = collection.size(); i-- > 0;) {
    ZEL::CmpiManagedInstance* held = collection.getManagedInstance(i);
    auto* two = dynamic_cast<ZEL::CmpiManagedInstanceAssociation*>(held);
    // An empty path means that d1 is not an end of this association.
    if (two != nullptr && !two->getAssociatedPath(d1->getPath()).empty()) {
      EXPECT_EQ(collection.deleteInstance(two->getPath()), 1u);
    }
  }
  EXPECT_EQ(collection.deleteInstance(d1->getPath()), 1u);
  // The two associations and the disk itself; s1 and p1 stay, although associations that named
  // them are gone.
  EXPECT_EQ(deaths.count, 3);
  EXPECT_EQ(associatorNames(s1->getPath()), "d2");
  // The port loses d1 along with a3 and keeps the two other ends of the three-way path.
  EXPECT_EQ(associatorNames(p1->getPath()), "d2 x1");
}

TEST_F(AssociationModel, DuplicateAssociationsAnswerTwiceAndLeaveTogether) {
  // Two associations of one class over the same two ends have equal paths.
  collection.createInstance(
      new TestAssociation(broker, kNvt, "Test_DiskPort", {"Antecedent", p1}, {"Dependent", d1}));
  // Equal answers are not merged: each of the two associations contributes its own p1.
  EXPECT_EQ(associatorNames(d1->getPath(), "Test_DiskPort"), "p1 p1");
  // The second association was not labelled, but its path text is that of a3, so the label appears
  // twice.
  EXPECT_EQ(referenceNames(d1->getPath(), "Test_DiskPort"), "a3 a3");
  EXPECT_EQ(collection.deleteInstance(a3->getPath()), 2u);
  // Both duplicates left at once, and d1 keeps just its system through a1.
  EXPECT_EQ(associatorNames(d1->getPath()), "s1");
  EXPECT_EQ(associatorNames(p1->getPath()), "d2 x1");
}

TEST_F(CollectionTest, HiddenInstancesAnswerNothingAndCleanupDeletesThem) {
  TestElement* shown = element("Test_Disk", "shown");
  TestElement* hidden = element("Test_Disk", "hidden");
  TestElement* system = element("Test_System", "sys");
  TestAssociation* link = association("link", "Test_SystemDevice", {"GroupComponent", system},
                                      {"PartComponent", hidden});
  association("shownLink", "Test_SystemDevice", {"GroupComponent", system},
              {"PartComponent", shown});
  // The end and its association are both hidden, so the system is left with the visible pair on
  // every kind of request.
  hidden->setVisible(false);
  link->setVisible(false);

  EXPECT_EQ(enumNames(kNvt, "Test_Disk"), "shown");
  EXPECT_EQ(enumInstances(kNvt, "Test_Disk"), "shown");
  EXPECT_EQ(get(pathOf("Test_Disk", "hidden")), "-");
  EXPECT_EQ(associatorNames(system->getPath()), "shown");
  EXPECT_EQ(referenceNames(system->getPath()), "shownLink");
  EXPECT_EQ(collection.getManagedInstance(pathOf("Test_Disk", "hidden")), hidden);

  collection.cleanup();
  // The hidden disk and the hidden association are deleted, which takes the collection from five
  // instances to three.
  EXPECT_EQ(deaths.count, 2);
  EXPECT_EQ(collection.size(), 3u);
  EXPECT_EQ(collection.getManagedInstance(pathOf("Test_Disk", "hidden")), nullptr);
  EXPECT_EQ(enumNames("", ""), "shown sys shownLink");
  // A second run finds nothing hidden and must delete nothing more.
  collection.cleanup();
  EXPECT_EQ(deaths.count, 2);
}

TEST(CollectionLifetime, DestroyingTheCollectionDeletesEveryInstance) {
  cimom::Broker cimom;
  const CmpiCpp::CmpiBroker broker(cimom.cmpi());
  Logger logger("CollectionLifetime");
  Deaths deaths;
  // Counted after the broker was made and before the first object of the block, so the comparison
  // at the end covers what the block created.
  const std::size_t objectsBefore = cimom::Broker::liveObjects();
  {
    // Opened before the collection, so on leaving the block the collection is destroyed first and
    // the scope afterwards.
    cimom::CallScope scope;
    ZEL::CmpiManagedInstanceCollection collection(logger);
    collection.setBroker(broker);
    auto* a = new TestElement(broker, kNvt, "Test_Disk", "a", &deaths);
    auto* b = new TestElement(broker, kNvt, "Test_Disk", "a", &deaths);
    // A hidden instance with the path of a visible one: both must be deleted with the collection,
    // whatever a lookup would find.
    b->setVisible(false);
    collection.createInstance(a);
    collection.createInstance(b);
    collection.createInstance(
        new TestAssociation(broker, kNvt, "Test_Link", {"Left", a}, {"Right", b}, &deaths));
    // Null is ignored, as the count of three in the next line shows.
    collection.createInstance(nullptr);
    EXPECT_EQ(collection.size(), 3u);
    InstanceCollector answers;
    collection.associators(answers, CmpiCpp::CmpiContext(), a->getPath(), "", "", "", "", nullptr);
    collection.getInstance(answers, CmpiCpp::CmpiContext(), a->getPath(), nullptr);
    // The associators request and the get together give two answers, and answering must not delete
    // what is held.
    EXPECT_EQ(answers.instances.size(), 2u);
    EXPECT_EQ(deaths.count, 0);
  }
  EXPECT_EQ(deaths.count, 3);
  // Nothing the collection made or read outlives it and the requests.
  EXPECT_EQ(cimom::Broker::liveObjects(), objectsBefore);
}

TEST(ManagedInstanceBase, DefaultMethodIsNotFoundAndInstancesStartVisible) {
  cimom::Broker cimom;
  cimom::CallScope scope;
  TestElement element(CmpiCpp::CmpiBroker(cimom.cmpi()), kNvt, "Test_Disk", "m");
  EXPECT_TRUE(element.visible());
  // Accepts a returned value and drops it; the default method is expected to throw before it
  // returns one.
  class Swallow : public CmpiCpp::CmpiMethodResult {
   public:
    void returnData(int) override {}
  } result;
  try {
    element.invokeMethod(CmpiCpp::CmpiContext(), "Reset", CmpiCpp::CmpiArgs(), result);
    // Reached just when no exception came. FAIL records the failure and returns, so it cannot be
    // mistaken for the status caught below.
    FAIL() << "the default method answered";
  } catch (const CmpiCpp::CmpiStatus& status) {
    EXPECT_EQ(status.getRC(), CMPI_RC_ERR_METHOD_NOT_FOUND);
  }
}

// What a request asks between a path change and the checks, to reach the index by every way.
enum class Probe { Nothing, OldPathGet, NewPathGet, EnumerateClass, AssociationByNewPath };

// The same scenario runs once for each probe. A stale entry may be repaired by one kind of request
// and overlooked by another, so the first request after the change must not matter.
class PathChange : public CollectionTest, public ::testing::WithParamInterface<Probe> {};

TEST_P(PathChange, LookupsFollowTheLivePath) {
  TestElement* system = element("Test_System", "sys");
  TestElement* port = element("Test_Port", "port");
  TestElement* disk = element("Test_Disk", "serial-1");
  element("Test_Disk", "other");
  TestAssociation* part =
      association("part", "Test_SystemDevice", {"GroupComponent", system}, {"PartComponent", disk});
  TestAssociation* cabled =
      association("cabled", "Test_DiskPort", {"Antecedent", port}, {"Dependent", disk});
  const CmpiObjectPath before = disk->getPath();
  // Warm the index under the old path.
  EXPECT_EQ(get(before), "serial-1");
  EXPECT_EQ(associatorNames(before), "sys port");

  // The serial number became unreadable: the disk is now named by its location.
  disk->setId("bay-3");
  relabel(disk, "bay-3");
  // The paths of both associations contain the path of the disk, so they changed along with it and
  // need their labels under the new text.
  relabel(part, "part");
  relabel(cabled, "cabled");
  const CmpiObjectPath after = disk->getPath();
  {
    InstanceCollector ignored;
    PathCollector names;
    switch (GetParam()) {
      case Probe::Nothing:
        break;
      case Probe::OldPathGet:
        // The old path still has an entry from the warm-up, but no held instance carries that path
        // now.
        EXPECT_FALSE(collection.getInstance(ignored, ctx, before, nullptr));
        break;
      case Probe::NewPathGet:
        EXPECT_TRUE(collection.getInstance(ignored, ctx, after, nullptr));
        break;
      case Probe::EnumerateClass:
        collection.enumInstanceNames(names, ctx, classPath(kNvt, "Test_Disk"));
        break;
      case Probe::AssociationByNewPath:
        // Asks for an association whose own path moved although nothing was called on it, just
        // because one of its ends did.
        EXPECT_TRUE(collection.getInstance(ignored, ctx, part->getPath(), nullptr));
        break;
    }
  }

  EXPECT_EQ(associatorNames(after), "sys port");
  EXPECT_EQ(associators(after, "", "", "PartComponent"), "sys");
  EXPECT_EQ(referenceNames(after), "part cabled");
  // The old path must not keep answering from remembered ends, or a request would see the disk
  // under both names.
  EXPECT_EQ(associatorNames(before), "");
  EXPECT_EQ(referenceNames(before), "");
  EXPECT_EQ(get(after), "bay-3");
  EXPECT_EQ(get(before), "-");
  EXPECT_EQ(collection.getManagedInstance(after), disk);
  EXPECT_EQ(collection.getManagedInstance(before), nullptr);
  EXPECT_EQ(associatorNames(system->getPath()), "bay-3");
  EXPECT_EQ(associators(port->getPath()), "bay-3");
  // The renamed disk keeps its place ahead of "other", so a path change does not alter the order
  // of answers.
  EXPECT_EQ(enumNames(kNvt, "Test_Disk"), "bay-3 other");
  // Deleting by the old path must not hit the disk, which now lives under another one.
  EXPECT_EQ(collection.deleteInstance(before), 0u);
  EXPECT_EQ(collection.deleteInstance(part->getPath()), 1u);
  // Removing one association leaves the other reachable from the new path.
  EXPECT_EQ(referenceNames(after), "cabled");
  EXPECT_EQ(collection.deleteInstance(after), 1u);
  EXPECT_EQ(enumNames(kNvt, "Test_Disk"), "other");
}

std::string probeName(const ::testing::TestParamInfo<Probe>& info) {
  // The names must stand in the order of the enumerators, because the value is used as the index:
  // NewPathGet has the value 2 and takes the third name. A new probe needs an entry here.
  const char* const names[] = {"Nothing", "OldPathGet", "NewPathGet", "EnumerateClass",
                               "AssociationByNewPath"};
  return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(AfterEachKindOfRequest, PathChange,
                         ::testing::Values(Probe::Nothing, Probe::OldPathGet, Probe::NewPathGet,
                                           Probe::EnumerateClass, Probe::AssociationByNewPath),
                         probeName);

TEST_F(CollectionTest, PathsThatSwapStayApart) {
  TestElement* a = element("Test_Disk", "one");
  TestElement* b = element("Test_Disk", "two");
  // Both lookups fill the index, so that after the swap each entry points to the wrong instance.
  EXPECT_EQ(get(pathOf("Test_Disk", "one")), "one");
  EXPECT_EQ(get(pathOf("Test_Disk", "two")), "two");
  // For a moment both disks are called "two"; after the next line the names are exchanged. Each
  // lookup must therefore compare the live path with the one asked for, as an entry that merely
  // exists proves nothing.
  a->setId("two");
  b->setId("one");
  EXPECT_EQ(collection.getManagedInstance(pathOf("Test_Disk", "one")), b);
  EXPECT_EQ(collection.getManagedInstance(pathOf("Test_Disk", "two")), a);
}

TEST_F(CollectionTest, AnInstanceWhosePathCannotBeReadYetAnswersOnceItCan) {
  LogCapture log;
  auto* late = new TestElement(broker, kNvt, "Test_Disk", "late", &deaths);
  // Makes reading the path fail, as for an element whose keys are not known yet.
  late->failPathWith(CMPI_RC_ERR_FAILED);
  collection.createInstance(late);
  EXPECT_EQ(log.count(LogLevel::Warning, "createInstance"), 1u);
  // The instance is taken over in spite of the failure, and can be reached by position until its
  // path is readable.
  EXPECT_EQ(collection.size(), 1u);
  EXPECT_EQ(collection.getManagedInstance(0u), late);
  // One unreadable path must not make the whole enumeration fail; the instance is left out of the
  // answer.
  EXPECT_EQ(enumNames(kNvt, "Test_Disk"), "");

  // Zero switches the failure off. The label could not be set earlier, as relabel() has to read
  // the path.
  late->failPathWith(0);
  relabel(late, "late");
  EXPECT_EQ(enumNames(kNvt, "Test_Disk"), "late");
  EXPECT_EQ(get(pathOf("Test_Disk", "late")), "late");
}

TEST_F(AssociationModel, ExceptionsFromInstancesPassThrough) {
  d1->failInstanceWith(100);
  InstanceCollector result;
  // The three requests reach d1 in different ways: by its path, by its class, and as an end seen
  // from s1. Wrapping them in functions lets one loop check them alike.
  const std::vector<std::pair<const char*, std::function<void()>>> requests = {
      {"getInstance", [&] { collection.getInstance(result, ctx, d1->getPath(), nullptr); }},
      {"enumInstances",
       [&] { collection.enumInstances(result, ctx, classPath(kNvt, "Test_Disk"), nullptr); }},
      {"associators",
       [&] { collection.associators(result, ctx, s1->getPath(), "", "", "", "", nullptr); }},
  };
  for (const auto& request : requests) {
    SCOPED_TRACE(request.first);
    try {
      request.second();
      // Does not end the test, so the remaining requests are still tried.
      ADD_FAILURE() << "no exception";
    } catch (const CmpiCpp::CmpiStatus& status) {
      // Code and text must arrive as they were thrown, neither replaced by a general error nor
      // swallowed.
      EXPECT_EQ(status.getRC(), 100);
      EXPECT_EQ(status.getMsg(), "instance of d1");
    }
  }
  // A request that does not reach the failing instance is not disturbed.
  EXPECT_EQ(get(d2->getPath()), "d2");
  // Names need the paths alone, so d1 is still listed although its instance cannot be built.
  EXPECT_EQ(associatorNames(s1->getPath()), "d1 d2");
}

// The host computer system: an end that another provider serves.
class ForeignEnd : public CollectionTest {
 protected:
  ForeignEnd() : host(pathOf("Test_ComputerSystem", "host")) {
    // The up-calls belong to this derived fixture and are registered for its lifetime.
    cimom.setUpcalls(&upcalls);
    disk = element("Test_Disk", "d1");
    // End(host) gives the association a path and no held instance, so the collection has to get
    // the instance from somewhere else.
    association("hosted", "Test_HostedDisk", {"GroupComponent", End(host)},
                {"PartComponent", disk});
  }
  // The broker belongs to the base class and outlives upcalls, so it must let go of the pointer
  // before that member is destroyed.
  ~ForeignEnd() override { cimom.setUpcalls(nullptr); }

  // The one instance associators answers from the disk, and whether it came from the CIMOM.
  CmpiCpp::CmpiInstance hostFromDisk() {
    InstanceCollector result;
    collection.associators(result, ctx, disk->getPath(), "", "", "", "", nullptr);
    EXPECT_EQ(result.instances.size(), 1u);
    // A null instance keeps the helper from reading an empty list; the calling tests stop on it
    // with their own check.
    return result.instances.empty() ? CmpiCpp::CmpiInstance() : result.instances[0];
  }

  FakeCimom upcalls{cimom.cmpi()};
  CmpiObjectPath host;
  TestElement* disk;
};

TEST_F(ForeignEnd, IsFetchedWithTheGetInstanceUpcall) {
  const CmpiCpp::CmpiInstance answer = hostFromDisk();
  ASSERT_FALSE(answer.isNull());
  EXPECT_EQ(answer.getProperty("Source").str(), "cimom");
  EXPECT_TRUE(answer.getPath() == host);
  // One up-call for one answer, asked with the full path of the host.
  ASSERT_EQ(upcalls.asked.size(), 1u);
  EXPECT_EQ(upcalls.asked[0], host.str());
  // The host was not given a label, so its path comes back in full behind the question mark.
  EXPECT_EQ(associatorNames(disk->getPath()), "?" + host.str());
}

TEST_F(ForeignEnd, FailedUpcallAnswersAnInstanceOfTheKeys) {
  LogCapture log;
  upcalls.failure = CMPI_RC_ERR_NOT_FOUND;
  const CmpiCpp::CmpiInstance answer = hostFromDisk();
  ASSERT_FALSE(answer.isNull());
  EXPECT_TRUE(answer.getPath() == host);
  // Exactly the two keys of the path, so nothing is made up beyond what the association itself
  // knows.
  EXPECT_EQ(answer.getPropertyCount(), 2u);
  EXPECT_EQ(answer.getProperty("Id").str(), "host");
  EXPECT_EQ(answer.getProperty("CreationClassName").str(), "Test_ComputerSystem");
  // The fallback is noted once at information level and names the host, as a failed fetch does not
  // make the request fail.
  EXPECT_EQ(log.count(LogLevel::Info, host.str()), 1u);
}

TEST(ForeignEndWithoutUpcall, BrokerWithoutGetInstanceAnswersAnInstanceOfTheKeys) {
  LogCapture log;
  cimom::Broker::Options options;
  // Leaves the getInstance entry of the broker's function table null, so a call through it is
  // impossible. The collection must notice this and fall back to the keys, as it does after a
  // failed call.
  options.nullEntries = {"getInstance"};
  cimom::Broker cimom(options);
  cimom::CallScope scope;
  const CmpiCpp::CmpiBroker broker(cimom.cmpi());
  Logger logger("ForeignEndWithoutUpcall");
  ZEL::CmpiManagedInstanceCollection collection(logger);
  collection.setBroker(broker);
  const CmpiObjectPath host = elementPath(broker, kNvt, "Test_ComputerSystem", "host");
  auto* disk = new TestElement(broker, kNvt, "Test_Disk", "d1");
  collection.createInstance(disk);
  collection.createInstance(new TestAssociation(
      broker, kNvt, "Test_HostedDisk", {"GroupComponent", End(host)}, {"PartComponent", disk}));
  InstanceCollector result;
  collection.associators(result, CmpiCpp::CmpiContext(), disk->getPath(), "", "", "", "", nullptr);
  ASSERT_EQ(result.instances.size(), 1u);
  EXPECT_EQ(result.instances[0].getProperty("Id").str(), "host");
}

TEST_F(ForeignEnd, EndOfAnOwnClassIsNeverAskedOfTheCimom) {
  // A hidden end of a class this collection serves: the up-call would come back here.
  TestElement* system = element("Test_System", "sys");
  association("part", "Test_SystemDevice", {"GroupComponent", system}, {"PartComponent", disk});
  // A visible instance of the same class, which the collection must not answer in place of the
  // hidden end.
  element("Test_System", "other");
  system->setVisible(false);
  InstanceCollector result;
  collection.associators(result, ctx, disk->getPath(), "Test_SystemDevice", "", "", "", nullptr);
  ASSERT_EQ(result.instances.size(), 1u);
  // The answer is built from the keys of the hidden system, as the count of two properties in the
  // next line confirms.
  EXPECT_EQ(result.instances[0].getProperty("Id").str(), "sys");
  EXPECT_EQ(result.instances[0].getPropertyCount(), 2u);
  EXPECT_TRUE(upcalls.asked.empty());
}

}  // namespace

namespace {

// An element that counts how often its path is read.
class CountedElement : public TestElement {
 public:
  // The counter belongs to the caller and is shared by the elements made with it, so reads gives
  // the sum over all of them.
  CountedElement(const CmpiCpp::CmpiBroker& broker, const std::string& id, int* reads)
      : TestElement(broker, kNvt, "Test_Disk", id), _reads(reads) {}
  CmpiObjectPath getPath() override {
    ++*_reads;
    return TestElement::getPath();
  }

 private:
  int* _reads;
};

}  // namespace

TEST_F(CollectionTest, ClassLookupAnswersTheHeldInstancesOfTheClassesInInsertionOrder) {
  TestElement* a = element("Test_Disk", "a");
  element("Test_Port", "p");
  TestElement* b = element("Test_Card", "b");
  TestElement* hidden = element("Test_Disk", "hidden");
  // Hidden, in another namespace or with an unreadable path: such instances are still held, and
  // this lookup must return them too.
  hidden->setVisible(false);
  TestElement* other = element("Test_Disk", "c", kCimv2);
  auto* unreadable = new TestElement(broker, kNvt, "Test_Card", "late", &deaths);
  unreadable->failPathWith(CMPI_RC_ERR_FAILED);
  collection.createInstance(unreadable);
  TestElement* gone = element("Test_Disk", "gone");
  collection.deleteInstance(gone->getPath());

  using Found = std::vector<ZEL::CmpiManagedInstance*>;
  // The result follows the order of insertion and not that of the class names, which are compared
  // without regard to case. The port is not asked for, and the deleted disk has left no entry.
  EXPECT_EQ(collection.getManagedInstances({"test_disk", "TEST_CARD"}),
            (Found{a, b, hidden, other, unreadable}));
  EXPECT_EQ(collection.getManagedInstances({"Test_Card"}), (Found{b, unreadable}));
  EXPECT_EQ(collection.getManagedInstances({"Test_None"}), Found{});
  // An empty list of classes selects nothing, unlike the empty class name of an enumeration, which
  // selects everything.
  EXPECT_EQ(collection.getManagedInstances({}), Found{});
}

// Measures the cost of lookups by the number of path reads, and checks that remembered paths do
// not hide changes to the collection.
class SteadySpan : public CollectionTest {
 protected:
  static constexpr int kHeld = 20;
  static constexpr int kMisses = 10;

  SteadySpan() {
    for (int i = 0; i < kHeld; ++i) {
      collection.createInstance(new CountedElement(broker, "d" + std::to_string(i), &reads));
    }
    // Adding the instances may read their paths, so counting starts afresh here.
    reads = 0;
  }
  // Looks up `kMisses` paths the collection does not hold.
  void missAll() {
    for (int i = 0; i < kMisses; ++i) {
      EXPECT_EQ(collection.getManagedInstance(pathOf("Test_Disk", "absent" + std::to_string(i))),
                nullptr);
    }
  }

  int reads = 0;
};

TEST_F(SteadySpan, ScansTheClassOfMissedPathsOnceInsteadOfOnEveryMiss) {
  missAll();
  // Outside a span nothing may be assumed about the paths, so each of the ten misses reads all
  // twenty: 200 reads.
  EXPECT_EQ(reads, kHeld * kMisses);
  reads = 0;
  {
    const ZEL::CmpiManagedInstanceSteadyPaths steady(collection);
    missAll();
    // Inside the span the first miss reads the twenty paths and the other nine reuse them, so the
    // total is 20 and not 200.
    EXPECT_EQ(reads, kHeld);
  }
  reads = 0;
  missAll();
  // The end of the block ended the span, and with it the promise that paths stay as they are, so
  // the full cost returns.
  EXPECT_EQ(reads, kHeld * kMisses);
}

TEST_F(SteadySpan, FindsWhatIsAddedAndForgetsWhatIsDeletedMeanwhile) {
  const ZEL::CmpiManagedInstanceSteadyPaths steady(collection);
  // Spans may overlap on one collection; here both stay open to the end of the test.
  const ZEL::CmpiManagedInstanceSteadyPaths nested(collection);
  // Makes the collection remember the paths of the class, so the changes below have to be carried
  // into what is remembered.
  missAll();
  ZEL::CmpiManagedInstance* held = collection.getManagedInstance(pathOf("Test_Disk", "d3"));
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(collection.deleteInstance(pathOf("Test_Disk", "d3")), 1u);
  // A new instance may take the deleted one's memory; it is read as itself.
  TestElement* added = element("Test_Disk", "absent0");
  // The same path was missed a moment ago within this span, so the earlier result must not be
  // repeated.
  EXPECT_EQ(collection.getManagedInstance(pathOf("Test_Disk", "absent0")), added);
  EXPECT_EQ(collection.getManagedInstance(pathOf("Test_Disk", "d3")), nullptr);
  EXPECT_EQ(collection.deleteInstance(pathOf("Test_Disk", "d3")), 0u);
  // The counted elements have no labels, so their full paths appear in the text and can be
  // searched. None of the other ids from d0 to d19 contains "d3".
  EXPECT_EQ(enumNames(kNvt, "Test_Disk").find("d3"), std::string::npos);
}

TEST_F(CollectionTest, AfterASteadySpanAMovedPathIsFoundAgain) {
  TestElement* disk = element("Test_Disk", "serial-1");
  {
    const ZEL::CmpiManagedInstanceSteadyPaths steady(collection);
    // Within the span the disk is remembered as serial-1, and bay-3 is looked up in vain.
    EXPECT_EQ(collection.getManagedInstance(pathOf("Test_Disk", "bay-3")), nullptr);
  }
  // The path changes after the span has closed. The lookup below must read it again and trust
  // neither the remembered path nor the earlier miss.
  disk->setId("bay-3");
  EXPECT_EQ(collection.getManagedInstance(pathOf("Test_Disk", "bay-3")), disk);
  EXPECT_EQ(collection.getManagedInstance(pathOf("Test_Disk", "serial-1")), nullptr);
}
