// The controller family on a collection of its own: the thirty rows of a
// controller in their order, into the collection at once or kept until handed
// over; and removal, of a whole controller or of one element, which takes
// exactly the element and the associations that name it, and nothing of
// another controller.
#include "controller/ControllerFamily.h"

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "InternalVeloraArrayControllerMRA.h"
#include "LogCapture.h"
#include "Logger.h"
#include "ZEL/CmpiManagedInstanceCollection.h"
#include "ZEL/CmpiManagedInstanceMultiAssociation.h"
#include "ZEL/ZELUtil.h"
#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLFirmware.h"
#include "controller/ZEL_VLPhysicalPackage.h"
#include "controller/ZEL_VLPortController.h"
#include "controller/ZEL_VLProduct.h"
#include "controller/ZEL_VLSCSIProtocolEndpoint.h"
#include "core/base/CollectionSink.h"
#include "core/base/ElementRemoval.h"
#include "core/base/PendingInstances.h"
#include "hw/HardwareDescription.h"

#include <cimom/Broker.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using ZEL::CmpiManagedInstance;
using ZEL::ControllerModel;
using Names = std::vector<std::string>;

const char* const kNamespace = "root/nvt";
// Has to agree with the length of kRows. The removal tests use it as the index where the second
// controller's rows begin, so a row added to the family needs both changed.
const unsigned kRowsPerController = 30;

// The rows of one controller, in the order requests answer them.
const Names kRows = {"ZEL_VLArraySystem",
                     "ZEL_VLComputerSystemArraySystem",
                     "ZEL_VLPhysicalPackage",
                     "ZEL_VLPhysicalPackageArraySystem",
                     "ZEL_VLFirmware",
                     "ZEL_VLFirmwareArraySystem",
                     "ZEL_VLArraySystemFirmware",
                     "ZEL_VLPortController",
                     "ZEL_VLArraySystemPortController",
                     "ZEL_VLPhysicalPackagePortController",
                     "ZEL_VLComputerSystemPortController",
                     "ZEL_VLProduct",
                     "ZEL_VLProductPhysicalPackage",
                     "ZEL_VLArraySystemLocation",
                     "ZEL_VLPhysicalPackageArraySystemLocation",
                     "ZEL_VLArrayController",
                     "ZEL_VLArraySystemArrayController",
                     "ZEL_VLArrayControllerPhysicalPackage",
                     "ZEL_VLArrayControllerPhysicalPackageArrayController",
                     "ZEL_VLPhysicalPackageArrayControllerPhysicalPackage",
                     "ZEL_VLArrayControllerLocation",
                     "ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation",
                     "ZEL_VLDAPort",
                     "ZEL_VLArraySystemDAPort",
                     "ZEL_VLSCSIProtocolEndpoint",
                     "ZEL_VLArraySystemSCSIProtocolEndpoint",
                     "ZEL_VLDAPortSCSIProtocolEndpoint",
                     "ZEL_VLSCSIProtocolController",
                     "ZEL_VLArraySystemSCSIProtocolController",
                     "ZEL_VLSCSIProtocolEndpointSCSIProtocolController"};

// An association with three element ends, keys End1 to End3.
class ThreeWayLink : public ZEL::CmpiManagedInstanceMultiAssociation {
 public:
  // The ends are borrowed, not owned, and their paths are asked for anew on each call. They must
  // therefore still exist whenever the link is asked for its path or its associated paths.
  explicit ThreeWayLink(std::vector<CmpiManagedInstance*> ends) : _ends(std::move(ends)) {}

  CmpiCpp::CmpiObjectPath getPath() override {
    CmpiCpp::CmpiObjectPath path = CmpiCpp::makeCmpiObjectPath(broker(), kNamespace, kClass);
    for (std::size_t i = 0; i < _ends.size(); ++i) {
      // Keys count from 1 while the vector counts from 0, so the first end becomes End1.
      path.addKey("End" + std::to_string(i + 1), _ends[i]->getPath());
    }
    return path;
  }
  CmpiCpp::CmpiInstance getInstance() override {
    return CmpiCpp::makeCmpiInstance(broker(), getPath());
  }
  CmpiCpp::CmpiName getClassName() override { return CmpiCpp::CmpiName(kClass); }
  // Answers the ends other than the one given: asked with the array system of a link between array
  // system, package and firmware, it returns the package and the firmware, in the order of the
  // ends.
  std::vector<CmpiCpp::CmpiObjectPath> getAssociatedPaths(
      const CmpiCpp::CmpiObjectPath& path) override {
    std::vector<CmpiCpp::CmpiObjectPath> others;
    // Needed because a path that is none of the ends matches nothing in the loop and so collects
    // all of them; without the flag the link would claim to be associated with every object.
    bool named = false;
    for (CmpiManagedInstance* end : _ends) {
      if (end->getPath() == path) {
        named = true;
      } else {
        others.push_back(end->getPath());
      }
    }
    return named ? others : std::vector<CmpiCpp::CmpiObjectPath>();
  }

