// ZEL_VLArraySystemLocation and ZEL_VLArrayControllerLocation through the
// storage library: their keys, every property in order with its CIM type, and
// what each kind of controller location, an unreadable one included, gives.
#include "StorageFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace storagetest {
namespace {

// Builds the JSON description the fixture loads, with one controller per entry; an entry is the
// inside of that controller's "data" object. Position in the vector matters, because the first
// entry is expected as controller 1, the second as controller 2.
std::string controllers(const std::vector<std::string>& dataObjects) {
  std::string text = R"({"storage": {"controllers": [)";
  for (const std::string& data : dataObjects) {
    // The text ends in '[' before the first entry and in '}' after each one added, so the last
    // character tells whether a comma is due.
    if (text.back() == '}') text += ", ";
    text += R"({"data": {)" + data + "}}";
  }
  return text + "]}}";
}

// Byte 0 is the location type (5 gives PCISLOT) and byte 2 the slot. The eight bytes become the
// hex digits of Name, here 0500030000000000, followed by "-" and the controller number.
const char* const kSlot3 = R"("serialNumber": "PSN1", "physloc": [5, 0, 3, 0, 0, 0, 0, 0])";

class ControllerLocationTest : public StorageFixture {
 protected:
  // The lines of every instance of `className`, by enumeration.
  std::vector<std::vector<std::string>> instances(const std::string& className) {
    // The check is EXPECT because googletest's ASSERT macros need a function returning void. After
    // a failed call the helper still returns what it got, and the caller's comparison runs too.
    const cimom::Reply reply = enumerate(className);
    EXPECT_TRUE(reply.ok()) << reply.message;
    std::vector<std::vector<std::string>> all;
    for (const CMPIInstance* instance : reply.instances()) all.push_back(typedLines(instance));
    return all;
  }
};

// Comparing the nested vectors whole pins the number of instances, the property order, the CIM
// types and the values at once. An added or moved property therefore fails here.
TEST_F(ControllerLocationTest, ArraySystemLocationInASlot) {
  load(controllers({kSlot3}));
  EXPECT_EQ(instances("ZEL_VLArraySystemLocation"),
            (std::vector<std::vector<std::string>>{{
                R"(string Name = "PCISLOT-0500030000000000-1")",
                R"(string PhysicalPosition = "3")",
                R"(string Caption = "Velora Array in Slot 3")",
                R"(string Description = "Velora Array in Slot 3")",
                R"(string ElementName = "Velora Array in Slot 3")",
                R"(string ElementLocationTag = "Slot 3")",
                "uint16 ElementLocationTagDesc = 23",
                "uint16[] LocationInfoDesc = {3, 23}",
                R"(string[] LocationInformation = {"3", "Slot 3"})",
            }}));
}

// Differs from the system location in two ways: PhysicalPosition holds "Slot 3" instead of the
// bare "3", and LocationInformation comes before LocationInfoDesc.
TEST_F(ControllerLocationTest, ArrayControllerLocationInASlot) {
  load(controllers({kSlot3}));
  EXPECT_EQ(instances("ZEL_VLArrayControllerLocation"),
            (std::vector<std::vector<std::string>>{{
                R"(string Name = "PCISLOT-0500030000000000-1")",
                R"(string PhysicalPosition = "Slot 3")",
                R"(string Caption = "Velora Array in Slot 3")",
                R"(string Description = "Velora Array in Slot 3")",
                R"(string ElementName = "Velora Array in Slot 3")",
                R"(string ElementLocationTag = "Slot 3")",
                "uint16 ElementLocationTagDesc = 23",
                R"(string[] LocationInformation = {"3", "Slot 3"})",
                "uint16[] LocationInfoDesc = {3, 23}",
            }}));
}

TEST_F(ControllerLocationTest, PathsNameTheLocationAndLeadBackToTheInstances) {
  load(controllers({kSlot3}));
  // Runs parallel to `classes` below, so index i must mean the same class in both. The paths
  // differ in PhysicalPosition as well as in the class name.
  const std::vector<std::string> expected[] = {
      {R"(root/nvt:ZEL_VLArraySystemLocation.Name="PCISLOT-0500030000000000-1",PhysicalPosition="3")"},
      {R"(root/nvt:ZEL_VLArrayControllerLocation.Name="PCISLOT-0500030000000000-1",PhysicalPosition="Slot 3")"},
  };
  const char* const classes[] = {"ZEL_VLArraySystemLocation", "ZEL_VLArrayControllerLocation"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(classes[i]);
    EXPECT_EQ(paths(enumerateNames(classes[i])), expected[i]);
    // Fetches by the expected text, not by a path taken from the reply, so the written form has to
    // resolve by itself.
    const cimom::Reply reply = get(expected[i][0]);
    ASSERT_TRUE(reply.ok()) << reply.message;
    EXPECT_EQ(reply.instances().size(), 1u);
  }
}

// What one controller location gives in both classes: the lines after Name,
// PhysicalPosition and the three location texts are checked as listed.
struct LocationCase {
  // Becomes the last part of the test name, so it must be unique among the cases and made of
  // characters googletest accepts.
  const char* name;
  const char* data;
  // Expected Name in both classes: a prefix for the kind of location, the eight bytes in hex and
  // the controller number.
  const char* locationId;
  // ZEL_VLArraySystemLocation
  const char* systemPosition;
  // Expected in Caption, Description and ElementName alike.
  const char* systemCaption;
  const char* tag;
  // Held per case for the system class alone: 3 for NoLocation and Unreadable, 23 for the others.
  // The controller class is expected to give 23 throughout.
  int systemTagDesc;
  // Written as the whole array with its braces, since it is appended without added quotes.
  const char* systemInformation;
  // ZEL_VLArrayControllerLocation
  const char* controllerPosition;
  // Differs from systemCaption in the Unreadable case and equals it in the other five.
  const char* controllerCaption;
  const char* controllerInformation;
};

class ControllerLocationCaseTest : public ControllerLocationTest,
                                   public testing::WithParamInterface<LocationCase> {};

// One controller is loaded per case, so outside a slot the position "1" is its controller number,
// while LocationInformation starts with "0".
TEST_P(ControllerLocationCaseTest, ArraySystemLocation) {
  const LocationCase& c = GetParam();
  load(controllers({c.data}));
  const std::string caption = c.systemCaption;
  EXPECT_EQ(instances("ZEL_VLArraySystemLocation"),
            (std::vector<std::vector<std::string>>{{
                "string Name = \"" + std::string(c.locationId) + "\"",
                "string PhysicalPosition = \"" + std::string(c.systemPosition) + "\"",
                "string Caption = \"" + caption + "\"",
                "string Description = \"" + caption + "\"",
                "string ElementName = \"" + caption + "\"",
                "string ElementLocationTag = \"" + std::string(c.tag) + "\"",
                "uint16 ElementLocationTagDesc = " + std::to_string(c.systemTagDesc),
                "uint16[] LocationInfoDesc = {3, 23}",
                "string[] LocationInformation = " + std::string(c.systemInformation),
            }}));
}

// Takes the same cases as the test above, so each location is checked in both classes and a new
// LocationCase must fill in both halves.
TEST_P(ControllerLocationCaseTest, ArrayControllerLocation) {
  const LocationCase& c = GetParam();
  load(controllers({c.data}));
  const std::string caption = c.controllerCaption;
  EXPECT_EQ(instances("ZEL_VLArrayControllerLocation"),
            (std::vector<std::vector<std::string>>{{
                "string Name = \"" + std::string(c.locationId) + "\"",
                "string PhysicalPosition = \"" + std::string(c.controllerPosition) + "\"",
                "string Caption = \"" + caption + "\"",
                "string Description = \"" + caption + "\"",
                "string ElementName = \"" + caption + "\"",
                "string ElementLocationTag = \"" + std::string(c.tag) + "\"",
                "uint16 ElementLocationTagDesc = 23",
                "string[] LocationInformation = " + std::string(c.controllerInformation),
                "uint16[] LocationInfoDesc = {3, 23}",
            }}));
}

// Slot 200 does not fit a signed byte: it must appear as c8 in Name and as 200 in the texts, not
// as -56. Types 1 and 7 both give the EMBEDDED prefix, but the controller class names type 7 by
// its number. The bytes [0, 1, ...] read as an enclosure in the texts yet keep the EMBEDDED
// prefix, because EXTERNAL is expected just for the null location.
INSTANTIATE_TEST_SUITE_P(
    Locations, ControllerLocationCaseTest,
    testing::Values(
        LocationCase{"SlotAboveSignedByte", R"("physloc": [5, 0, 200, 0, 0, 0, 0, 0])",
                     "PCISLOT-0500c80000000000-1", "200", "Velora Array in Slot 200", "Slot 200",
                     23, R"({"200", "Slot 200"})", "Slot 200", "Velora Array in Slot 200",
                     R"({"200", "Slot 200"})"},
        LocationCase{"Embedded", R"("physloc": [1, 0, 0, 0, 0, 0, 0, 0])",
                     "EMBEDDED-0100000000000000-1", "1", "Velora Array Embedded Controller",
                     "Embedded Controller", 23, R"({"0", "Embedded Controller"})", "Embedded",
                     "Velora Array Embedded Controller", R"({"0", "Embedded"})"},
        LocationCase{"OtherType", R"("physloc": [7, 0, 4, 0, 0, 0, 0, 0])",
                     "EMBEDDED-0700040000000000-1", "1", "Velora Array Embedded Controller",
                     "Embedded Controller", 23, R"({"0", "Embedded Controller"})",
                     "Location Type 7", "Velora Array Embedded Controller",
                     R"({"0", "Location Type 7"})"},
        LocationCase{"NoLocation", R"("physloc": "null")", "EXTERNAL-0000000000000000-1", "1",
                     "Velora Array External Enclosure", "Enclosure", 3, R"({"0", "Enclosure"})",
                     "External", "Velora Array External Enclosure", R"({"0", "External"})"},
        LocationCase{"ExternalButNotTheNoLocationValue", R"("physloc": [0, 1, 0, 0, 0, 0, 0, 0])",
                     "EMBEDDED-0001000000000000-1", "1", "Velora Array External Enclosure",
                     "Enclosure", 23, R"({"0", "Enclosure"})", "External",
                     "Velora Array External Enclosure", R"({"0", "External"})"},
        LocationCase{"Unreadable", R"("fail": ["getPhysloc"])", "UNKNOWN-0000000000000000-1", "1",
                     "Velora Array Unknown Enclosure", "Enclosure", 3, R"({"0", "Enclosure"})",
                     "External", "Velora Array in Slot UnknownEnclosure", R"({"0", "External"})"}),
    [](const testing::TestParamInfo<LocationCase>& info) { return std::string(info.param.name); });

// With a second controller the number can be told apart from a constant 1: the embedded one gets
// position "2", the one in the slot keeps "3".
TEST_F(ControllerLocationTest, ArraySystemPositionOutsideASlotIsTheControllerNumber) {
  load(controllers({kSlot3, R"("physloc": [1, 0, 0, 0, 0, 0, 0, 0])"}));
  std::vector<std::string> names = paths(enumerateNames("ZEL_VLArraySystemLocation"));
  // Sorting frees the test from the enumeration order and puts EMBEDDED, controller 2, ahead of
  // PCISLOT.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(
      names,
      (std::vector<std::string>{
          R"(root/nvt:ZEL_VLArraySystemLocation.Name="EMBEDDED-0100000000000000-2",PhysicalPosition="2")",
          R"(root/nvt:ZEL_VLArraySystemLocation.Name="PCISLOT-0500030000000000-1",PhysicalPosition="3")"}));
}

class ControllerLocationLogTest : public ControllerLocationTest,
                                  public testing::WithParamInterface<bool> {};

// The parameter says whether the location can be read. The message must be absent when it can and
// present when it cannot, so comparing "not found" with `readable` covers both directions.
TEST_P(ControllerLocationLogTest, UnreadableLocationIsLoggedByTheControllerLocation) {
  const bool readable = GetParam();
  load(controllers({readable ? kSlot3 : R"("fail": ["getPhysloc"])"}));
  // An unreadable location must not make the request fail; it shows in the log and in the values
  // instead.
  ASSERT_TRUE(enumerateNames("ZEL_VLArrayControllerLocation").ok());
  EXPECT_EQ(logText().find("MRA function call 'getPhysloc' returned as unknown location") ==
                std::string::npos,
            readable);
}

INSTANTIATE_TEST_SUITE_P(Readable, ControllerLocationLogTest, testing::Bool());

}  // namespace
}  // namespace storagetest
