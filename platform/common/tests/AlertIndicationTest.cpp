/*
 * Tests that KXAlertIndication turns setter calls into the properties of a CIM instance. Most
 * tests build an alert, call some setters and compare the property names of getInstance() with a
 * list in exact order, since that order is part of what is promised. Others cover property types
 * and values, the uniqueness of ids across threads, the time stamp and the network address. The
 * fixture fixes the host name through the environment, so that SystemName can be compared with a
 * constant.
 */
#include "ZEL/KXAlertIndication.h"

#include "CimomFixture.h"
#include "StateDirFixture.h"

#include "Logger.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using zeltest::CimomTest;
using zeltest::propertyNames;

const char kAlertClass[] = "ZEL_VeloraArrayDiskDriveIndication";

class AlertIndicationTest : public CimomTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then the host name is set, before any alert exists.
    // "node7" is what the SystemName check below expects.
    CimomTest::SetUp();
    environment.set("ZEL_HOSTNAME", "node7");
  }

  zeltest::ScopedEnvironment environment;
  Logger logger{"AlertIndicationTest"};
};

TEST_F(AlertIndicationTest, EverySetterAddsItsPropertyInCallOrder) {
  ZEL::KXAlertIndication alert(logger, kAlertClass, "root/nvt", 5);
  // The order a storage sender calls them in.
  alert.setAlertingManagedElement("root/nvt:ZEL_VLDiskDrive.DeviceID=\"1-2:5\"");
  alert.setAlertingElementFormat(2);
  alert.setHWFirmwareVersion("Velora Array Physical Drive:HPD4");
  alert.setHWLogicalLocation("Port 1I Box 2 Bay 5");
  alert.setHWPhysicalLocation("Bay 5");
  alert.setDeviceControllerLogicalLocation("Velora Array in Slot 3");
  alert.setHWSerialNumber("Velora Array Physical Disk:S1");
  alert.setHWManufacturer("Maker");
  alert.setDeviceModel("MODEL-9");
  alert.setDescription("Physical drive failed");
  alert.setEventID("3");
  alert.setAlertType(5);
  alert.setProviderName("ZELVeloraArray");
  alert.setRecommendedActions("Replace the drive");
  // Adds two properties, SystemCreationClassName and SystemName, although only the class name is
  // passed in.
  alert.setSystemCreationClassName("ZEL_ComputerSystem");
  alert.setSummary("Drive failure");
  alert.setEventCategory(4);
  alert.setOtherEventCategory("Storage");
  alert.setProbableCause(86);
  alert.setProbableCauseDescription("Disk failure");
  alert.setNetworkIPAddress(context());

  const CmpiCpp::CmpiInstance instance = alert.getInstance();
  // The first three names belong to no setter called here. With 21 setter calls and the extra
  // SystemName, that makes 3 + 21 + 1 = 25 names.
  const std::vector<std::string> expected = {
      "IndicationIdentifier",
      "IndicationTime",
      "PerceivedSeverity",
      "AlertingManagedElement",
      "AlertingElementFormat",
      "HWFirmwareVersion",
      "HWLogicalLocation",
      "HWPhysicalLocation",
      "DeviceControllerLogicalLocation",
      "HWSerialNumber",
      "HWManufacturer",
      "DeviceModel",
      "Description",
      "EventID",
      "AlertType",
      "ProviderName",
      "RecommendedActions",
      "SystemCreationClassName",
      "SystemName",
      "Summary",
      "EventCategory",
      "OtherEventCategory",
      "ProbableCause",
      "ProbableCauseDescription",
      "NetworkIPAddress",
  };
  // Comparing whole vectors catches a missing, additional or misplaced property alike.
  EXPECT_EQ(propertyNames(instance), expected);

  struct Text {
    const char* name;
    const char* value;
  };
  // RecommendedActions is left out because it is an array, checked at the end. NetworkIPAddress
  // depends on the machine and has its own test.
  const Text texts[] = {
      {"AlertingManagedElement", "root/nvt:ZEL_VLDiskDrive.DeviceID=\"1-2:5\""},
      {"HWFirmwareVersion", "Velora Array Physical Drive:HPD4"},
      {"HWLogicalLocation", "Port 1I Box 2 Bay 5"},
      {"HWPhysicalLocation", "Bay 5"},
      {"DeviceControllerLogicalLocation", "Velora Array in Slot 3"},
      {"HWSerialNumber", "Velora Array Physical Disk:S1"},
      {"HWManufacturer", "Maker"},
      {"DeviceModel", "MODEL-9"},
      {"Description", "Physical drive failed"},
      {"EventID", "3"},
      {"ProviderName", "ZELVeloraArray"},
      {"SystemCreationClassName", "ZEL_ComputerSystem"},
      {"SystemName", "node7"},
      {"Summary", "Drive failure"},
      {"OtherEventCategory", "Storage"},
      {"ProbableCauseDescription", "Disk failure"},
  };
  for (const Text& text : texts) {
    // Names the property in the failure message, which would otherwise show just the same line for
    // each table entry.
    SCOPED_TRACE(text.name);
    EXPECT_EQ(instance.getProperty(text.name).getType(), CMPI_string);
    EXPECT_EQ(instance.getProperty(text.name).as<std::string>(), text.value);
  }

  struct Number {
    const char* name;
    unsigned short value;
  };
  // PerceivedSeverity has no setter call above; its 5 is the last constructor argument.
  const Number numbers[] = {{"PerceivedSeverity", 5},
                            {"AlertingElementFormat", 2},
                            {"AlertType", 5},
                            {"EventCategory", 4},
                            {"ProbableCause", 86}};
  for (const Number& number : numbers) {
    SCOPED_TRACE(number.name);
    // The type is checked besides the value, since consumers of the instance see the declared CIM
    // type.
    EXPECT_EQ(instance.getProperty(number.name).getType(), CMPI_uint16);
    EXPECT_EQ(instance.getProperty(number.name).as<unsigned short>(), number.value);
  }

  const CmpiCpp::CmpiData actions = instance.getProperty("RecommendedActions");
  // ASSERT ends the test here, so a property of another type is not read as an array. The size
  // check below likewise protects the read of element 0.
  ASSERT_EQ(actions.getType(), CMPI_stringA);
  const CmpiCpp::CmpiArray actionList = actions.as<CmpiCpp::CmpiArray>();
  ASSERT_EQ(actionList.getSize(), 1u);
  // The setter takes one text, yet the property is an array of strings with that text as its only
  // element.
  EXPECT_EQ(actionList.getElementAt(0).as<std::string>(), "Replace the drive");
}

