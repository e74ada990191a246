// Faults in the storage section: a bad field is logged with its place and read as its
// default while the rest of the section serves; controllers that share a key or a serial
// number make the section unusable, with both named.
#include "StorageTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Two controllers; the first has two disks, one logical disk and one enclosure.
const char* const kTwoControllers = R"({"storage": {"controllers": [{
  "key": "A",
  "data": {"serialNumber": "CA", "model": "Model A", "batteryStatus": 1},
  "physicalDisks": [{"id": 0, "serialNumber": "S1", "totalBlocks": 100},
                    {"id": 1, "serialNumber": "S2", "totalBlocks": 200, "bay": 7}],
  "logicalDisks": [{"serialNumber": "L1", "dataDriveIds": [0], "spareDriveIds": [1]}],
  "enclosures": [{"enclosureBoxNumber": 1, "serialNumber": "E1", "fanStatus": 2}]
}, {"key": "B", "data": {"serialNumber": "CB"}}]}})";

// Swaps only the first occurrence of `from`, so the fragment must be long enough to hit the
// intended place. A fragment that is not found throws, since otherwise the test would run on the
// intact description.
std::string replaced(const std::string& from, const std::string& to) {
  std::string text = kTwoControllers;
  const std::size_t at = text.find(from);
  if (at == std::string::npos) throw std::logic_error("no " + from + " in the description");
  return text.replace(at, from.size(), to);
}

// One row of the bad-field test: `from` and `to` are handed to replaced(), and `place` is the path
// that must occur within the logged error.
struct BadField {
  const char* what;
  const char* from;
  const char* to;
  const char* place;
};

// googletest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BadField& c) {
  return out << c.what;
}

class BadStorageFieldTest : public ::testing::TestWithParam<BadField> {};

TEST_P(BadStorageFieldTest, IsLoggedOnceWithItsPlaceAndTheSectionServes) {
  // The constructor walks the controllers at once, so the bad field is already in the description
  // when they are first handed out.
  InlineStorage storage(replaced(GetParam().from, GetParam().to));
  ASSERT_EQ(storage.controllers().size(), 2u);
  // Reading three times shows that repeated access neither changes the values nor logs the fault
  // again; the error count after the loop relies on this.
  for (int read = 0; read < 3; ++read) {
    VeloraArrayController& first = storage.controller(0);
    const std::vector<VeloraArrayPhysicalDisk> disks = first.getAllPhysicalDisks();
    ASSERT_EQ(disks.size(), 2u);
    // Disk 1 keeps its serial number and bay even in the row that makes its totalBlocks negative:
    // the fallback covers the field, not the object around it.
    EXPECT_EQ(disks[1].getSerialNumber(), "S2");
    EXPECT_EQ(disks[1].getBay(), 7);
    ASSERT_EQ(first.getAllLogicalDisks().size(), 1u);
    // In the row where dataDriveIds is 0 instead of a list, the logical disk must still be listed.
    EXPECT_EQ(first.getAllLogicalDisks()[0].getSerialNumber(), "L1");
    ASSERT_EQ(first.getAllEnclosures().size(), 1u);
    EXPECT_EQ(first.getAllEnclosures()[0].getSerialNumber(), "E1");
    std::string model;
    first.getVLData().getModel(model);
    EXPECT_EQ(model, "Model A");
    std::string serial;
    storage.controller(1).getVLData().getControllerSerialNumber(serial);
    EXPECT_EQ(serial, "CB");
  }
  const std::vector<std::string> errors = storage.log.texts(LogLevel::Error);
  // Fatal on a mismatch, because the next line indexes errors[0]. Exactly one error is expected
  // for the walk and all three reads together.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(GetParam().place), std::string::npos) << errors[0];
}

// Each row breaks one spot and leaves the JSON well formed, so the fault lies in a value and not
// in the syntax. For example, 4294967296 is 2^32, above the int32 maximum of 2147483647; cut down
// to 32 bits it would pass as 0. The last row inserts a member into controller B, hence the index
// 1 in its place.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadStorageFieldTest,
    ::testing::Values(
        BadField{"negative disk size", "\"totalBlocks\": 200", "\"totalBlocks\": -1",
                 "storage.controllers[0].physicalDisks[1].totalBlocks"},
        BadField{"disk id that is a text", "\"id\": 0,", "\"id\": \"zero\",",
                 "storage.controllers[0].physicalDisks[0].id"},
        BadField{"battery status of the wrong type", "\"batteryStatus\": 1",
                 "\"batteryStatus\": \"x\"", "storage.controllers[0].data.batteryStatus"},
        BadField{"drive list that is not a list", "\"dataDriveIds\": [0]", "\"dataDriveIds\": 0",
                 "storage.controllers[0].logicalDisks[0].dataDriveIds"},
        BadField{"fan status beyond int32", "\"fanStatus\": 2", "\"fanStatus\": 4294967296",
                 "storage.controllers[0].enclosures[0].fanStatus"},
        BadField{"disk list that is not a list", "{\"key\": \"B\",",
                 "{\"key\": \"B\", \"physicalDisks\": 3,",
                 "storage.controllers[1].physicalDisks"}));

