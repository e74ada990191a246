// The controller associations through the storage library: which ends the
// associator and reference requests find from the host computer system and
// from an array system, with every filter, and the keys of each association.
#include "StorageFixture.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

// The host name in this path is written out again, with escaped quotes, in the expected reference
// of the host computer system test; the two must be changed together.
const char* const kComputerSystem =
    "root/nvt:ZEL_ComputerSystem.CreationClassName=\"ZEL_ComputerSystem\",Name=\"testhost\"";
// Its Name is the serial number that SetUp loads.
const char* const kArraySystem =
    "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\",Name=\"PSN1\"";

// The class name of each path, in order.
std::vector<std::string> classesOf(const std::vector<std::string>& paths) {
  std::vector<std::string> classes;
  for (const std::string& path : paths) {
    // The first colon and the first dot are the right ones, although association paths hold
    // further paths in their key values, because those come later in the text. In
    // "root/nvt:ZEL_VLFirmware.Name=..." the colon is at 8 and the dot at 23, so 23 - 8 - 1 = 14
    // characters are taken from position 9.
    const std::string::size_type colon = path.find(':');
    classes.push_back(path.substr(colon + 1, path.find('.') - colon - 1));
  }
  return classes;
}

class ControllerAssociationsTest : public StorageFixture {
 protected:
  // One controller only: the tests below that expect exactly one path or instance of a class count
  // on it.
  void SetUp() override {
    load(R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"}}]}})");
  }

  // The default filter has four empty texts and restricts nothing.
  std::vector<std::string> associatorClasses(const std::string& from,
                                             const cimom::AssocFilter& filter = {}) {
    // The object made by path() is a temporary that lives to the end of this statement, long
    // enough for the call that is given its raw pointer.
    const cimom::Reply reply = om->associatorNames(path(from).get(), filter);
    // EXPECT and not ASSERT, since googletest's ASSERT macros return without a value and so can't
    // be used in a function that returns one. After a failure the list is still built from
    // whatever the reply holds.
    EXPECT_TRUE(reply.ok()) << reply.message;
    return classesOf(paths(reply));
  }
  std::vector<std::string> referenceClasses(const std::string& from,
                                            const cimom::AssocFilter& filter = {}) {
    const cimom::Reply reply = om->referenceNames(path(from).get(), filter);
    EXPECT_TRUE(reply.ok()) << reply.message;
    return classesOf(paths(reply));
  }
};

typedef std::vector<std::string> Names;

// The storage library's part of a list of classes or paths: the base server links the
// computer system to its own elements too.
Names storageOnly(const Names& names) {
  Names kept;
  for (const std::string& name : names) {
    // Comparing with 0 asks for a prefix. A plain search would also keep a path whose key values
    // merely mention a ZEL_VL class. The second form is for full paths, the first for bare class
    // names.
    if (name.find("ZEL_VL") == 0 || name.find("root/nvt:ZEL_VL") == 0) kept.push_back(name);
  }
  return kept;
}

// The controller accounts for the array system and the port controller. The third entry, the
// collection, is reached through ZEL_VLStorageGroupHostedCollection. Both lists run in the same
// order, so each reference stands at the position of the element it leads to.
TEST_F(ControllerAssociationsTest, HostComputerSystemReachesTwoElementsPerController) {
  EXPECT_EQ(
      storageOnly(associatorClasses(kComputerSystem)),
      (Names{"ZEL_VLArraySystem", "ZEL_VLPortController", "ZEL_VLStorageSpecificCollection"}));
  EXPECT_EQ(storageOnly(referenceClasses(kComputerSystem)),
            (Names{"ZEL_VLComputerSystemArraySystem", "ZEL_VLComputerSystemPortController",
                   "ZEL_VLStorageGroupHostedCollection"}));
  const Names references = storageOnly(paths(om->referenceNames(path(kComputerSystem).get())));
  // The entries are indexed next, so a wrong count has to end the test here.
  ASSERT_EQ(references.size(), 3u);
  // The ends are paths held as key values, so the quotes inside them are escaped once in the
  // actual text, and the backslash and the quote are each escaped again in the C++ literal.
  EXPECT_EQ(references[0],
            std::string("root/nvt:ZEL_VLComputerSystemArraySystem.GroupComponent=\"") +
                "root/nvt:ZEL_ComputerSystem.CreationClassName=\\\"ZEL_ComputerSystem\\\","
                "Name=\\\"testhost\\\"\",PartComponent=\"root/nvt:ZEL_VLArraySystem."
                "CreationClassName=\\\"ZEL_VLArraySystem\\\",Name=\\\"PSN1\\\"\"");
}

