// Key lists and the alerting-element paths made from them: each alerting
// element's path has the class, keys and key order its class publishes, an
// instance built from a list carries exactly the path's keys, and a list hands
// out single keys by name for instances that put other properties between
// their keys.
#include "ZEL/KeyList.h"
#include "core/base/ElementKeys.h"
#include "core/base/StorageIdentifiers.h"
#include "core/base/StorageNamespace.h"

#include "ZEL/ZELUtil.h"

#include <cimom/Broker.h>
#include <cimom/Text.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using NameValues = std::vector<std::pair<std::string, std::string>>;

// The test broker as the wrapper's broker, and "testhost" as the host name.
class KeyListTest : public testing::Test {
 protected:
  // The host name is part of every path text compared here, so it is fixed before any path is
  // made. The members are built before this body runs, so `_cimom` can already hand out its
  // broker.
  KeyListTest() {
    setenv("ZEL_HOSTNAME", "testhost", 1);
    ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker(_cimom.cmpi()));
  }
  // Members are destroyed after this body, so the wrapper's broker is replaced while `_cimom`
  // still exists. The broker and the environment variable outlive a single test and would
  // otherwise carry over into the next.
  ~KeyListTest() override {
    ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker());
    unsetenv("ZEL_HOSTNAME");
  }

  // Name and MOF value of the entries 0 to count - 1 that `at` reads.
  static NameValues entries(CMPICount count,
                            const std::function<CMPIData(CMPICount, CMPIString**)>& at) {
    // Entries keep the order in which they are read, so comparing two lists checks names, values
    // and order together.
    NameValues found;
    for (CMPICount i = 0; i < count; ++i) {
      CMPIString* name = nullptr;
      const CMPIData data = at(i, &name);
      // Values are in MOF form, which puts strings in quotes: n1 appears as "\"n1\"" in the
      // expectations.
      found.emplace_back(cimom::cmpiText(name), cimom::formatValue(data));
    }
    return found;
  }
  static NameValues keysOf(const CmpiCpp::CmpiObjectPath& path) {
    const CMPIObjectPath* op = path.get();
    return entries(op->ft->getKeyCount(op, nullptr), [op](CMPICount i, CMPIString** name) {
      return op->ft->getKeyAt(op, i, name, nullptr);
    });
  }
  static NameValues propertiesOf(const CmpiCpp::CmpiInstance& instance) {
    const CMPIInstance* inst = instance.get();
    return entries(inst->ft->getPropertyCount(inst, nullptr),
                   [inst](CMPICount i, CMPIString** name) {
                     return inst->ft->getPropertyAt(inst, i, name, nullptr);
                   });
  }
  // The new instance starts without properties: the keys of `path` are not copied into it. The
  // tests rely on this, since whatever they find must have come from addTo or addProperty.
  static CmpiCpp::CmpiInstance instanceOn(const CmpiCpp::CmpiObjectPath& path) {
    return CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZEL::ZELUtil::getBroker()), path);
  }

 private:
  // Members are made in this order and destroyed in reverse, so the scope opens after the broker
  // exists and closes before it goes.
  cimom::Broker _cimom;
  cimom::CallScope _scope;
};

// With a serial number that is not blank the controller's location is not consulted, and
// SystemName is simply "PSN1".
VeloraArrayControllerData controllerData() {
  VeloraArrayControllerData::Values values;
  values.serialNumber = "PSN1";
  return VeloraArrayControllerData(values);
}

// The model is padded and split so that the expected "MM1000" shows both kinds of blank removed.
// Box 2 and bay 5 reach the DeviceID only when the serial number is blank.
VeloraArrayPhysicalDisk disk(const std::string& serialNumber) {
  VeloraArrayPhysicalDisk::Values values;
  values.serialNumber = serialNumber;
  values.model = " MM 1000 ";
  values.enclosureBoxNumber = 2;
  values.bay = 5;
  return VeloraArrayPhysicalDisk(values);
}

