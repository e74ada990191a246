// The controller, firmware and battery views through the loaded library: their
// keys, names and health states as the controller's data gives them.
#include "ViewFixture.h"

#include <string>
#include <vector>

namespace storagetest {
namespace {

// Adds nothing to the fixture; a type of its own gives these tests their suite name.
class ControllerViewsTest : public ViewFixture {};

// Slot 0 must read as "Embedded" and slot 3 as "Slot 3", while the KXVL number follows the
// controller's place in the server description, counted from 1.
TEST_F(ControllerViewsTest, TheControllerViewNamesModelSlotAndNumber) {
  load(server({controller(R"("model": "X1", "pciSlotNumber": 0)"),
               controller(R"("model": "X1", "pciSlotNumber": 3)")}));
  const std::vector<Lines> all = views("KXVC_VLController");
  // An ASSERT and not an EXPECT, because the lines below index into the vector and must not run if
  // a view is missing.
  ASSERT_EQ(all.size(), 2u);
  // Comparing the whole list pins the order of the properties and shows that there are no others.
  EXPECT_EQ(all[0], (Lines{"string CreationClassName = \"KXVC_VLController\"",
                           "string Name = \"hvxControllerKXVL1\"",
                           "string ElementName = \"KX X1 Controller : Embedded : KXVL1\"",
                           "uint16 HealthState = 5"}));
  EXPECT_EQ(valueOf(all[1], "Name"), "\"hvxControllerKXVL2\"");
  EXPECT_EQ(valueOf(all[1], "ElementName"), "\"KX X1 Controller : Slot 3 : KXVL2\"");
  EXPECT_FALSE(has(all[0], "OperationalStatus"));
  // Fetches the second view by its path, so the published key has to lead back to an instance.
  EXPECT_FALSE(got(controllerViewPath(2)).empty());
}

// A negative slot and a failed slot read both drop the slot part, and a failed model read leaves
// an empty model, hence the two spaces in "KX  Controller". Operational status 2 gives health 10
// and 3 gives 20; 4, 7 and a failed read give 0. The cases that set no status expect 5.
TEST_F(ControllerViewsTest, TheControllerViewsNameAndHealthFollowItsData) {
  const struct {
    const char* data;
    const char* elementName;
    const char* healthState;
  } cases[] = {
      {R"("model": "X1", "pciSlotNumber": 5)", "KX X1 Controller : Slot 5 : KXVL1", "5"},
      {R"("model": "X1", "pciSlotNumber": -2)", "KX X1 Controller : KXVL1", "5"},
      {R"("model": "X1", "fail": ["getPCISlotNumber"])", "KX X1 Controller : KXVL1", "5"},
      {R"("pciSlotNumber": 0, "fail": ["getModel"])", "KX  Controller : Embedded : KXVL1", "5"},
      {R"("model": "X1", "pciSlotNumber": 0, "operationalStatus": 2)",
       "KX X1 Controller : Embedded : KXVL1", "10"},
      {R"("model": "X1", "pciSlotNumber": 0, "operationalStatus": 3)",
       "KX X1 Controller : Embedded : KXVL1", "20"},
      {R"("model": "X1", "pciSlotNumber": 0, "operationalStatus": 4)",
       "KX X1 Controller : Embedded : KXVL1", "0"},
      {R"("model": "X1", "pciSlotNumber": 0, "operationalStatus": 7)",
       "KX X1 Controller : Embedded : KXVL1", "0"},
      {R"("model": "X1", "pciSlotNumber": 0, "fail": ["getControllerOperationalStatus"])",
       "KX X1 Controller : Embedded : KXVL1", "0"},
  };
  for (const auto& c : cases) {
    // Puts the case's data into any failure message, since all cases share the same expectation
    // lines.
    SCOPED_TRACE(c.data);
    // One description per case, read again through a poll of the current data.
    load(server({controller(c.data)}));
    const Lines view = onlyView("KXVC_VLController");
    EXPECT_EQ(valueOf(view, "ElementName"), std::string("\"") + c.elementName + "\"");
    EXPECT_EQ(valueOf(view, "HealthState"), c.healthState);
  }
}

// Status 2 must show up in the log both as read and as the health state 10 derived from it, in
// that order.
TEST_F(ControllerViewsTest, TheControllerViewLogsItsStatusReads) {
  load(server({controller(R"("operationalStatus": 2)")}));
  ASSERT_EQ(viewNames("KXVC_VLController").size(), 1u);
  // The offset is taken after the first listing, so only lines written by the request below are
  // compared.
  const std::size_t from = logText().size();
  ASSERT_EQ(views("KXVC_VLController").size(), 1u);
  EXPECT_EQ(linesOf(logText().substr(from), "ZELVeloraArray:KXVC_VLController"),
            (Lines{"KXVC_VLController::getInstance", "KXVC_VLController::_getHealthState",
                   "controller operational status 2", "controller health state 10"}));
}

// Three controllers cover the combinations: both values readable, only the version failing, and
// both failing. The names must be there in each case, since they do not depend on the data.
TEST_F(ControllerViewsTest, TheFirmwareViewLeavesOutWhatItCannotRead) {
  load(server({controller(R"("firmwareVersion": "5.10", "manufacturer": "ZEL")"),
               controller(R"("fail": ["getFWVersion"])"),
               controller(R"("fail": ["getManufacturer", "getFWVersion"])")}));
  const std::vector<Lines> all = views("KXVC_VLControllerFirmware");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], (Lines{"string InstanceID = \"NVT:Velora Array Controller KXVL1\"",
                           "string ElementName = \"Velora Array Controller KXVL1\"",
                           "string Caption = \"Velora Array Controller KXVL1 Firmware\"",
                           "string Name = \"Velora Array Controller KXVL1 Firmware\"",
                           "string VersionString = \"5.10\"", "string Manufacturer = \"ZEL\""}));
  // The version line is missing while the manufacturer stays, which shows that one failed read
  // does not stop the other. This controller sets no manufacturer, so the simulated default "SIM"
  // appears.
  EXPECT_EQ(all[1], (Lines{"string InstanceID = \"NVT:Velora Array Controller KXVL2\"",
                           "string ElementName = \"Velora Array Controller KXVL2\"",
                           "string Caption = \"Velora Array Controller KXVL2 Firmware\"",
                           "string Name = \"Velora Array Controller KXVL2 Firmware\"",
                           "string Manufacturer = \"SIM\""}));
  EXPECT_FALSE(has(all[2], "VersionString"));
  EXPECT_FALSE(has(all[2], "Manufacturer"));
  // With neither value readable, the view must still be found by its key.
  EXPECT_FALSE(
      got("root/cimv2:KXVC_VLControllerFirmware.InstanceID=\"NVT:Velora Array Controller KXVL3\"")
          .empty());
}