TEST(BadStorageFieldTest, TheBadFieldReadsAsItsDefaultAndMendingItIsAnEdit) {
  InlineStorage storage(replaced("\"totalBlocks\": 200", "\"totalBlocks\": -1"));
  VeloraArrayController& first = storage.controller(0);
  // The -1 reads as 0, while the neighbouring disk keeps its 100.
  EXPECT_EQ(first.getAllPhysicalDisks()[1].getTotalBlocks(), 0u);
  EXPECT_EQ(first.getAllPhysicalDisks()[0].getTotalBlocks(), 100u);
  // The edit puts the intact text in force, and `first`, taken before it, must then show 200: the
  // same controller object follows the description without a new walk.
  storage.edit(kTwoControllers);
  EXPECT_EQ(first.getAllPhysicalDisks()[1].getTotalBlocks(), 200u);
  EXPECT_EQ(first.getDiskVectorCount(), 2u);
}

// kTwoControllers with each replacement of `edits` made in turn.
std::string replacedAll(const std::vector<std::pair<std::string, std::string>>& edits) {
  std::string text = kTwoControllers;
  for (const auto& [from, to] : edits) {
    // Each search runs on the text as the earlier edits left it, so the order of the pairs matters
    // when one touches what another inserted.
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("no " + from + " in the description");
    text.replace(at, from.size(), to);
  }
  return text;
}

// One row of the duplicate tests. The description is an owned string because replacedAll() returns
// a temporary, which a plain pointer would outlive.
struct Duplicate {
  const char* what;
  std::string description;
  const char* named;  // what the error names besides both controllers
};

std::ostream& operator<<(std::ostream& out, const Duplicate& c) {
  return out << c.what;
}

class DuplicateControllerTest : public ::testing::TestWithParam<Duplicate> {
 protected:
  // Looks at the first error only, and expects the two places in index order. A failed ASSERT
  // leaves just this helper, so the calling test goes on after it.
  void expectNamed(const LogCapture& log) const {
    const std::vector<std::string> errors = log.texts(LogLevel::Error);
    ASSERT_GE(errors.size(), 1u);
    EXPECT_NE(errors[0].find("storage.controllers[0] and storage.controllers[1]"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find(GetParam().named), std::string::npos) << errors[0];
  }
};

TEST_P(DuplicateControllerTest, AtTheStartGivesNoControllers) {
  DescriptionFileFixture file;
  // The fixture has already pointed the environment variable at its path, so the file must be
  // written before the source is made and asked for data.
  file.write(GetParam().description);
  // Capturing starts before the factory runs, so that errors logged while the source is made are
  // recorded too.
  LogCapture log;
  Logger logger("VeloraArrayTest");
  std::unique_ptr<InternalVeloraArrayControllerMRA> source(
      internalVeloraArrayControllerMRAFactory(logger));
  EXPECT_EQ(source->getFirstData(), nullptr);
  expectNamed(log);
}

TEST_P(DuplicateControllerTest, InAnEditKeepsTheDescriptionInForce) {
  // Starts from a valid description, so there is one to fall back on when the edit is refused.
  InlineStorage storage(kTwoControllers);
  storage.edit(GetParam().description);
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(storage.controller(0).getAllPhysicalDisks().size(), 2u);
    std::string serial;
    storage.controller(1).getVLData().getControllerSerialNumber(serial);
    // In the serial number row the edit turns CB into CA, so still reading CB proves that the
    // edited text was not taken up.
    EXPECT_EQ(serial, "CB");
  }
  expectNamed(storage.log);
  // Three rounds of reads against the refused edit must leave a single error, not one for each
  // read.
  EXPECT_EQ(storage.log.texts(LogLevel::Error).size(), 1u);
}

// The first row renames controller B's key to A and leaves the serial numbers distinct; the second
// turns CB into CA and leaves the keys distinct. Each therefore trips one kind of clash, and
// `named` tells which one was reported.
INSTANTIATE_TEST_SUITE_P(
    Controllers, DuplicateControllerTest,
    ::testing::Values(
        Duplicate{"the same key", replacedAll({{"{\"key\": \"B\",", "{\"key\": \"A\","}}), "key:A"},
        Duplicate{"the same serial number",
                  replacedAll({{"\"serialNumber\": \"CB\"", "\"serialNumber\": \"CA\""}}),
                  "serial number \"CA\""}));

}  // namespace