// The blanks are there to show that a volume's DeviceID keeps them, unlike a disk's.
VeloraArrayLogicalDisk logicalDisk() {
  VeloraArrayLogicalDisk::Values values;
  values.serialNumber = " L 1 ";
  return VeloraArrayLogicalDisk(values, {}, {});
}

// Box 3 together with controller number 2 in the cases below gives "2-3".
VeloraArrayEnclosure enclosure() {
  VeloraArrayEnclosure::Values values;
  values.enclosureBoxNumber = 3;
  return VeloraArrayEnclosure(values);
}

// The path and keys are functions, not ready values, because the cases are created before any
// fixture has set the broker and the host name.
struct AlertPathCase {
  const char* name;
  std::function<CmpiCpp::CmpiObjectPath()> alertPath;
  std::function<ZEL::KeyList()> keys;
  const char* text;
};

// googletest calls this to show a case in its messages; without it the struct would be printed as
// raw bytes.
void PrintTo(const AlertPathCase& c, std::ostream* out) {
  *out << c.name;
}

class AlertPathTest : public KeyListTest, public testing::WithParamInterface<AlertPathCase> {};

// The text covers host, namespace, class, keys and key order in one comparison.
TEST_P(AlertPathTest, NamesTheElementWithItsClassKeys) {
  const CmpiCpp::CmpiObjectPath path = GetParam().alertPath();
  EXPECT_EQ(path.str(), GetParam().text);
  EXPECT_EQ(path.getNameSpace().str(), "root/nvt");
}

// The instance is checked against the path made from the same key list, and that path against the
// alert's. Together they tie the alert's path to the keys an instance carries.
TEST_P(AlertPathTest, AnInstanceOfTheKeysCarriesThePathsKeysInOrder) {
  const ZEL::KeyList keys = GetParam().keys();
  const CmpiCpp::CmpiObjectPath path = keys.path(ZEL::kStorageNamespace);
  const CmpiCpp::CmpiInstance instance = instanceOn(path);
  keys.addTo(instance);
  EXPECT_EQ(propertiesOf(instance), keysOf(path));
  EXPECT_EQ(path.str(), GetParam().alertPath().str());
}

// The two disk cases take the two branches of diskDeviceId, one with a serial number and one with
// a blank one. Adjacent raw strings join into a single path text. The case names become test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Elements, AlertPathTest,
    testing::Values(
        AlertPathCase{"ArrayController",
                      [] { return ZEL::makeArrayControllerPath(controllerData(), 1); },
                      [] { return ZEL::arrayControllerKeys(controllerData(), 1); },
                      R"(//testhost/root/nvt:ZEL_VLArrayController.)"
                      R"(CreationClassName="ZEL_VLArrayController",Name="PSN1")"},
        AlertPathCase{"DiskDrive",
                      [] { return ZEL::makeDiskDrivePath(controllerData(), 1, disk(" S1 Z2 ")); },
                      [] { return ZEL::diskDriveKeys(controllerData(), 1, disk(" S1 Z2 ")); },
                      R"(//testhost/root/nvt:ZEL_VLDiskDrive.)"
                      R"(SystemCreationClassName="ZEL_VLArraySystem",)"
                      R"(CreationClassName="ZEL_VLDiskDrive",SystemName="PSN1",)"
                      R"(DeviceID="MM1000-S1Z2")"},
        AlertPathCase{"DiskDriveWithBlankSerial",
                      [] { return ZEL::makeDiskDrivePath(controllerData(), 1, disk("  ")); },
                      [] { return ZEL::diskDriveKeys(controllerData(), 1, disk("  ")); },
                      R"(//testhost/root/nvt:ZEL_VLDiskDrive.)"
                      R"(SystemCreationClassName="ZEL_VLArraySystem",)"
                      R"(CreationClassName="ZEL_VLDiskDrive",SystemName="PSN1",DeviceID="1-2:5")"},
        AlertPathCase{
            "StorageVolume",
            [] { return ZEL::makeStorageVolumePath(controllerData(), 1, logicalDisk()); },
            [] { return ZEL::storageVolumeKeys(controllerData(), 1, logicalDisk()); },
            R"(//testhost/root/nvt:ZEL_VLStorageVolume.)"
            R"(SystemCreationClassName="ZEL_VLArraySystem",)"
            R"(CreationClassName="ZEL_VLStorageVolume",SystemName="PSN1",DeviceID=" L 1 ")"},
        AlertPathCase{"StorageEnclosure",
                      [] { return ZEL::makeStorageEnclosurePath(2, enclosure()); },
                      [] { return ZEL::storageEnclosureKeys(2, enclosure()); },
                      R"(//testhost/root/nvt:ZEL_VLStorageEnclosure.)"
                      R"(CreationClassName="ZEL_VLStorageEnclosure",Tag="2-3")"},
        AlertPathCase{"EnclosureProcessor",
                      [] { return ZEL::makeEnclosureProcessorPath(2, enclosure()); },
                      [] { return ZEL::enclosureProcessorKeys(2, enclosure()); },
                      R"(//testhost/root/nvt:ZEL_VLStorageEnclosureProcessor.)"
                      R"(CreationClassName="ZEL_VLStorageEnclosureProcessor",Name="2-3")"}),
    [](const testing::TestParamInfo<AlertPathCase>& info) { return std::string(info.param.name); });