  static constexpr const char* kClass = "TEST_ThreeWayLink";

 private:
  // Wraps the process-wide broker on every call, so one must have been set before a link is asked
  // for a path.
  static CmpiCpp::CmpiBroker broker() { return CmpiCpp::CmpiBroker(ZEL::ZELUtil::getBroker()); }

  std::vector<CmpiManagedInstance*> _ends;
};

// Two controllers of distinct serial numbers, their baselines stored as the
// discovery stores them, and an empty collection.
class ControllerFamilyTest : public testing::Test {
 protected:
  ControllerFamilyTest() {
    setenv("ZEL_HOSTNAME", "testhost", 1);
    // The hardware text is in place before the source is created and walked below, because the two
    // controllers come from it.
    hw::HardwareDescription::setTextForTests(
        R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"}},)"
        R"( {"data": {"serialNumber": "PSN2"}}]}})");
    ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker(_cimom.cmpi()));
    _source.reset(internalVeloraArrayControllerMRAFactory(logger));
    // The walk passes the current controller back to get the next one, and a null pointer ends it.
    for (VeloraArrayController* each = _source->getFirstData(); each != nullptr;
         each = _source->getNextData(each)) {
      // Makes the controller's present data its own baseline, so that the two start out equal.
      each->setLastVLData(each->getVLData());
      // Plain pointers to what the source handed out, in its order: index 0 is PSN1 and index 1 is
      // PSN2.
      controllers.push_back(each);
    }
  }
  // The resets are explicit because members are destroyed only after this body has run. Left to
  // that, the collection and the source would be torn down with the broker already replaced by an
  // empty one and the hardware text already gone. The collection goes first, ahead of the source
  // its instances were built from.
  ~ControllerFamilyTest() override {
    _collection.reset();
    _source.reset();
    ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker());
    hw::HardwareDescription::resetForTests();
    unsetenv("ZEL_HOSTNAME");
  }

  ZEL::CmpiManagedInstanceCollection& collection() { return *_collection; }

  // Controller `number` (from 1) through the family, into `sink`.
  ControllerModel add(ZEL::InstanceSink& sink, int number) {
    // The family object lives for this one call only; the returned model and the rows in the sink
    // are used long after it is gone.
    ZEL::ControllerFamily family(logger, kNamespace);
    // at() checks the range, so a number of 0 or one above the count of controllers throws instead
    // of reading past the vector.
    return family.add(sink, number, controllers.at(number - 1),
                      ZEL::ZELUtil::getComputerSystemPath());
  }
  // Both controllers, straight into the collection.
  void addBoth() {
    ZEL::CollectionSink sink(collection());
    first = add(sink, 1);
    second = add(sink, 2);
  }

  // Position i here and position i in heldClasses are the same instance as long as the collection
  // isn't changed between the two calls; the removal tests pair them up by index.
  Names heldPaths() {
    Names paths;
    for (unsigned i = 0; i < collection().size(); ++i) {
      paths.push_back(collection().getManagedInstance(i)->getPath().str());
    }
    return paths;
  }
  Names heldClasses() {
    Names classes;
    for (unsigned i = 0; i < collection().size(); ++i) {
      classes.push_back(collection().getManagedInstance(i)->getClassName().str());
    }
    return classes;
  }

  LogCapture log;
  Logger logger{"test"};
  std::vector<VeloraArrayController*> controllers;
  // Filled by addBoth only; a test that calls add itself has to use the model it gets back. The
  // pointers in a model are of use only while the collection still holds the rows.
  ControllerModel first;
  ControllerModel second;

 private:
  cimom::Broker _cimom;
  cimom::CallScope _scope;
  std::unique_ptr<InternalVeloraArrayControllerMRA> _source;
  std::unique_ptr<ZEL::CmpiManagedInstanceCollection> _collection{
      new ZEL::CmpiManagedInstanceCollection(logger)};
};

Names classesOf(const std::vector<CmpiCpp::CmpiObjectPath>& paths) {
  Names classes;
  for (const CmpiCpp::CmpiObjectPath& path : paths) {
    classes.push_back(path.getClassName().str());
  }
  return classes;
}

