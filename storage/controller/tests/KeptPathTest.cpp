// Kept paths of a controller's elements and of the associations over them: while
// nothing a key reads was stored again, every request hands back a copy sharing
// the kept clone; a stored change of a key input is seen by the very next one.
#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "InternalVeloraArrayControllerMRA.h"
#include "LogCapture.h"
#include "Logger.h"
#include "VeloraArrayControllerData.h"
#include "ZEL/ZELUtil.h"
#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLArraySystemFirmware.h"
#include "controller/ZEL_VLComputerSystemArraySystem.h"
#include "controller/ZEL_VLFirmware.h"
#include "hw/HardwareDescription.h"

#include <cimom/Broker.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>

namespace {

const char* const kNamespace = "root/nvt";

VeloraArrayControllerData dataOf(const std::string& serialNumber, physloc_t location) {
  VeloraArrayControllerData::Values values;
  values.serialNumber = serialNumber;
  values.physloc = location;
  return VeloraArrayControllerData(values);
}

const physloc_t kEmbedded = {{1, 0, 0, 0, 0, 0, 0, 0}};
const physloc_t kSlot3 = {{5, 0, 3, 0, 0, 0, 0, 0}};

// One controller, its baseline stored, an array system and its firmware, and two
// associations over the array system: one to the firmware, one to the host.
class KeptPathTest : public testing::Test {
 protected:
  KeptPathTest() {
    setenv("ZEL_HOSTNAME", "testhost", 1);
    hw::HardwareDescription::setTextForTests(
        R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"}}]}})");
    ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker(_cimom.cmpi()));
    _source.reset(internalVeloraArrayControllerMRAFactory(logger));
    controller = _source->getFirstData();
    controller->setLastVLData(dataOf("PSN1", kEmbedded));
    system = std::make_unique<ZEL::ZEL_VLArraySystem>(logger, kNamespace, 1, controller);
    firmware = std::make_unique<ZEL::ZEL_VLFirmware>(logger, kNamespace, 1, controller);
    toFirmware = std::make_unique<ZEL::ZEL_VLArraySystemFirmware>(logger, kNamespace, system.get(),
                                                                  firmware.get());
    toHost = std::make_unique<ZEL::ZEL_VLComputerSystemArraySystem>(
        logger, kNamespace, ZEL::ZELUtil::getComputerSystemPath(), system.get());
  }
  ~KeptPathTest() override {
    toHost.reset();
    toFirmware.reset();
    firmware.reset();
    system.reset();
    _source.reset();
    ZEL::ZELUtil::setBroker(CmpiCpp::CmpiBroker());
    hw::HardwareDescription::resetForTests();
    unsetenv("ZEL_HOSTNAME");
  }

  LogCapture log;
  Logger logger{"test"};
  VeloraArrayController* controller = nullptr;
  std::unique_ptr<ZEL::ZEL_VLArraySystem> system;
  std::unique_ptr<ZEL::ZEL_VLFirmware> firmware;
  std::unique_ptr<ZEL::ZEL_VLArraySystemFirmware> toFirmware;
  std::unique_ptr<ZEL::ZEL_VLComputerSystemArraySystem> toHost;

 private:
  cimom::Broker _cimom;
  cimom::CallScope _scope;
  std::unique_ptr<InternalVeloraArrayControllerMRA> _source;
};

TEST_F(KeptPathTest, AnUnchangedInputHandsBackTheKeptClone) {
  const CmpiCpp::CmpiObjectPath element = system->getPath();
  const CmpiCpp::CmpiObjectPath link = toFirmware->getPath();
  const CmpiCpp::CmpiObjectPath hostLink = toHost->getPath();
  EXPECT_TRUE(system->getPath().sameObject(element));
  EXPECT_TRUE(toFirmware->getPath().sameObject(link));
  EXPECT_TRUE(toHost->getPath().sameObject(hostLink));
  EXPECT_TRUE(toFirmware->getAssociatedPath(firmware->getPath()).sameObject(element));

  // The same data stored again: the keys are read again and found equal.
  controller->setLastVLData(dataOf("PSN1", kEmbedded));
  EXPECT_TRUE(system->getPath().sameObject(element));
  EXPECT_TRUE(toFirmware->getPath().sameObject(link));
  EXPECT_TRUE(toHost->getPath().sameObject(hostLink));

  // A caller may change its copy; the kept path stays as it was.
  CmpiCpp::CmpiObjectPath changed = system->getPath();
  changed.addKey("Name", "other");
  EXPECT_EQ(system->getPath().str(), element.str());
}

struct Change {
  const char* name;
  std::function<void(VeloraArrayController&)> make;
  const char* host;
  const char* systemName;
};

const Change kChanges[] = {
    {"SerialNumber", [](VeloraArrayController& c) { c.setLastVLData(dataOf("PSN2", kEmbedded)); },
     "testhost", "PSN2"},
    {"LocationWithoutSerialNumber",
     [](VeloraArrayController& c) { c.setLastVLData(dataOf("", kSlot3)); }, "testhost",
     "PCISLOT-0500030000000000-1"},
    {"HostName", [](VeloraArrayController&) { setenv("ZEL_HOSTNAME", "renamedhost", 1); },
     "renamedhost", "PSN1"},
};

class KeptPathChangeTest : public KeptPathTest, public testing::WithParamInterface<Change> {};

TEST_P(KeptPathChangeTest, AStoredChangeIsSeenByTheNextRequest) {
  const Change& change = GetParam();
  const CmpiCpp::CmpiObjectPath element = system->getPath();
  const CmpiCpp::CmpiObjectPath link = toFirmware->getPath();
  const CmpiCpp::CmpiObjectPath hostLink = toHost->getPath();
  change.make(*controller);

  const std::string system =
      "/root/nvt:ZEL_VLArraySystem.CreationClassName=\"ZEL_VLArraySystem\","
      "Name=\"" +
      std::string(change.systemName) + "\"";
  const CmpiCpp::CmpiObjectPath now = this->system->getPath();
  EXPECT_EQ(now.str(), "//" + std::string(change.host) + system);
  EXPECT_FALSE(now.sameObject(element));
  for (const CmpiCpp::CmpiObjectPath& path : {toFirmware->getPath(), toHost->getPath()}) {
    EXPECT_EQ(path.getHost().str(), change.host);
    EXPECT_FALSE(path.sameObject(link) || path.sameObject(hostLink));
  }
  EXPECT_EQ(toFirmware->getPath().getKey("System").as<CmpiCpp::CmpiObjectPath>(), now);
  EXPECT_EQ(toFirmware->getAssociatedPath(firmware->getPath()).str(), now.str());
  EXPECT_FALSE(toHost->getAssociatedPath(now).empty());
  // The old path names an end no more when a key of it changed (equality ignores the host).
  if (element != now) {
    EXPECT_TRUE(toHost->getAssociatedPath(element).empty());
  }
  // Asked again, the changed paths are kept in turn.
  EXPECT_TRUE(this->system->getPath().sameObject(now));
}

INSTANTIATE_TEST_SUITE_P(EachKeyInput, KeptPathChangeTest, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<Change>& info) {
                           return info.param.name;
                         });

}  // namespace
