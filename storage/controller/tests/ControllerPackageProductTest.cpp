// ZEL_VLPhysicalPackage, ZEL_VLArrayControllerPhysicalPackage and ZEL_VLProduct
// through the storage library: their keys, every property in order with its
// CIM type, and what each value the controller data cannot deliver does to
// the path and the instance.
#include "StorageFixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace storagetest {
namespace {

// A controller in PCI slot 3 whose identity values all differ.
const char* const kHealthy =
    R"("serialNumber": "PSN1", "physloc": [5, 0, 3, 0, 0, 0, 0, 0], )"
    R"("manufacturer": "MakerCo", "model": "Velora 4140e", "firmwareVersion": "4.11")";

// A description with one controller per entry; each entry is the inside of
// its "data" object.
std::string description(const std::vector<std::string>& controllers) {
  // The opening text ends in '[', so the test on the last character below adds no comma before the
  // first controller.
  std::string text = R"({"storage": {"controllers": [)";
  for (const std::string& data : controllers) {
    if (text.back() == '}') text += ", ";
    text += R"({"data": {)" + data + "}}";
  }
  return text + "]}}";
}

// Appends further members after the healthy ones. A member given again, such as "serialNumber",
// then stands twice in the object, and the tests count on the later one taking effect.
std::string healthyWith(const std::string& more) {
  return std::string(kHealthy) + ", " + more;
}

// `lines` without the lines of the named properties.
std::vector<std::string> without(std::vector<std::string> lines,
                                 const std::vector<std::string>& properties) {
  // Removes one line per property. The vector is taken by value, so the caller's lines stay as
  // they were.
  for (const std::string& property : properties) {
    const auto named = [&](const std::string& line) {
      // A line reads "type Name = value", so the name starts after the first space. Comparing from
      // there with " = " included (the 3 extra characters) matches whole names: "Name" does not
      // hit "string ElementName = ...".
      const std::string::size_type start = line.find(' ') + 1;
      return line.compare(start, property.size() + 3, property + " = ") == 0;
    };
    const auto found = std::find_if(lines.begin(), lines.end(), named);
    if (found == lines.end()) {
      // A name that is not there fails the test, so a misspelled property cannot quietly weaken
      // the expectation.
      ADD_FAILURE() << "no property " << property;
    } else {
      lines.erase(found);
    }
  }
  return lines;
}

// `lines` with the line of `property` replaced by `line`.
std::vector<std::string> with(std::vector<std::string> lines, const std::string& property,
                              const std::string& line) {
  for (std::string& each : lines) {
    // The leading space keeps "Name" from matching inside "ElementName" or "CreationClassName".
    // The search covers the whole line and the first hit is replaced.
    if (each.find(" " + property + " = ") != std::string::npos) {
      each = line;
      return lines;
    }
  }
  // As in without(), a missing property is reported; the lines come back unchanged so that the
  // caller can go on.
  ADD_FAILURE() << "no property " << property;
  return lines;
}

class StorageElementTest : public StorageFixture {};

// --- the two physical packages -------------------------------------------

const char* const kPackage = "ZEL_VLPhysicalPackage";
const char* const kControllerPackage = "ZEL_VLArrayControllerPhysicalPackage";

// CreationClassName repeats the class in front of the keys, so the two packages of one controller
// have different paths even with the same Tag.
std::string packagePath(const std::string& className, const std::string& tag) {
  return "root/nvt:" + className + ".CreationClassName=\"" + className + "\",Tag=\"" + tag + "\"";
}

// The lines of a healthy controller's package in the order of `className`.
std::vector<std::string> healthyPackageLines(const std::string& className) {
  // Tag and, further down, SerialNumber and Name all carry the serial number of kHealthy. Tests
  // that change the serial must therefore adjust three lines.
  const std::vector<std::string> keys = {"string CreationClassName = \"" + className + "\"",
                                         R"(string Tag = "PSN1")"};
  const std::string elementName = R"(string ElementName = "Velora Array in Slot 3")";
  const std::vector<std::string> serial = {R"(string SerialNumber = "PSN1")",
                                           R"(string Name = "PSN1")"};
  // Version stays "N/A" although kHealthy has firmware version 4.11; the firmware version shows up
  // in ZEL_VLProduct instead.
  const std::vector<std::string> rest = {
      R"(string Manufacturer = "MakerCo")",
      R"(string Model = "Velora 4140e")",
      R"(string PartNumber = "N/A")",
      R"(string Version = "N/A")",
      R"(string Description = "Host Based RAID Controller")",
      "uint16 RemovalConditions = 2",
  };
  std::vector<std::string> lines = keys;
  // The classes hold the same properties in a different order: the controller package has
  // SerialNumber and Name before ElementName, the other has them after it.
  if (className == kControllerPackage) {
    lines.insert(lines.end(), serial.begin(), serial.end());
    lines.push_back(elementName);
  } else {
    lines.push_back(elementName);
    lines.insert(lines.end(), serial.begin(), serial.end());
  }
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

class VLPhysicalPackageTest : public StorageElementTest,
                              public testing::WithParamInterface<const char*> {
 protected:
  // Turns the parameter into a std::string, so that comparing it compares characters, not
  // pointers.
  std::string className() const { return GetParam(); }
};

TEST_P(VLPhysicalPackageTest, HealthyControllerHasEveryPropertyInOrder) {
  load(description({kHealthy}));
  EXPECT_EQ(onlyInstance(className()), healthyPackageLines(className()));
}

// The path is put together by the test, listed by the enumeration and then used to fetch, so all
// three must agree on the keys.
TEST_P(VLPhysicalPackageTest, PathNamesTheControllerAndLeadsBackToTheInstance) {
  load(description({kHealthy}));
  const std::string path = packagePath(className(), "PSN1");
  EXPECT_EQ(sortedNames(className()), std::vector<std::string>{path});
  EXPECT_EQ(got(path), healthyPackageLines(className()));
}

// The marker counts wherever it stands in the serial, as "ABCNoSerialNum42" shows. It removes
// SerialNumber, but Tag and Name keep the text; the Tag does not fall back to the location.
TEST_P(VLPhysicalPackageTest, NoSerialNumIsNoSerialNumberButStillTheName) {
  for (const char* serial : {"NoSerialNum", "ABCNoSerialNum42"}) {
    SCOPED_TRACE(serial);
    load(description({healthyWith(R"("serialNumber": ")" + std::string(serial) + "\"")}));
    std::vector<std::string> expected = without(healthyPackageLines(className()), {"SerialNumber"});
    expected = with(expected, "Tag", "string Tag = \"" + std::string(serial) + "\"");
    expected = with(expected, "Name", "string Name = \"" + std::string(serial) + "\"");
    EXPECT_EQ(onlyInstance(className()), expected);
    // Lets go of this round's object manager before the next description is loaded.
    om.reset();
  }
}

// "NoSerial-7" shares the marker's beginning but not its end, so it is an ordinary serial and
// appears in Tag, SerialNumber and Name.
TEST_P(VLPhysicalPackageTest, OnlyTheWholeMarkerHidesTheSerialNumber) {
  load(description({healthyWith(R"("serialNumber": "NoSerial-7")")}));
  EXPECT_EQ(onlyInstance(className()),
            with(with(with(healthyPackageLines(className()), "Tag", R"(string Tag = "NoSerial-7")"),
                      "SerialNumber", R"(string SerialNumber = "NoSerial-7")"),
                 "Name", R"(string Name = "NoSerial-7")"));
}

// With no serial to use, the Tag is built from the location: PCISLOT, the eight bytes in hex, then
// controller number 1. Name goes missing here, unlike with an empty serial, which was read and is
// kept.
TEST_P(VLPhysicalPackageTest, UnreadableSerialNumberLeavesOutSerialNumberAndName) {
  load(description({healthyWith(R"("fail": ["getControllerSerialNumber"])")}));
  const std::string tag = "PCISLOT-0500030000000000-1";
  std::vector<std::string> expected =
      without(healthyPackageLines(className()), {"SerialNumber", "Name"});
  expected = with(expected, "Tag", "string Tag = \"" + tag + "\"");
  EXPECT_EQ(onlyInstance(className()), expected);
  EXPECT_EQ(sortedNames(className()), std::vector<std::string>{packagePath(className(), tag)});
}

// An empty or blank serial counts as none: the Tag falls back and SerialNumber
// is left out, as for "NoSerialNum"; Name keeps the serial as read.
TEST_P(VLPhysicalPackageTest, EmptyOrBlankSerialNumberIsLeftOutAndTagFallsBack) {
  // The loop variable is a std::string, so the literals are converted and can be joined with +
  // below.
  for (const std::string serial : {"", "   "}) {
    SCOPED_TRACE("'" + serial + "'");
    om.reset();
    load(description({healthyWith("\"serialNumber\": \"" + serial + "\"")}));
    std::vector<std::string> expected = healthyPackageLines(className());
    expected = with(expected, "Tag", R"(string Tag = "PCISLOT-0500030000000000-1")");
    expected = with(expected, "Name", "string Name = \"" + serial + "\"");
    EXPECT_EQ(onlyInstance(className()), without(expected, {"SerialNumber"}));
  }
}

// Neither value is a key of the package, so the property can simply be left out. ZEL_VLProduct has
// the model as a key and gives "UNKNOWN" instead.
TEST_P(VLPhysicalPackageTest, UnreadableManufacturerOrModelLeavesOutThatPropertyAlone) {
  load(description({healthyWith(R"("fail": ["getManufacturer"])")}));
  EXPECT_EQ(onlyInstance(className()), without(healthyPackageLines(className()), {"Manufacturer"}));
  om.reset();
  load(description({healthyWith(R"("fail": ["getModel"])")}));
  EXPECT_EQ(onlyInstance(className()), without(healthyPackageLines(className()), {"Model"}));
}

// Shares its name with a struct in ControllerLocationTest.cpp; the unnamed namespaces keep the two
// types apart.
struct LocationCase {
  const char* name;
  const char* physloc;  // the inside of the data object that sets the location
  // Expected ElementName for both packages and for the product, so a new case is checked in all
  // three classes.
  const char* elementName;
};

// The short form of the controller location text: type 0 is not "External".
const LocationCase kLocationCases[] = {
    {"PciSlot", R"("physloc": [5, 0, 3, 0, 0, 0, 0, 0])", "Velora Array in Slot 3"},
    {"TypeZero", R"("physloc": [0, 1, 0, 0, 0, 0, 0, 0])", "Velora Array Enclosure"},
    {"NoLocation", R"("physloc": "null")", "Velora Array Enclosure"},
    {"OnTheBoard", R"("physloc": [1, 0, 0, 0, 0, 0, 0, 0])", "Velora Array Embedded Controller"},
    {"Unreadable", R"("physloc": [5, 0, 3, 0, 0, 0, 0, 0], "fail": ["getPhysloc"])",
     "Velora Array Unknown Enclosure"},
};

TEST_P(VLPhysicalPackageTest, ElementNameIsTheShortLocationText) {
  for (const LocationCase& location : kLocationCases) {
    SCOPED_TRACE(location.name);
    // This description leaves out manufacturer and model, which is why the test looks for the
    // ElementName line and does not compare the whole instance.
    load(description({R"("serialNumber": "PSN1", )" + std::string(location.physloc)}));
    const std::vector<std::string> lines = onlyInstance(className());
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "string ElementName = \"" + std::string(location.elementName) + "\""),
              lines.end());
    om.reset();
  }
}

