/*
 * Checks the firmware image walk against descriptions written as JSON. A test sets a description,
 * opens a data source through the factory and reads records from it; the description must be in
 * place first, since both the factory and getFirstData read it. One full image and its table of
 * expected values serve the getter tests.
 */
#include "HardwareTest.h"
#include "SFWMRA.h"
#include "SFWMRADataObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using Record = SFWMRADataObject;
using Case = hwtest::GetterCase<Record>;
using hwtest::getterCase;

// The release date is given as hexadecimal text; 0x4B3D3B00 is 1262304000, the number imageCases
// expects.
const char kImage[] = R"({"caption": "ROM", "elementName": "System ROM A", "version": "2.10",
                          "identityInfo": "SIM:ROM", "releaseDate": "0x4B3D3B00",
                          "active": false})";

// Expected values are spelled as JSON, so texts carry their own quotes. The last argument differs
// from the expected value (true against false for the active flag), which lets a getter that left
// its out value alone be told from one that filled it.
std::vector<Case> imageCases() {
  const std::string u = "untouched";
  return {
      getterCase<Record, std::string>("getSFWCaption", &Record::getSFWCaption, "\"ROM\"", u),
      getterCase<Record, std::string>("getSFWElementName", &Record::getSFWElementName,
                                      "\"System ROM A\"", u),
      getterCase<Record, std::string>("getSFWVersion", &Record::getSFWVersion, "\"2.10\"", u),
      getterCase<Record, std::string>("getSFWIdentityInfo", &Record::getSFWIdentityInfo,
                                      "\"SIM:ROM\"", u),
      getterCase<Record, long>("getSFWReleaseDate", &Record::getSFWReleaseDate, "1262304000", -1),
      getterCase<Record, bool>("getSFWActive", &Record::getSFWActive, "false", true),
  };
}

// The vector becomes a JSON array, so an empty one gives an empty "images" list rather than no
// list.
std::string withImages(const std::vector<nlohmann::json>& images) {
  return nlohmann::json{{"systemFirmware", {{"images", images}}}}.dump();
}

class SystemFirmwareTest : public hwtest::HardwareTest {
 protected:
  std::unique_ptr<SFWMRA> dataSource() { return std::unique_ptr<SFWMRA>(sfwMRAFactory(logger)); }

  // The element names of one walk, "-" for an image whose name fails; checks that the walk
  // ends with SFWMRA::kEnd and stays ended.
  std::vector<std::string> walk(SFWMRA& source) {
    std::vector<std::string> names;
    Record record(logger);
    int rc = source.getFirstData(&record);
    // The bound of 10 stops a walk that never ends: rc is then still 0 and the kEnd check below
    // fails instead of the test hanging.
    for (; rc == 0 && names.size() < 10; rc = source.getNextData(&record)) {
      std::string name = "-";
      record.getSFWElementName(name);
      names.push_back(name);
    }
    EXPECT_EQ(rc, SFWMRA::kEnd);
    EXPECT_EQ(source.getNextData(&record), SFWMRA::kEnd);
    return names;
  }
};

TEST_F(SystemFirmwareTest, DeliversEveryFieldOfAnImage) {
  describe(withImages({nlohmann::json::parse(kImage)}));
  Record record(logger);
  // The data source is deleted at the end of this statement; the record stays readable because
  // delivery copied the fields into it.
  ASSERT_EQ(dataSource()->getFirstData(&record), 0);
  hwtest::expectGetters(record, imageCases());
}

class SystemFirmwareFailTest : public SystemFirmwareTest,
                               public ::testing::WithParamInterface<Case> {};

TEST_P(SystemFirmwareFailTest, ListedGetterFailsAloneAndLeavesItsOutValue) {
  nlohmann::json image = nlohmann::json::parse(kImage);
  // Only the getter under test is listed as failing, so the other five must still deliver their
  // values.
  image["fail"] = {GetParam().getter};
  describe(withImages({image}));
  Record record(logger);
  ASSERT_EQ(dataSource()->getFirstData(&record), 0);
  hwtest::expectGetters(record, imageCases(), GetParam().getter);
}

INSTANTIATE_TEST_SUITE_P(EveryGetter, SystemFirmwareFailTest, ::testing::ValuesIn(imageCases()),
                         hwtest::caseName<Record>);

TEST_F(SystemFirmwareTest, WalkDeliversTheImagesInOrderThenEnds) {
  describe(withImages({}));
  EXPECT_EQ(walk(*dataSource()), std::vector<std::string>{});
  describe(R"({"systemFirmware": {}})");
  EXPECT_EQ(walk(*dataSource()), std::vector<std::string>{});
  // A failing name getter does not end the walk: B is still delivered and shows as "-" between A
  // and C.
  describe(withImages({{{"elementName", "A"}},
                       {{"elementName", "B"}, {"fail", {"getSFWElementName"}}},
                       {{"elementName", "C"}}}));
  EXPECT_EQ(walk(*dataSource()), (std::vector<std::string>{"A", "-", "C"}));
}

TEST_F(SystemFirmwareTest, ImageWithoutDetailsIsAHealthyActiveImage) {
  describe(withImages({nlohmann::json::object()}));
  Record record(logger);
  ASSERT_EQ(dataSource()->getFirstData(&record), 0);
  // Only the return codes count here, since the defaults differ from the values in imageCases.
  for (const Case& c : imageCases()) {
    std::string shown;
    EXPECT_EQ(c.read(record, shown), 0) << c.getter;
  }
  // Starts as false, so the true expected below can only come from the record.
  bool active = false;
  EXPECT_EQ(record.getSFWActive(active), 0);
  EXPECT_TRUE(active);
}

TEST_F(SystemFirmwareTest, EachWalkReadsTheDescriptionWhenItStarts) {
  describe(withImages({{{"elementName", "A"}}, {{"elementName", "B"}}}));
  std::unique_ptr<SFWMRA> source = dataSource();
  Record record(logger);
  ASSERT_EQ(source->getFirstData(&record), 0);
  // Replaces the description in mid-walk. B still follows A because getFirstData had loaded both;
  // the walk started at the end sees only C.
  describe(withImages({{{"elementName", "C"}}}));
  std::string name;
  ASSERT_EQ(source->getNextData(&record), 0);
  ASSERT_EQ(record.getSFWElementName(name), 0);
  EXPECT_EQ(name, "B");
  EXPECT_EQ(walk(*source), std::vector<std::string>{"C"});
}

TEST_F(SystemFirmwareTest, AbsentLibraryHasNoDataSource) {
  // One image is listed, so the null result comes from "absent" and not from an empty list.
  describe(R"({"systemFirmware": {"absent": true, "images": [{}]}})");
  EXPECT_EQ(sfwMRAFactory(logger), nullptr);
}

TEST_F(SystemFirmwareTest, NullRecordEndsTheWalk) {
  describe(withImages({nlohmann::json::object()}));
  EXPECT_EQ(dataSource()->getFirstData(nullptr), SFWMRA::kEnd);
}

}  // namespace