// The list holds CreationClassName, Name, DeviceID in that order, but the instance must follow the
// order of the calls and of the names within a call, with ElementName staying between the keys.
TEST_F(KeyListTest, NamedKeysGoToTheInstanceInTheOrderNamed) {
  const ZEL::KeyList keys =
      ZEL::KeyList("TST_Device").addCreationClassName().add("Name", "n1").add("DeviceID", "d1");
  const CmpiCpp::CmpiInstance instance = instanceOn(keys.path("root/test"));
  keys.addTo(instance, {"DeviceID"});
  instance.addProperty("ElementName", "between");
  keys.addTo(instance, {"Name", "CreationClassName"});
  EXPECT_EQ(propertiesOf(instance), (NameValues{{"DeviceID", "\"d1\""},
                                                {"ElementName", "\"between\""},
                                                {"Name", "\"n1\""},
                                                {"CreationClassName", "\"TST_Device\""}}));
}

// "Name" is a real key and stands before the unknown "Tag", so an empty instance afterwards proves
// that the names are checked before the first one is added.
TEST_F(KeyListTest, ANameThatIsNoKeyIsRefusedAndAddsNothing) {
  const ZEL::KeyList keys = ZEL::KeyList("TST_Device").add("Name", "n1");
  const CmpiCpp::CmpiInstance instance = instanceOn(keys.path("root/test"));
  try {
    keys.addTo(instance, {"Name", "Tag"});
    // Reached only when addTo returns without throwing.
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_EQ(std::string(error.what()), "no key Tag in TST_Device");
  }
  EXPECT_EQ(propertiesOf(instance), NameValues());
}

// A reference key appears in the path text as the whole path of its target, with the inner quotes
// escaped.
TEST_F(KeyListTest, ReferenceKeysAreReferencesInPathAndInstance) {
  const CmpiCpp::CmpiObjectPath end = ZEL::KeyList("TST_End").add("Name", "e1").path("root/test");
  const ZEL::KeyList keys = ZEL::KeyList("TST_Link").add("Antecedent", end).add("Dependent", end);
  const CmpiCpp::CmpiObjectPath path = keys.path("root/test");
  EXPECT_EQ(
      path.str(),
      R"(//testhost/root/test:TST_Link.Antecedent="//testhost/root/test:TST_End.Name=\"e1\"",)"
      R"(Dependent="//testhost/root/test:TST_End.Name=\"e1\"")");
  const CmpiCpp::CmpiInstance instance = instanceOn(path);
  keys.addTo(instance);
  const CMPIInstance* inst = instance.get();
  for (const char* name : {"Antecedent", "Dependent"}) {
    // The type is checked separately because a quoted path text alone does not tell a reference
    // from a string.
    EXPECT_EQ(inst->ft->getProperty(inst, name, nullptr).type, CMPI_ref) << name;
  }
}

}  // namespace