TEST_F(AlertIndicationTest, InstanceIsOfTheAlertClassInTheGivenNamespace) {
  ZEL::KXAlertIndication alert(logger, "ZEL_MPIndication", "root/nvt", 2);
  const CmpiCpp::CmpiInstance instance = alert.getInstance();
  EXPECT_EQ(instance.getClassName().str(), "ZEL_MPIndication");
  EXPECT_EQ(instance.getPath().getNameSpace().str(), "root/nvt");
}

TEST_F(AlertIndicationTest, OrderFollowsTheCallsNotTheClass) {
  // The base-server sender sets the description before the alerting element.
  ZEL::KXAlertIndication alert(logger, "ZEL_BaseServerIndication", "root/nvt", 2);
  // Description comes ahead of AlertingManagedElement here, the reverse of the first test, so a
  // fixed order inside the class would fail one of the two.
  alert.setDescription("Provider started");
  alert.setAlertingManagedElement("");
  alert.setAlertingElementFormat(2);
  alert.setEventID("1");
  const std::vector<std::string> expected = {"IndicationIdentifier",
                                             "IndicationTime",
                                             "PerceivedSeverity",
                                             "Description",
                                             "AlertingManagedElement",
                                             "AlertingElementFormat",
                                             "EventID"};
  EXPECT_EQ(propertyNames(alert.getInstance()), expected);
}

TEST_F(AlertIndicationTest, SettersNotCalledAddNothing) {
  ZEL::KXAlertIndication alert(logger, kAlertClass, "root/nvt", 3);
  alert.setDescription("Heartbeat");
  // A setter that is not called must leave its property out altogether, not add it with an empty
  // or null value.
  const std::vector<std::string> expected = {"IndicationIdentifier", "IndicationTime",
                                             "PerceivedSeverity", "Description"};
  EXPECT_EQ(propertyNames(alert.getInstance()), expected);
}

TEST_F(AlertIndicationTest, EmptyTextIsAddedWhenItsSetterIsCalled) {
  ZEL::KXAlertIndication alert(logger, "ZEL_VeloraArrayStorageVolumeIndication", "root/nvt", 4);
  alert.setHWLogicalLocation("");
  // The counterpart of the previous test: an empty text given explicitly is a value, so the
  // property must exist and read as "".
  EXPECT_EQ(alert.getInstance().getProperty("HWLogicalLocation").as<std::string>(), "");
}