TEST_F(ControllerFamilyTest, RowsReachTheCollectionInTheTableOrder) {
  ZEL::CollectionSink sink(collection());
  const ControllerModel model = add(sink, 1);
  EXPECT_EQ(heldClasses(), kRows);
  // Pointers are compared, not paths: the model must refer to the very object in the collection
  // and not to an equal one.
  EXPECT_EQ(collection().getManagedInstance(0u), model.arraySystem);
  // The controller-number line stands between the controller location's
  // association and the direct-attach port.
  const std::vector<LogRecord> records = log.records();
  // The search gives a position in the log, so that the records just before and after can be
  // examined. The line is expected after row 22 of kRows and before row 23.
  const auto line = std::find_if(records.begin(), records.end(), [](const LogRecord& record) {
    return record.text == "internalVLControllerNumber = 1";
  });
  // The three checks make the neighbours exist before they are read: the line was found, it isn't
  // the first record, and it isn't the last.
  ASSERT_NE(line, records.end());
  ASSERT_NE(line, records.begin());
  ASSERT_NE(line + 1, records.end());
  EXPECT_NE((line - 1)->source.find("ArrayControllerPhysicalPackageArrayControllerLocation"),
            std::string::npos);
  EXPECT_NE((line + 1)->source.find("ZEL_VLDAPort"), std::string::npos);
  EXPECT_EQ((line + 1)->text, "cxtor()");
}

TEST_F(ControllerFamilyTest, PendingRowsReachTheCollectionOnlyWhenHandedOver) {
  ZEL::PendingInstances pending;
  // Same call as for the collection; only the sink differs, which is what lets the rows be built
  // first and shown later.
  const ControllerModel model = add(pending, 1);
  EXPECT_EQ(collection().size(), 0u);
  ASSERT_EQ(pending.size(), kRowsPerController);
  EXPECT_EQ(pending.at(0), model.arraySystem);
  // The index one past the last row, 30, answers null and doesn't fail.
  EXPECT_EQ(pending.at(kRowsPerController), nullptr);
  pending.handTo(collection());
  // Handing over empties the pending list, so the rows are not held in two places. The checks
  // after it show the same order and, for the array system, the same object in the collection.
  EXPECT_EQ(pending.size(), 0u);
  EXPECT_EQ(heldClasses(), kRows);
  EXPECT_EQ(collection().getManagedInstance(0u), model.arraySystem);
}

TEST_F(ControllerFamilyTest, RemovingAControllerLeavesTheOtherWhole) {
  addBoth();
  const Names all = heldPaths();
  // Secures the 60 entries that the two iterator ranges below are cut from.
  ASSERT_EQ(all.size(), 2 * kRowsPerController);
  const Names firstRows(all.begin(), all.begin() + kRowsPerController);
  const Names secondRows(all.begin() + kRowsPerController, all.end());
  // Guards the meaning of the test: if both controllers produced equal paths, the comparison after
  // the removal couldn't tell whose rows had gone.
  ASSERT_NE(firstRows, secondRows);

  // The controller added last is removed first, so what must remain is the untouched first half.
  // The second removal then starts from a collection with a single controller and must leave
  // nothing, host computer system links included.
  ZEL::ControllerFamily::remove(collection(), second);
  EXPECT_EQ(heldPaths(), firstRows);
  ZEL::ControllerFamily::remove(collection(), first);
  EXPECT_EQ(collection().size(), 0u);
}

struct ElementCase {
  const char* name;
  // A function and not a pointer, because the table is built before any fixture exists; the
  // element can be picked only after addBoth has filled the model.
  std::function<CmpiManagedInstance*(const ControllerModel&)> element;
  // Each class occurs once among a controller's rows, so the size of this set is also the number
  // of instances that must be deleted.
  std::set<std::string> removed;  // classes of the first controller's rows that go
};

class ElementRemovalTest : public ControllerFamilyTest,
                           public testing::WithParamInterface<ElementCase> {};

TEST_P(ElementRemovalTest, TakesTheElementAndTheAssociationsNamingIt) {
  addBoth();
  const Names all = heldPaths();
  const Names classes = heldClasses();
  Names expected;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Rows from index 30 on belong to the second controller and stay even when their class is in
    // the set. Below that, a row stays if its class isn't listed. For the firmware case three rows
    // go and 57 of the 60 are expected.
    if (i >= kRowsPerController || GetParam().removed.count(classes[i]) == 0) {
      expected.push_back(all[i]);
    }
  }
  // Elements are named by path, and the associations to delete along with them are found by the
  // removal itself; the test passes only the one element.
  const unsigned deleted =
      ZEL::removeElements(collection(), {GetParam().element(first)->getPath()});
  EXPECT_EQ(deleted, GetParam().removed.size());
  EXPECT_EQ(heldPaths(), expected);
}

