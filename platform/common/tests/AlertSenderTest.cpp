// AlertSender, the generic send routine, with a database and an object manager of the test's
// own: the sender's lines at their steps, a withheld message, the fields and properties in
// their order, the trap's identifiers, and the event-table lookup.
#include "ZEL/AlertSender.h"

#include "CimomFixture.h"
#include "StateDirFixture.h"

#include "LogCapture.h"
#include "Logger.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using zeltest::CimomTest;

// No built-in class is reused here, so each record the tests see under this name comes from
// kDatabase.
const char kAlertClass[] = "ZEL_TestAlertIndication";
const ZEL::AlertClass kTestClass = {kAlertClass, "Creating Test Indication DB", 5};
// Event 7 is the only record, so any other id, such as the 8 used below, takes the path without a
// record. Most texts end in 7 and carry their field's name, which shows in a failed comparison
// which field went where.
const char kDatabase[] = R"({"format": 1, "eventCategories": {"4": "Test"},
  "alertClasses": {"ZEL_TestAlertIndication": {"providerName": "TestProvider", "events": {
    "7": {"perceivedSeverity": 2, "summary": "Summary 7", "description": "Description 7",
          "eventCategory": 4, "alertType": 5, "probableCause": 1,
          "probableCauseDescription": "Cause 7", "recommendedActions": "Actions 7",
          "otherEventCategory": "Other 7"}}}}})";