TEST_F(AlertIndicationTest, SettingAgainReplacesTheValueInPlace) {
  ZEL::KXAlertIndication alert(logger, kAlertClass, "root/nvt", 3);
  alert.setSummary("first");
  alert.setEventID("7");
  // The second call must change the value but not the position: Summary stays ahead of EventID,
  // and no second Summary appears.
  alert.setSummary("second");
  const CmpiCpp::CmpiInstance instance = alert.getInstance();
  const std::vector<std::string> expected = {"IndicationIdentifier", "IndicationTime",
                                             "PerceivedSeverity", "Summary", "EventID"};
  EXPECT_EQ(propertyNames(instance), expected);
  EXPECT_EQ(instance.getProperty("Summary").as<std::string>(), "second");
}

TEST_F(AlertIndicationTest, IdentifierIsTheIdAndDiffersBetweenAlerts) {
  ZEL::KXAlertIndication first(logger, kAlertClass, "root/nvt", 2);
  ZEL::KXAlertIndication second(logger, kAlertClass, "root/nvt", 2);
  EXPECT_NE(first.getId(), second.getId());
  // The identifier property is the decimal text of getId(), so the two can be matched when an
  // alert is traced.
  EXPECT_EQ(first.getInstance().getProperty("IndicationIdentifier").as<std::string>(),
            std::to_string(first.getId()));
  EXPECT_EQ(second.getInstance().getProperty("IndicationIdentifier").as<std::string>(),
            std::to_string(second.getId()));
}

TEST_F(AlertIndicationTest, IdsStayUniqueAcrossThreads) {
  constexpr int kThreads = 8;
  constexpr int kAlertsPerThread = 500;
  std::mutex mutex;
  std::set<unsigned long> ids;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The lambda captures by reference, which is sound because all threads are joined before mutex
    // and ids go out of scope.
    threads.emplace_back([&] {
      // Each thread has its own logger, so the fixture's logger is not shared and ids are the only
      // thing under contention.
      Logger own("AlertIndicationTest");
      std::vector<unsigned long> mine;
      for (int i = 0; i < kAlertsPerThread; ++i) {
        // Each alert is a temporary that is gone before the next one is built, so ids must not be
        // reused after an alert is destroyed.
        mine.push_back(ZEL::KXAlertIndication(own, kAlertClass, "root/nvt", 2).getId());
      }
      // Taken once per thread after its loop. Locking around each construction would make the
      // threads take turns and hide a race in the id counter.
      std::lock_guard<std::mutex> lock(mutex);
      ids.insert(mine.begin(), mine.end());
    });
  }
  // After the joins no thread touches ids, so it can be read without the lock.
  for (std::thread& thread : threads) thread.join();
  // A set drops duplicates, so a single repeated id makes the size fall below 8 * 500 = 4000.
  EXPECT_EQ(ids.size(), static_cast<size_t>(kThreads * kAlertsPerThread));
}

TEST_F(AlertIndicationTest, IndicationTimeIsTheTimeOfGetInstance) {
  ZEL::KXAlertIndication alert(logger, kAlertClass, "root/nvt", 2);
  // The precise clock, as the broker's: time() reads a coarser one that may lag it
  // across a second's boundary.
  const std::time_t before = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // Called between the two clock readings, so the time it stamps must lie between them.
  const CmpiCpp::CmpiInstance instance = alert.getInstance();
  const std::time_t after = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  const CmpiCpp::CmpiDateTime time =
      instance.getProperty("IndicationTime").as<CmpiCpp::CmpiDateTime>();
  EXPECT_FALSE(time.isInterval());
  // Both bounds are inclusive as the values are whole seconds: usually all three are equal, and if
  // a second passes meanwhile either value is accepted.
  EXPECT_GE(time.getTimeT(), before);
  EXPECT_LE(time.getTimeT(), after);
}

TEST_F(AlertIndicationTest, NetworkAddressIsAnIPv4AddressOfThisHost) {
  ZEL::KXAlertIndication alert(logger, kAlertClass, "root/nvt", 2);
  alert.setNetworkIPAddress(context());
  const std::string address = alert.getInstance().getProperty("NetworkIPAddress").as<std::string>();
  in_addr parsed{};
  // inet_pton() returns 1 only for a well-formed IPv4 address, so an empty text or a host name
  // fails; the address is printed in that case.
  EXPECT_EQ(inet_pton(AF_INET, address.c_str(), &parsed), 1) << address;
  // The expected address is asked from the class itself, since it differs from machine to machine.
  EXPECT_EQ(address, ZEL::KXAlertIndication::hostIPAddress());
}

}  // namespace