// Neither serial can be read, so the Tags must differ through location and controller number, or
// two packages would share one path.
TEST_P(VLPhysicalPackageTest, EachControllerHasItsOwnPackage) {
  const std::string noSerial = R"("fail": ["getControllerSerialNumber"])";
  load(description({noSerial, noSerial}));
  // The default location of controller n is PCI slot n.
  EXPECT_EQ(sortedNames(className()),
            (std::vector<std::string>{packagePath(className(), "PCISLOT-0500010000000000-1"),
                                      packagePath(className(), "PCISLOT-0500020000000000-2")}));
}

INSTANTIATE_TEST_SUITE_P(Packages, VLPhysicalPackageTest,
                         testing::Values(kPackage, kControllerPackage),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // Drops the four characters "ZEL_" from the class name, giving test
                           // names that end in VLPhysicalPackage or
                           // VLArrayControllerPhysicalPackage.
                           return std::string(info.param).substr(4);
                         });

class VLPhysicalPackagePairTest : public StorageElementTest {};

// Uses both classes in one test, so it is not run once per class like the tests above.
TEST_F(VLPhysicalPackagePairTest, BothPackagesOfAControllerShareTheTag) {
  load(description({kHealthy}));
  EXPECT_EQ(sortedNames(kPackage), std::vector<std::string>{packagePath(kPackage, "PSN1")});
  EXPECT_EQ(sortedNames(kControllerPackage),
            std::vector<std::string>{packagePath(kControllerPackage, "PSN1")});
  // Each path leads only to its own class's instance.
  EXPECT_EQ(got(packagePath(kPackage, "PSN1"))[0],
            R"(string CreationClassName = "ZEL_VLPhysicalPackage")");
  EXPECT_EQ(got(packagePath(kControllerPackage, "PSN1"))[0],
            R"(string CreationClassName = "ZEL_VLArrayControllerPhysicalPackage")");
}