// What the object manager was handed: per delivery, "NAME = VALUE" of each property in the
// instance's order (the clock and the host's address written as "<time>" and "<address>").
class DeliveryLog : public cimom::Upcalls {
 public:
  // Turns the instance into text while the call lasts, so the log keeps no pointer into an
  // instance it does not own. One entry goes to each vector per delivery, but the tests clear only
  // deliveries between sends, so after a clear the two no longer share indexes.
  CMPIStatus deliverIndication(const CMPIContext*, const char* ns,
                               const CMPIInstance* ind) override {
    std::vector<std::string> lines;
    for (unsigned i = 0; i < ind->ft->getPropertyCount(ind, nullptr); ++i) {
      CMPIString* name = nullptr;
      const CMPIData value = ind->ft->getPropertyAt(ind, i, &name, nullptr);
      const std::string text = name->ft->getCharPtr(name, nullptr);
      lines.push_back(text + " = " + shown(text, value));
    }
    namespaces.push_back(ns);
    deliveries.push_back(lines);
    return {CMPI_RC_OK, nullptr};
  }
  CMPIEnumeration* enumerateInstances(const CMPIContext*, const CMPIObjectPath*, const char**,
                                      CMPIStatus* rc) override {
    // This and the two up-calls below refuse, since a send is expected only to deliver. The caller
    // may pass no status, hence the null check.
    if (rc != nullptr) *rc = {CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
    return nullptr;
  }
  CMPIData invokeMethod(const CMPIContext*, const CMPIObjectPath*, const char*, const CMPIArgs*,
                        CMPIArgs*, CMPIStatus* rc) override {
    if (rc != nullptr) *rc = {CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
    return CMPIData{};
  }
  CMPIInstance* getInstance(const CMPIContext*, const CMPIObjectPath*, const char**,
                            CMPIStatus* rc) override {
    if (rc != nullptr) *rc = {CMPI_RC_ERR_NOT_SUPPORTED, nullptr};
    return nullptr;
  }

  std::vector<std::string> namespaces;
  std::vector<std::vector<std::string>> deliveries;

 private:
  static std::string shown(const std::string& name, const CMPIData& value) {
    // These two are matched by name before the value is looked at, because they change with the
    // clock and the host. The tests can then compare whole lists while still pinning where both
    // properties stand.
    if (name == "IndicationTime") return "<time>";
    if (name == "NetworkIPAddress") return "<address>";
    if ((value.type & CMPI_ARRAY) == 0) return scalar(value);
    const CMPIArray* array = value.value.array;
    std::string text = "{";
    for (CMPICount i = 0; i < array->ft->getSize(array, nullptr); ++i) {
      // Elements go through scalar one by one, so a slot that was never set reads NULL while a set
      // but empty text reads as two quotes. The IndicationOIDs expectations rest on that
      // difference.
      text += (i == 0 ? "" : ", ") + scalar(array->ft->getElementAt(array, i, nullptr));
    }
    return text + "}";
  }
  // The values the sender adds, in MOF text.
  static std::string scalar(const CMPIData& value) {
    // The state is checked before the type, as a null string has no text to read.
    if ((value.state & CMPI_nullValue) != 0) return "NULL";
    // The array flag is masked off so that the base type alone picks the case.
    switch (value.type & ~CMPI_ARRAY) {
      case CMPI_string:
        // Quotes inside the text are not escaped: K="1" comes out as "K="1"", which is how the
        // path in the trap test is expected.
        return "\"" + std::string(value.value.string->ft->getCharPtr(value.value.string, nullptr)) +
               "\"";
      case CMPI_uint16:
        return std::to_string(value.value.uint16);
      case CMPI_sint32:
        return std::to_string(value.value.sint32);
      default:
        // A type without a case shows its number, so it fails a comparison visibly instead of
        // passing as something else.
        return "<type " + std::to_string(value.type) + ">";
    }
  }
};

class AlertSenderTest : public CimomTest {
 protected:
  void SetUp() override {
    // The base installs the broker first. The database and host name must be in the environment
    // before send builds a sender, and node7 is the name expected later in SystemName and sysName.
    CimomTest::SetUp();
    cimom.setUpcalls(&delivered);
    // The process id keeps test processes that run side by side from sharing, or removing, each
    // other's database.
    _databasePath = std::filesystem::path(testing::TempDir()) /
                    ("alert-sender-db-" + std::to_string(::getpid()) + ".json");
    zeltest::writeText(_databasePath, kDatabase);
    environment.set("ZEL_INDICATION_DB", _databasePath.string());
    environment.set("ZEL_HOSTNAME", "node7");
  }
  void TearDown() override {
    // The broker belongs to the base class and outlives the members of this one, so it must let go
    // of delivered before that is destroyed.
    cimom.setUpcalls(nullptr);
    std::filesystem::remove(_databasePath);
  }

  void send(const ZEL::AlertMessage& message, const ZEL::AlertTrap& trap = ZEL::AlertTrap()) {
    const ZEL::AlertSender sender(logger, "root/test", kTestClass);
    // Cleared after the sender is built, so that whatever its construction logs is not counted as
    // part of the send. The sender dies when this method returns, which is why its "dxtor" comes
    // last in the log.
    log.clear();
    sender.send(message, trap, context());
  }
  // The info lines of the last send, without the sender's "dxtor".
  std::vector<std::string> lines() const {
    std::vector<std::string> texts = log.texts(LogLevel::Info);
    // Only a final "dxtor" is dropped; one at another place would stay and fail the comparison.
    if (!texts.empty() && texts.back() == "dxtor") texts.pop_back();
    return texts;
  }
  // The properties of the only delivery from `first` on (empty without `first`).
  std::vector<std::string> propertiesFrom(const std::string& first) const {
    // A count other than one is a test failure, so a test that sends several times must clear
    // deliveries in between.
    EXPECT_EQ(delivered.deliveries.size(), 1u);
    if (delivered.deliveries.size() != 1) return {};
    const std::vector<std::string>& all = delivered.deliveries.front();
    for (auto it = all.begin(); it != all.end(); ++it) {
      // The " = " is part of the match, so ProbableCause does not find ProbableCauseDescription.
      // Everything up to the last property is returned, so comparing the result pins the order and
      // also rules out extra properties.
      if (it->rfind(first + " = ", 0) == 0) return std::vector<std::string>(it, all.end());
    }
    return {};
  }
  // The value of one property of the only delivery as MOF text, or "<missing>".
  std::string value(const std::string& name) const {
    const std::vector<std::string> from = propertiesFrom(name);
    // Cuts off the name and the three characters of " = ": for "EventCategory = 4" that is 13 + 3
    // = 16, leaving "4".
    return from.empty() ? "<missing>" : from.front().substr(name.size() + 3);
  }

  zeltest::ScopedEnvironment environment;
  Logger logger{"AlertSenderTest"};
  LogCapture log;
  DeliveryLog delivered;

 private:
  std::filesystem::path _databasePath;
};

// A message with one line after each step.
ZEL::AlertMessage steppedMessage() {
  ZEL::AlertMessage message;
  message.eventId = 7;
  // The lines are deliberately not in the order of the steps, and RecordFound appears twice, at
  // the start and the end of the list. The output therefore shows that the step decides when a
  // line is logged, and that lines of one step keep their list order.
  message.lines = {{ZEL::AlertStep::TrapAdded, "trap added"},
                   {ZEL::AlertStep::RecordFound, "found"},
                   {ZEL::AlertStep::PropertiesAdded, "properties added"},
                   {ZEL::AlertStep::InstanceTaken, "instance taken"},
                   {ZEL::AlertStep::AlertBuilt, "alert built"},
                   {ZEL::AlertStep::RecordFound, "found, second line"}};
  return message;
}

ZEL::AlertTrap aTrap() {
  // The arguments of number are the variable's name, its value and its oid.
  return {6025, 8, {ZEL::TrapVariable::number("varbind3", 12, "1.2.3")}};
}

TEST_F(AlertSenderTest, EachLineFollowsItsStepAndAWithheldMessageEndsAfterTheProperties) {
  send(steppedMessage(), aTrap());
  // The list began with "trap added", yet that line comes last, and both RecordFound lines come
  // first.
  EXPECT_EQ(lines(),
            (std::vector<std::string>{"found", "found, second line", "alert built",
                                      "instance taken", "properties added", "trap added"}));
  ASSERT_EQ(delivered.deliveries.size(), 1u);
  EXPECT_EQ(delivered.namespaces.front(), "root/test");

  // Without this the next count would include the delivery before it.
  delivered.deliveries.clear();
  send(steppedMessage());  // no trap: no line after the trap
  EXPECT_EQ(lines().back(), "properties added");
  EXPECT_EQ(delivered.deliveries.size(), 1u);

  delivered.deliveries.clear();
  ZEL::AlertMessage withheld = steppedMessage();
  // The trap is given here as well, so the missing "trap added" line is due to the withholding and
  // not to an absent trap.
  withheld.withheld = true;
  send(withheld, aTrap());
  EXPECT_EQ(lines().back(), "properties added");
  EXPECT_TRUE(delivered.deliveries.empty());

  ZEL::AlertMessage unknown = steppedMessage();
  // With no record for the event, none of the message's own lines is logged, not even those for
  // RecordFound, and nothing is delivered.
  unknown.eventId = 8;
  send(unknown, aTrap());
  EXPECT_EQ(lines(), (std::vector<std::string>{"No DB record for EventID: 8"}));
  EXPECT_TRUE(delivered.deliveries.empty());
}

TEST_F(AlertSenderTest, FieldsVariablesAndArraysInTheirOrder) {
  ZEL::AlertMessage message;
  message.eventId = 7;
  // The empty serial number leaves no property at all: DeviceModel directly follows
  // HWLogicalLocation in the expected list.
  message.identity = {{&ZEL::KXAlertIndication::setHWLogicalLocation, "Bay 5"},
                      {&ZEL::KXAlertIndication::setHWSerialNumber, ""},
                      {&ZEL::KXAlertIndication::setDeviceModel, "M1"}};
  // Unlike an empty identity field, an empty field given here is still added, as
  // HWPhysicalLocation = "".
  message.afterRecord = {{&ZEL::KXAlertIndication::setHWPhysicalLocation, ""}};
  // Each variable is spread over three parallel arrays, so index 1 gives CacheSizeTotal, type 5
  // and "4096" together.
  message.variables = {{"FailureDescription", ZEL::AlertVariable::kString, "Broken"},
                       {"CacheSizeTotal", ZEL::AlertVariable::kUint32, "4096"}};
  // An array without elements adds no property. Elements end up as 16-bit values: 0x18005 keeps
  // its low half 0x8005, which is 32773.
  message.arrays = {{"Empty", {}}, {"Statuses", {3, 0x18005}}};
  // Sent without a trap, so IndicationOIDs holds "-1" in its first slot and the other four stay
  // NULL.
  send(message);

  EXPECT_EQ(value("AlertingManagedElement"), "<missing>") << "no path, no alerting element";
  EXPECT_EQ(value("AlertingElementFormat"), "<missing>");
  EXPECT_EQ(
      propertiesFrom("HWLogicalLocation"),
      (std::vector<std::string>{"HWLogicalLocation = \"Bay 5\"",
                                "DeviceModel = \"M1\"",
                                "Description = \"Description 7\"",
                                "EventID = \"7\"",
                                "AlertType = 5",
                                "ProviderName = \"TestProvider\"",
                                "RecommendedActions = {\"Actions 7\"}",
                                "SystemCreationClassName = \"ZEL_ComputerSystem\"",
                                "SystemName = \"node7\"",
                                "Summary = \"Summary 7\"",
                                "EventCategory = 4",
                                "ProbableCause = 1",
                                "ProbableCauseDescription = \"Cause 7\"",
                                "NetworkIPAddress = <address>",
                                "HWPhysicalLocation = \"\"",
                                "VariableNames = {\"FailureDescription\", \"CacheSizeTotal\"}",
                                "VariableTypes = {1, 5}",
                                "VariableValues = {\"Broken\", \"4096\"}",
                                "Statuses = {3, 32773}",
                                "IndicationOIDs = {\"-1\", NULL, NULL, NULL, NULL}"}));
}

TEST_F(AlertSenderTest, TheTrapFillsItsIdentifiersAndTheSummaryMayEndInTheId) {
  ZEL::AlertMessage message;
  message.eventId = 7;
  message.summaryEndsInId = true;
  message.alertingElement = "root/test:X.K=\"1\"";
  // The first variable has an oid but an empty text, the second is absent. In IndicationOIDs they
  // fill the fourth and fifth slots, after the trap's own identifier and two empty texts.
  send(message,
       {9003, 12, {ZEL::TrapVariable::text("name", "", "1.2.3.4"), ZEL::TrapVariable::absent()}});

  EXPECT_EQ(
      propertiesFrom("TrapID"),
      (std::vector<std::string>{
          "TrapID = 9003", "vntHoTrapFlags = 12", "sysName = \"node7\"", "name = \"\"",
          "IndicationOIDs = {\"1.3.6.1.4.1.32473.0.9003\", \"\", \"\", \"1.2.3.4\", \"-1\"}"}))
      << "an empty text is still added; an absent variable adds only its \"-1\"";
  const std::string id = value("IndicationIdentifier");  // "\"<id>\""
  // An empty id would be just the two quotes, a size of 2.
  ASSERT_GT(id.size(), 2u);
  // substr(1) drops the opening quote and keeps the closing one, so the right side is again one
  // quoted text: the record's summary with the id attached directly.
  EXPECT_EQ(value("Summary"), "\"Summary 7" + id.substr(1));
  EXPECT_EQ(value("AlertingManagedElement"), "\"root/test:X.K=\"1\"\"");
  EXPECT_EQ(value("AlertingElementFormat"), "2");
}

TEST_F(AlertSenderTest, AnEmptyElementASuffixedDescriptionAndTheOtherCategoryWhenAsked) {
  ZEL::AlertMessage message;
  message.eventId = 7;
  // The element is then present but empty and its format is still set, whereas by default both
  // properties are missing.
  message.namesEmptyAlertingElement = true;
  // The suffix is joined without a separator, so a caller wanting a space must supply it.
  message.descriptionSuffix = "(extra)";
  message.setsOtherEventCategory = true;
  send(message);
  EXPECT_EQ(value("AlertingManagedElement"), "\"\"");
  EXPECT_EQ(value("AlertingElementFormat"), "2");
  EXPECT_EQ(value("Description"), "\"Description 7(extra)\"");
  const std::vector<std::string> fromCategory = propertiesFrom("EventCategory");
  // Guards the two indexed reads below, which would otherwise run past the end of a shorter list.
  ASSERT_GE(fromCategory.size(), 3u);
  EXPECT_EQ(fromCategory[1], "OtherEventCategory = \"Other 7\"");
  EXPECT_EQ(fromCategory[2], "ProbableCause = 1");

  delivered.deliveries.clear();
  // A fresh message resets all the flags. The record still holds "Other 7", so its absence below
  // comes from the flag alone.
  message = ZEL::AlertMessage();
  message.eventId = 7;
  send(message);
  EXPECT_EQ(value("OtherEventCategory"), "<missing>") << "only when the message asks";
  EXPECT_EQ(value("Description"), "\"Description 7\"");
}

struct Row {
  int eventId;
  int trapId;
  int trapFlags;
  int status;
};

TEST(AlertSenderTables, AnEventFindsItsFirstRowAndAnEventWithoutOneHasNoTrap) {
  // Event 2 has two rows, and the first of them shares its trap id with event 1. Flags 16 and
  // status 3 therefore identify the middle row, where the id 3015 alone would not.
  const Row table[] = {{1, 3015, 8, 2}, {2, 3015, 16, 3}, {2, 9999, 4, 9}};
  struct Alert {
    int eventId;
    int index;
  };
  // Called with the row that was found and the alert itself: the value comes from the row and the
  // oid from the alert, so Alert{2, 4} gives status 3 with oid "4".
  const auto variables = [](const Row& row, const Alert& alert) {
    return std::vector<ZEL::TrapVariable>{
        ZEL::TrapVariable::number("status", row.status, std::to_string(alert.index))};
  };

  const ZEL::AlertTrap second = ZEL::AlertSender::trapOf(table, Alert{2, 4}, variables);
  EXPECT_EQ(second.trapId, 3015);
  EXPECT_EQ(second.trapFlags, 16);
  ASSERT_EQ(second.variables.size(), 1u);
  EXPECT_EQ(second.variables[0].numberValue, 3);
  EXPECT_EQ(second.variables[0].oid, "4");

  const ZEL::AlertTrap none = ZEL::AlertSender::trapOf(table, Alert{3, 4}, variables);
  // An event without a row gives the same empty trap as a default one, with id 0 and no variables.
  EXPECT_EQ(none.trapId, 0);
  EXPECT_TRUE(none.variables.empty());
  EXPECT_EQ(ZEL::AlertSender::findEvent(table, 3), nullptr);
  // The result points into the caller's table and is no copy, so it is valid only as long as the
  // table is.
  EXPECT_EQ(ZEL::AlertSender::findEvent(table, 1), &table[0]);
}

// A faulty override loses no alert: the built-in record of the event takes its place, and
// the fault is logged once however many alerts are sent.
struct FaultyDatabase {
  const char* what;
  const char* contents;  // null: no file
};

// Lets GoogleTest name the case in its output instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const FaultyDatabase& c) {
  return out << c.what;
}

class FaultyDatabaseTest : public AlertSenderTest,
                           public ::testing::WithParamInterface<FaultyDatabase> {};

TEST_P(FaultyDatabaseTest, TheAlertIsStillDeliveredWithTheBuiltInRecord) {
  const std::filesystem::path path =
      std::filesystem::path(testing::TempDir()) /
      ("alert-sender-faulty-" + std::to_string(::getpid()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
  // A leftover file would turn the "missing" case into another one.
  std::filesystem::remove(path);
  // Null and empty text differ here: null writes no file, while "" writes an empty one.
  if (GetParam().contents != nullptr) zeltest::writeText(path, GetParam().contents);
  // Replaces the database that SetUp chose.
  environment.set("ZEL_INDICATION_DB", path.string());

  const ZEL::AlertClass mpClass = {"ZEL_MPIndication", "Creating MP Indication DB", 5};
  ZEL::AlertMessage message;
  message.eventId = 1;
  // The fixture's send is not used, as it clears the log and is tied to kTestClass. Each round
  // builds a new sender, so a single error after three rounds shows that the fault is remembered
  // beyond one sender's life.
  for (int sent = 0; sent < 3; ++sent) {
    const ZEL::AlertSender sender(logger, "root/test", mpClass);
    sender.send(message, ZEL::AlertTrap(), context());
  }
  EXPECT_EQ(delivered.deliveries.size(), 3u);
  EXPECT_EQ(log.count(LogLevel::Error, path.string()), 1u);
  std::filesystem::remove(path);
}

// The last case parses as JSON, and only the record inside it is unusable.
INSTANTIATE_TEST_SUITE_P(
    Overrides, FaultyDatabaseTest,
    ::testing::Values(FaultyDatabase{"missing", nullptr}, FaultyDatabase{"empty", ""},
                      FaultyDatabase{"not JSON", "{\"format\": 1,"},
                      FaultyDatabase{"the event's record out of range",
                                     R"({"format": 1, "alertClasses": {"ZEL_MPIndication": {
                            "providerName": "P", "events": {"1": {"perceivedSeverity": 9}}}}})"}));

}  // namespace