// Status 1 gives health 5 and battery status 3, status 2 gives 20 and 2, and status 3 gives 10 and
// 11. The values 0 and 4 and a failed read share one result, health 0 with battery status 2, so a
// failure looks the same as an unknown status.
TEST_F(ControllerViewsTest, TheBatteryViewMapsTheBatteryStatus) {
  const struct {
    const char* data;
    const char* healthState;
    const char* batteryStatus;
  } cases[] = {
      {R"("batteryStatus": 1)", "5", "3"},   {R"("batteryStatus": 2)", "20", "2"},
      {R"("batteryStatus": 3)", "10", "11"}, {R"("batteryStatus": 0)", "0", "2"},
      {R"("batteryStatus": 4)", "0", "2"},   {R"("fail": ["getBatteryStatus"])", "0", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    load(server({controller(c.data)}));
    const Lines view = onlyView("KXVC_VLBattery");
    EXPECT_EQ(valueOf(view, "HealthState"), c.healthState);
    EXPECT_EQ(valueOf(view, "BatteryStatus"), c.batteryStatus);
    EXPECT_EQ(valueOf(view, "ElementName"), "\"Battery on KXVL1\"");
  }
}

// The first two controllers report a cacheHasBattery value that yields no battery view, so the
// single view belongs to the third. Its name must say KXVL3, which proves that the number is the
// controller's and not a count of batteries.
TEST_F(ControllerViewsTest, TheBatteryViewIsNamedAfterItsControllerAndLogsItsReads) {
  load(server({controller(R"("cacheHasBattery": 2)"), controller(R"("cacheHasBattery": 2)"),
               controller(R"("batteryStatus": 3)")}));
  ASSERT_EQ(viewNames("KXVC_VLBattery").size(), 1u);
  // Taken after the names are listed, which keeps earlier log lines of the view out of the
  // comparison.
  const std::size_t from = logText().size();
  EXPECT_EQ(onlyView("KXVC_VLBattery"),
            (Lines{"string CreationClassName = \"KXVC_VLBattery\"",
                   "string DeviceID = \"Battery on KXVL3\"",
                   "string SystemCreationClassName = \"ZEL_ComputerSystem\"",
                   "string SystemName = \"testhost\"", "string ElementName = \"Battery on KXVL3\"",
                   "uint16 HealthState = 10", "uint16 BatteryStatus = 11"}));
  // Expects the raw status first and then the two values derived from it: 3 becomes health state
  // 10 and charge status 11.
  EXPECT_EQ(linesOf(logText().substr(from), "ZELVeloraArray:KXVC_VLBattery"),
            (Lines{"KXVC_VLBattery::getInstance", "KXVC_VLBattery::_getHealthState",
                   "Battery status 3", "Battery health state 10", "Battery charge status 11"}));
  EXPECT_FALSE(got(viewDevicePath("KXVC_VLBattery", "Battery on KXVL3")).empty());
}

// When the read fails there is no status to report, so the "Battery status" line must be absent,
// while the two derived lines still appear with their fallback values 0 and 2.
TEST_F(ControllerViewsTest, AFailedBatteryReadLogsNoStatusLine) {
  load(server({controller(R"("fail": ["getBatteryStatus"])")}));
  ASSERT_EQ(viewNames("KXVC_VLBattery").size(), 1u);
  const std::size_t from = logText().size();
  ASSERT_EQ(views("KXVC_VLBattery").size(), 1u);
  EXPECT_EQ(linesOf(logText().substr(from), "ZELVeloraArray:KXVC_VLBattery"),
            (Lines{"KXVC_VLBattery::getInstance", "KXVC_VLBattery::_getHealthState",
                   "Battery health state 0", "Battery charge status 2"}));
}

}  // namespace
}  // namespace storagetest