// Enumerates one class but expects the constructor and destructor lines of both, so the log must
// show both kinds of object being made and destroyed.
TEST_F(VLPhysicalPackagePairTest, LogSourceEndsWithTheClassName) {
  load(description({kHealthy}));
  ASSERT_TRUE(enumerate(kPackage).ok());
  // Has to come before the log is read: the "dxtor()" lines are written when the objects go away.
  om.reset();
  const std::string log = logText();
  for (const char* className : {kPackage, kControllerPackage}) {
    EXPECT_NE(log.find("ZELVeloraArray:" + std::string(className) + ": cxtor()"), std::string::npos)
        << className;
    EXPECT_NE(log.find("ZELVeloraArray:" + std::string(className) + ": dxtor()"), std::string::npos)
        << className;
  }
}

// --- the product -----------------------------------------------------------

std::string productPath(const std::string& number, const std::string& name,
                        const std::string& version) {
  // Vendor is fixed, so a path varies by controller number, model and firmware version.
  return "root/nvt:ZEL_VLProduct.IdentifyingNumber=\"" + number + "\",Name=\"" + name +
         "\",Vendor=\"KX\",Version=\"" + version + "\"";
}

// Lists the five properties in their expected order. Apart from ElementName they are the path's
// keys, so productPath() and this function must be given the same number, name and version.
std::vector<std::string> productLines(const std::string& elementName, const std::string& number,
                                      const std::string& name, const std::string& version) {
  return {"string ElementName = \"" + elementName + "\"",
          "string IdentifyingNumber = \"" + number + "\"", "string Name = \"" + name + "\"",
          R"(string Vendor = "KX")", "string Version = \"" + version + "\""};
}