// Only links go with an element, never the element at their other end: removing the array system
// takes its nine associations and leaves the package, the firmware and the ports. The port
// controller case also covers a link whose other end, the host computer system, isn't a row of the
// collection at all.
INSTANTIATE_TEST_SUITE_P(
    Elements, ElementRemovalTest,
    testing::Values(
        ElementCase{"Firmware",
                    [](const ControllerModel& m) -> CmpiManagedInstance* { return m.firmware; },
                    {"ZEL_VLFirmware", "ZEL_VLFirmwareArraySystem", "ZEL_VLArraySystemFirmware"}},
        ElementCase{
            "PortControllerWithTheHostLink",
            [](const ControllerModel& m) -> CmpiManagedInstance* { return m.portController; },
            {"ZEL_VLPortController", "ZEL_VLArraySystemPortController",
             "ZEL_VLPhysicalPackagePortController", "ZEL_VLComputerSystemPortController"}},
        ElementCase{"Product",
                    [](const ControllerModel& m) -> CmpiManagedInstance* { return m.product; },
                    {"ZEL_VLProduct", "ZEL_VLProductPhysicalPackage"}},
        ElementCase{"Endpoint",
                    [](const ControllerModel& m) -> CmpiManagedInstance* { return m.endpoint; },
                    {"ZEL_VLSCSIProtocolEndpoint", "ZEL_VLArraySystemSCSIProtocolEndpoint",
                     "ZEL_VLDAPortSCSIProtocolEndpoint",
                     "ZEL_VLSCSIProtocolEndpointSCSIProtocolController"}},
        ElementCase{
            "ArraySystem",
            [](const ControllerModel& m) -> CmpiManagedInstance* { return m.arraySystem; },
            {"ZEL_VLArraySystem", "ZEL_VLComputerSystemArraySystem",
             "ZEL_VLPhysicalPackageArraySystem", "ZEL_VLFirmwareArraySystem",
             "ZEL_VLArraySystemFirmware", "ZEL_VLArraySystemPortController",
             "ZEL_VLArraySystemArrayController", "ZEL_VLArraySystemDAPort",
             "ZEL_VLArraySystemSCSIProtocolEndpoint", "ZEL_VLArraySystemSCSIProtocolController"}}),
    [](const testing::TestParamInfo<ElementCase>& info) { return std::string(info.param.name); });

TEST_F(ControllerFamilyTest, AnAssociationIsListedOnceForEachElementItNames) {
  addBoth();
  // Created after both controllers, the link stands last in the collection, and so its entries
  // come last in the answers.
  collection().createInstance(new ThreeWayLink({first.arraySystem, first.package, first.firmware}));
  const std::vector<CmpiCpp::CmpiObjectPath> elements = {first.arraySystem->getPath(),
                                                         first.firmware->getPath()};
  // The answer follows the order of the collection, and an association naming both elements is
  // repeated on the spot. That holds for the two firmware links and for the three-way link, which
  // makes 7 + 2 * 2 + 2 = 13 entries. The package is an end of the link too but wasn't asked
  // about, so it adds no third entry.
  EXPECT_EQ(
      classesOf(ZEL::associationsNaming(collection(), elements)),
      (Names{"ZEL_VLComputerSystemArraySystem", "ZEL_VLPhysicalPackageArraySystem",
             "ZEL_VLFirmwareArraySystem", "ZEL_VLFirmwareArraySystem", "ZEL_VLArraySystemFirmware",
             "ZEL_VLArraySystemFirmware", "ZEL_VLArraySystemPortController",
             "ZEL_VLArraySystemArrayController", "ZEL_VLArraySystemDAPort",
             "ZEL_VLArraySystemSCSIProtocolEndpoint", "ZEL_VLArraySystemSCSIProtocolController",
             ThreeWayLink::kClass, ThreeWayLink::kClass}));
  EXPECT_TRUE(ZEL::associationsNaming(collection(), {}).empty());

  // Nine distinct two-way associations, the link and the two elements.
  const unsigned deleted = 9 + 1 + 2;
  // Being listed twice must not count as being deleted twice: the 13 entries stand for 10
  // associations, which with the two elements makes 12. Of the 61 instances held, 49 remain.
  EXPECT_EQ(ZEL::removeElements(collection(), elements), deleted);
  EXPECT_EQ(collection().size(), 2 * kRowsPerController + 1 - deleted);
  const Names classes = heldClasses();
  EXPECT_EQ(std::count(classes.begin(), classes.end(), ThreeWayLink::kClass), 0);
}