// ZEL_VLFirmware comes twice because two associations join it to the array system,
// ZEL_VLFirmwareArraySystem and ZEL_VLArraySystemFirmware. The answer has one entry for each link
// and doesn't merge equal ends.
TEST_F(ControllerAssociationsTest, ArraySystemReachesEveryEndInCollectionOrder) {
  EXPECT_EQ(associatorClasses(kArraySystem),
            (Names{"ZEL_ComputerSystem", "ZEL_VLPhysicalPackage", "ZEL_VLFirmware",
                   "ZEL_VLFirmware", "ZEL_VLPortController", "ZEL_VLArrayController",
                   "ZEL_VLDAPort", "ZEL_VLSCSIProtocolEndpoint", "ZEL_VLSCSIProtocolController",
                   "ZEL_VLPrimordialPool", "ZEL_VLStoragePool", "ZEL_VLISASPort",
                   "ZEL_VLISASSCSIProtocolEndpoint", "ZEL_VLStorageSpecificCollection"}));
}

struct FilterCase {
  const char* name;
  // The four texts are, in order, the association class, the class of the result, the role of the
  // object asked about and the role of the result; an empty one doesn't restrict.
  cimom::AssocFilter filter;
  Names associators;
};

class ControllerAssociationFilterTest : public ControllerAssociationsTest,
                                        public testing::WithParamInterface<FilterCase> {};

TEST_P(ControllerAssociationFilterTest, FiltersSelectTheEnds) {
  EXPECT_EQ(associatorClasses(kArraySystem, GetParam().filter), GetParam().associators);
}

// A role is the key under which an end stands in the association. The array system is "System" in
// ZEL_VLArraySystemFirmware alone, so RoleSystem finds the firmware once and not twice. With
// GroupComponent asked for, the host computer system drops out, as the array system is the
// PartComponent there. Filters apply together: NoMatch names an association that exists and a role
// it doesn't have, and gets an empty list in a reply that is still ok.
INSTANTIATE_TEST_SUITE_P(
    Filters, ControllerAssociationFilterTest,
    testing::Values(
        FilterCase{"AssocClass", {"ZEL_VLArraySystemFirmware", "", "", ""}, {"ZEL_VLFirmware"}},
        FilterCase{
            "ResultClass", {"", "ZEL_VLFirmware", "", ""}, {"ZEL_VLFirmware", "ZEL_VLFirmware"}},
        FilterCase{"RoleSystem", {"", "", "System", ""}, {"ZEL_VLFirmware"}},
        FilterCase{"RoleDependent",
                   {"", "", "Dependent", ""},
                   {"ZEL_VLPhysicalPackage", "ZEL_VLFirmware"}},
        FilterCase{"RoleAntecedent",
                   {"", "", "Antecedent", ""},
                   {"ZEL_VLSCSIProtocolEndpoint", "ZEL_VLISASSCSIProtocolEndpoint"}},
        FilterCase{"ResultRole", {"", "", "", "InstalledSoftware"}, {"ZEL_VLFirmware"}},
        FilterCase{"RoleAndResultRole",
                   {"", "", "GroupComponent", "PartComponent"},
                   {"ZEL_VLArrayController", "ZEL_VLDAPort", "ZEL_VLSCSIProtocolController",
                    "ZEL_VLPrimordialPool", "ZEL_VLStoragePool", "ZEL_VLISASPort"}},
        FilterCase{"NoMatch", {"ZEL_VLArraySystemFirmware", "", "Dependent", ""}, {}}),
    [](const testing::TestParamInfo<FilterCase>& info) { return std::string(info.param.name); });

TEST_F(ControllerAssociationsTest, ReferencesFilterByClassAndRole) {
  // For references the result is the association itself, so its class goes in the second place of
  // the filter and not in the first, as it would for associators.
  EXPECT_EQ(referenceClasses(kArraySystem, {"", "ZEL_VLArraySystemDAPort", "", ""}),
            (Names{"ZEL_VLArraySystemDAPort"}));
  EXPECT_EQ(referenceClasses(kArraySystem, {"", "", "GroupComponent", ""}),
            (Names{"ZEL_VLArraySystemArrayController", "ZEL_VLArraySystemDAPort",
                   "ZEL_VLArraySystemSCSIProtocolController", "ZEL_VLArraySystemPrimordialPool",
                   "ZEL_VLArraySystemStoragePool", "ZEL_VLArraySystemISASPort"}));
}

// The key names of the first instance of an association class, in order.
struct KeyOrderCase {
  // Also serves as the test's name, so a class can have only one row in the table: googletest
  // wants the names within a suite to be unique.
  const char* className;
  Names keys;
};

class ControllerAssociationKeyTest : public ControllerAssociationsTest,
                                     public testing::WithParamInterface<KeyOrderCase> {};

TEST_P(ControllerAssociationKeyTest, KeysComeInTheClassOrder) {
  const cimom::Reply reply = enumerateNames(GetParam().className);
  // One controller gives each of these classes a single association, so the first path is the only
  // one.
  ASSERT_EQ(reply.paths().size(), 1u) << GetParam().className;
  const CMPIObjectPath* op = reply.paths()[0];
  cimom::CallScope scope;
  Names keys;
  // The keys are read by index through the CMPI function table, which gives the order the path
  // itself holds. The null arguments decline the status output.
  const unsigned count = op->ft->getKeyCount(op, nullptr);
  for (unsigned i = 0; i < count; ++i) {
    CMPIString* name = nullptr;
    op->ft->getKeyAt(op, i, &name, nullptr);
    keys.push_back(cimom::cmpiText(name));
  }
  EXPECT_EQ(keys, GetParam().keys);
}