class VLProductTest : public StorageElementTest {};

// The model becomes Name and the firmware version becomes Version. The manufacturer "MakerCo" does
// not appear.
TEST_F(VLProductTest, HealthyControllerHasEveryPropertyInOrder) {
  load(description({kHealthy}));
  const std::vector<std::string> expected =
      productLines("Velora Array in Slot 3", "ZEL_VLProduct-1", "Velora 4140e", "4.11");
  EXPECT_EQ(onlyInstance("ZEL_VLProduct"), expected);
  const std::string path = productPath("ZEL_VLProduct-1", "Velora 4140e", "4.11");
  EXPECT_EQ(sortedNames("ZEL_VLProduct"), std::vector<std::string>{path});
  EXPECT_EQ(got(path), expected);
}

// The second controller sets no location, so it gets the default, slot 2, which explains "Slot 2"
// in its ElementName.
TEST_F(VLProductTest, IdentifyingNumberCarriesTheControllerNumber) {
  load(description({kHealthy, R"("serialNumber": "PSN2", "model": "Velora 2120i", )"
                              R"("firmwareVersion": "3.53")"}));
  EXPECT_EQ(sortedNames("ZEL_VLProduct"),
            (std::vector<std::string>{productPath("ZEL_VLProduct-1", "Velora 4140e", "4.11"),
                                      productPath("ZEL_VLProduct-2", "Velora 2120i", "3.53")}));
  EXPECT_EQ(instancesOf("ZEL_VLProduct")[1],
            productLines("Velora Array in Slot 2", "ZEL_VLProduct-2", "Velora 2120i", "3.53"));
}