// A class filter for the look-ups: it is passed as a plain function pointer and is given the
// instance itself, not its path.
bool isFirmwareLink(CmpiManagedInstance& instance) {
  return instance.getClassName().str() == "ZEL_VLFirmwareArraySystem";
}

bool isThreeWayLink(CmpiManagedInstance& instance) {
  return instance.getClassName().str() == ThreeWayLink::kClass;
}

// Several look-ups in one walk answer what each answers alone, one after the other, with the
// class filter of each and nothing for one without elements.
TEST_F(ControllerFamilyTest, SeveralLookUpsInOneWalkAnswerInTheirOrder) {
  addBoth();
  collection().createInstance(new ThreeWayLink({first.arraySystem, first.package, first.firmware}));
  // The second controller's firmware is put first on purpose of order: the answer is expected to
  // follow the collection, not this list.
  const std::vector<CmpiCpp::CmpiObjectPath> both = {second.firmware->getPath(),
                                                     first.firmware->getPath()};
  const std::vector<CmpiCpp::CmpiObjectPath> none;
  const std::vector<CmpiCpp::CmpiObjectPath> system = {first.arraySystem->getPath()};
  // A query refers to its elements by pointer and doesn't copy them, which is why the lists are
  // named variables that outlive the calls. A null filter accepts every association class.
  const std::vector<ZEL::NamingQuery> queries = {
      {&both, &isFirmwareLink}, {&none, nullptr}, {&system, nullptr}, {&both, &isThreeWayLink}};
  // The expected answer, built by asking each query separately and appending the results in the
  // order of the queries.
  std::vector<CmpiCpp::CmpiObjectPath> alone;
  for (const ZEL::NamingQuery& query : queries) {
    const std::vector<CmpiCpp::CmpiObjectPath> answer =
        query.isOfClass == nullptr
            ? ZEL::associationsNaming(collection(), *query.elements)
            : ZEL::associationsNaming(collection(), *query.elements, query.isOfClass);
    alone.insert(alone.end(), answer.begin(), answer.end());
  }
  const std::vector<CmpiCpp::CmpiObjectPath> together =
      ZEL::associationsNamingEach(collection(), queries);
  // The four queries contribute 2, 0, 10 and 1 entries. The two three-way links at the end are
  // thus from different queries, the last of the third and the only one of the fourth, and must
  // not be merged.
  EXPECT_EQ(classesOf(together),
            (Names{"ZEL_VLFirmwareArraySystem", "ZEL_VLFirmwareArraySystem",
                   "ZEL_VLComputerSystemArraySystem", "ZEL_VLPhysicalPackageArraySystem",
                   "ZEL_VLFirmwareArraySystem", "ZEL_VLArraySystemFirmware",
                   "ZEL_VLArraySystemPortController", "ZEL_VLArraySystemArrayController",
                   "ZEL_VLArraySystemDAPort", "ZEL_VLArraySystemSCSIProtocolEndpoint",
                   "ZEL_VLArraySystemSCSIProtocolController", ThreeWayLink::kClass,
                   ThreeWayLink::kClass}));
  ASSERT_EQ(together.size(), alone.size());
  for (std::size_t i = 0; i < together.size(); ++i) {
    // Class names can't tell the firmware link of PSN1 from that of PSN2; the full paths can, so
    // the order within a class is checked here.
    EXPECT_EQ(together[i].str(), alone[i].str()) << i;
  }
  EXPECT_TRUE(
      ZEL::associationsNamingEach(collection(), {{&none, nullptr}, {&none, &isFirmwareLink}})
          .empty());
}

TEST_F(ControllerFamilyTest, AnElementNoLongerHeldChangesNothing) {
  addBoth();
  // The path is taken while the product still exists, since the removal deletes the instance that
  // `first.product` points to. The same path then serves for the second attempt.
  const CmpiCpp::CmpiObjectPath product = first.product->getPath();
  // Two instances go: the product and its association with the physical package.
  ASSERT_EQ(ZEL::removeElements(collection(), {product}), 2u);
  const Names left = heldPaths();
  EXPECT_EQ(ZEL::removeElements(collection(), {product}), 0u);
  EXPECT_EQ(heldPaths(), left);
}

}  // namespace
