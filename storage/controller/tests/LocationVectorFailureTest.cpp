// The two location classes when the location functions cannot build the
// location vectors: the instance request ends with status 100 and its text,
// the error is logged in each class's own words, and the path still answers.
#include "controller/ZEL_VLArrayControllerLocation.h"
#include "controller/ZEL_VLArraySystemLocation.h"

#include "CmpiCpp/CmpiStatus.h"
#include "InternalVeloraArrayControllerMRA.h"
#include "LogCapture.h"
#include "Logger.h"
#include "ZEL/ZELPhysloc.h"
#include "ZEL/ZELUtil.h"
#include "hw/HardwareDescription.h"

#include <cimom/Broker.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using ZEL::ControllerElement;

// One controller in PCI slot 3, as the discovery leaves it: its last polled
// data is the current data.
class LocationVectorFailureTest : public testing::Test {
 protected:
  // The host name, the hardware description and the broker are all set before the factory builds
  // the source and getFirstData hands out the controller. The physloc values 5, 0, 3 come back in
  // the tests as the "0500030000000000" part of the expected Name key.
  LocationVectorFailureTest() {
    setenv("ZEL_HOSTNAME", "testhost", 1);
    hw::HardwareDescription::setTextForTests(
        R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1",)"
        R"( "physloc": [5, 0, 3, 0, 0, 0, 0, 0]}}]}})");
    ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker(_cimom.cmpi()));
    _source.reset(internalVeloraArrayControllerMRAFactory(logger));
    controller = _source->getFirstData();
    controller->setLastVLData(controller->getVLData());
  }
  // The injected failures are set through static functions, so they outlive a test unless they are
  // cleared here. The source goes before the broker and the description that were in place when it
  // was made.
  ~LocationVectorFailureTest() override {
    ZEL::ZELPhysloc::clearLocationVectorFailures();
    _source.reset();
    ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker());
    hw::HardwareDescription::resetForTests();
    unsetenv("ZEL_HOSTNAME");
  }

  LogCapture log;
  // Comes from _source, so it must not be used once _source has been reset in the destructor.
  VeloraArrayController* controller = nullptr;
  Logger logger{"test"};

 private:
  cimom::Broker _cimom;
  cimom::CallScope _scope;
  std::unique_ptr<InternalVeloraArrayControllerMRA> _source;
};

struct FailureCase {
  const char* name;
  std::function<ControllerElement*(Logger&, VeloraArrayController*)> make;
  // Called after make, so the element is built normally and only the later calls meet the failure.
  std::function<void()> fail;
  const char* thrown;
  // Differs from the thrown text by a detail in each class: "locationInfo" against "LocationInfo"
  // for the system location, "indexed" against "index" for the controller location. The two fields
  // therefore cannot be merged.
  const char* logged;
};

class LocationVectorFailureCaseTest : public LocationVectorFailureTest,
                                      public testing::WithParamInterface<FailureCase> {};

TEST_P(LocationVectorFailureCaseTest, InstanceThrowsStatus100AndPathStillAnswers) {
  std::unique_ptr<ControllerElement> element(GetParam().make(logger, controller));
  GetParam().fail();
  try {
    element->getInstance();
    // Reached only when getInstance returns normally, which would otherwise let the test pass
    // without checking a status.
    ADD_FAILURE() << "no status thrown";
  } catch (const CmpiCpp::CmpiStatus& status) {
    EXPECT_EQ(status.getRC(), 100);
    EXPECT_EQ(status.getMsg(), GetParam().thrown);
  }
  EXPECT_EQ(log.count(LogLevel::Error, GetParam().logged), 1u);
  // The failure is still set here, which shows that the path does not depend on the vectors. The
  // final 1 is the controller number given to make.
  EXPECT_EQ(element->getPath().getKey("Name").str(), "PCISLOT-0500030000000000-1");
}

// The counterpart without a call to fail. It shows that the status in the other test comes from
// the injected failure and not from the fixture's data.
TEST_P(LocationVectorFailureCaseTest, InstanceIsBuiltWhileTheVectorsCanBeMade) {
  std::unique_ptr<ControllerElement> element(GetParam().make(logger, controller));
  EXPECT_NO_THROW(element->getInstance());
  EXPECT_EQ(log.count(LogLevel::Error, "lengths do not match"), 0u);
}

const physloc_t kSlot3 = {{5, 0, 3, 0, 0, 0, 0, 0}};

// The system location fails by physical location, the controller location by the text "Slot 3".
// Both match the fixture's one controller, so a change of its slot must be made in both cases too.
INSTANTIATE_TEST_SUITE_P(
    Classes, LocationVectorFailureCaseTest,
    testing::Values(
        FailureCase{"ArraySystemLocation",
                    [](Logger& logger, VeloraArrayController* controller) -> ControllerElement* {
                      return new ZEL::ZEL_VLArraySystemLocation(logger, "root/nvt", 1, controller);
                    },
                    [] { ZEL::ZELPhysloc::setLocationVectorFailure(kSlot3); },
                    "lengths do not match for indexed arrays LocationInfo and LocationInfoDesc.",
                    "lengths do not match for indexed arrays locationInfo and LocationInfoDesc."},
        FailureCase{"ArrayControllerLocation",
                    [](Logger& logger, VeloraArrayController* controller) -> ControllerElement* {
                      return new ZEL::ZEL_VLArrayControllerLocation(logger, "root/nvt", 1,
                                                                    controller);
                    },
                    [] { ZEL::ZELPhysloc::setLocationVectorFailure(std::string("Slot 3")); },
                    "lengths do not match for index arrays LocationInfo and LocationInfoDesc.",
                    "lengths do not match for indexed arrays LocationInfo and LocationInfoDesc."}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