// Name is a key, so an unreadable model is replaced by "UNKNOWN" and not left out. Path and
// instance must use the same word, or fetching by the listed path would find nothing.
TEST_F(VLProductTest, UnreadableModelIsUnknownInPathAndInstance) {
  load(description({healthyWith(R"("fail": ["getModel"])")}));
  const std::string path = productPath("ZEL_VLProduct-1", "UNKNOWN", "4.11");
  const std::vector<std::string> expected =
      productLines("Velora Array in Slot 3", "ZEL_VLProduct-1", "UNKNOWN", "4.11");
  EXPECT_EQ(sortedNames("ZEL_VLProduct"), std::vector<std::string>{path});
  EXPECT_EQ(onlyInstance("ZEL_VLProduct"), expected);
  EXPECT_EQ(got(path), expected);
}

// The same rule for the other key that is read from the controller: Version becomes "UNKNOWN"
// while Name keeps the model.
TEST_F(VLProductTest, UnreadableFirmwareVersionIsUnknownInPathAndInstance) {
  load(description({healthyWith(R"("fail": ["getFWVersion"])")}));
  const std::string path = productPath("ZEL_VLProduct-1", "Velora 4140e", "UNKNOWN");
  const std::vector<std::string> expected =
      productLines("Velora Array in Slot 3", "ZEL_VLProduct-1", "Velora 4140e", "UNKNOWN");
  EXPECT_EQ(sortedNames("ZEL_VLProduct"), std::vector<std::string>{path});
  EXPECT_EQ(got(path), expected);
}

// Making the manufacturer unreadable changes nothing, which shows that Vendor does not come from
// it.
TEST_F(VLProductTest, VendorIsKXWhateverTheManufacturer) {
  load(description({healthyWith(R"("fail": ["getManufacturer"])")}));
  EXPECT_EQ(onlyInstance("ZEL_VLProduct"),
            productLines("Velora Array in Slot 3", "ZEL_VLProduct-1", "Velora 4140e", "4.11"));
}

// Goes through the locations used for the packages. Model and firmware version are set here, so
// the whole instance can be compared, not just one line.
TEST_F(VLProductTest, ElementNameIsTheShortLocationText) {
  for (const LocationCase& location : kLocationCases) {
    SCOPED_TRACE(location.name);
    load(description(
        {R"("model": "M", "firmwareVersion": "1.0", )" + std::string(location.physloc)}));
    EXPECT_EQ(onlyInstance("ZEL_VLProduct"),
              productLines(location.elementName, "ZEL_VLProduct-1", "M", "1.0"));
    om.reset();
  }
}

// Unlike the packages, whose Tag falls back when the serial cannot be read, the product keeps its
// usual path.
TEST_F(VLProductTest, ProductDoesNotDependOnTheSerialNumber) {
  load(description({healthyWith(R"("fail": ["getControllerSerialNumber"])")}));
  EXPECT_EQ(sortedNames("ZEL_VLProduct"),
            std::vector<std::string>{productPath("ZEL_VLProduct-1", "Velora 4140e", "4.11")});
}

// Each path differs from the existing product in a single key, first the version and then the
// number, so a lookup that ignored either key would fail.
TEST_F(VLProductTest, AnAbsentProductIsNotFound) {
  load(description({kHealthy}));
  EXPECT_EQ(get(productPath("ZEL_VLProduct-1", "Velora 4140e", "9.99")).rc, CMPI_RC_ERR_NOT_FOUND);
  EXPECT_EQ(get(productPath("ZEL_VLProduct-2", "Velora 4140e", "4.11")).rc, CMPI_RC_ERR_NOT_FOUND);
}

}  // namespace
}  // namespace storagetest