// The order belongs to each class and can't be worked out from the roles. Dependent comes before
// Antecedent in most classes that have the two, yet ZEL_VLArraySystemSCSIProtocolEndpoint has them
// the other way round, and ZEL_VLPhysicalPackageArrayControllerPhysicalPackage puts PartComponent
// first.
INSTANTIATE_TEST_SUITE_P(
    Keys, ControllerAssociationKeyTest,
    testing::Values(
        KeyOrderCase{"ZEL_VLComputerSystemArraySystem", {"GroupComponent", "PartComponent"}},
        KeyOrderCase{"ZEL_VLPhysicalPackageArraySystem", {"Dependent", "Antecedent"}},
        KeyOrderCase{"ZEL_VLFirmwareArraySystem", {"Dependent", "Antecedent"}},
        KeyOrderCase{"ZEL_VLArraySystemFirmware", {"System", "InstalledSoftware"}},
        KeyOrderCase{"ZEL_VLArraySystemPortController", {"SameElement", "SystemElement"}},
        KeyOrderCase{"ZEL_VLPhysicalPackagePortController", {"Dependent", "Antecedent"}},
        KeyOrderCase{"ZEL_VLComputerSystemPortController", {"GroupComponent", "PartComponent"}},
        KeyOrderCase{"ZEL_VLProductPhysicalPackage", {"GroupComponent", "PartComponent"}},
        KeyOrderCase{"ZEL_VLPhysicalPackageArraySystemLocation", {"PhysicalLocation", "Element"}},
        KeyOrderCase{"ZEL_VLArraySystemArrayController", {"GroupComponent", "PartComponent"}},
        KeyOrderCase{"ZEL_VLArrayControllerPhysicalPackageArrayController",
                     {"Dependent", "Antecedent"}},
        KeyOrderCase{"ZEL_VLPhysicalPackageArrayControllerPhysicalPackage",
                     {"PartComponent", "GroupComponent"}},
        KeyOrderCase{"ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation",
                     {"PhysicalLocation", "Element"}},
        KeyOrderCase{"ZEL_VLArraySystemDAPort", {"GroupComponent", "PartComponent"}},
        KeyOrderCase{"ZEL_VLArraySystemSCSIProtocolEndpoint", {"Antecedent", "Dependent"}},
        KeyOrderCase{"ZEL_VLDAPortSCSIProtocolEndpoint", {"Dependent", "Antecedent"}},
        KeyOrderCase{"ZEL_VLArraySystemSCSIProtocolController",
                     {"GroupComponent", "PartComponent"}},
        KeyOrderCase{"ZEL_VLSCSIProtocolEndpointSCSIProtocolController",
                     {"AvailableSAP", "ManagedElement"}}),
    [](const testing::TestParamInfo<KeyOrderCase>& info) {
      return std::string(info.param.className);
    });

TEST_F(ControllerAssociationsTest, FirmwareArraySystemCarriesTheSoftwareStatus) {
  const cimom::Reply reply = enumerate("ZEL_VLFirmwareArraySystem");
  ASSERT_EQ(reply.instances().size(), 1u);
  const std::string text = mof(reply)[0];
  // The searched text runs on to the closing brace, so the two properties must stand next to each
  // other at the very end of the instance.
  EXPECT_NE(text.find("    ElementSoftwareStatus = {2, 6};\n    UpgradeCondition = 3;\n};"),
            std::string::npos)
      << text;
  const cimom::Reply other = enumerate("ZEL_VLArraySystemFirmware");
  ASSERT_EQ(other.instances().size(), 1u);
  // The association in the other direction joins the same two elements but must not carry the
  // upgrade condition.
  EXPECT_EQ(mof(other)[0].find("UpgradeCondition"), std::string::npos);
}

TEST_F(ControllerAssociationsTest, TwoControllersShareTheHostComputerSystem) {
  load(R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"}},
                                       {"data": {"serialNumber": "PSN2"}}]}})");
  om.reset();
  load(R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"}},
                                       {"data": {"serialNumber": "PSN2"}}]}})");
  // Naming the association class leaves out the port controllers, the collection and the base
  // server's own links, so the whole reply can be compared without storageOnly. The array systems
  // come in the order of the controllers in the loaded text.
  const cimom::Reply reply = om->associatorNames(path(kComputerSystem).get(),
                                                 {"ZEL_VLComputerSystemArraySystem", "", "", ""});
  EXPECT_EQ(paths(reply),
            (Names{kArraySystem,
                   "root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\","
                   "Name=\"PSN2\""}));
}

}  // namespace
}  // namespace storagetest
