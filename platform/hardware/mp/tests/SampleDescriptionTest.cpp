// The embedded sample server, read by every simulated library of this directory.
#include "ComputerSystemLedMRA.h"
#include "ComputerSystemMRA.h"
#include "ComputerSystemMRADataObject.h"
#include "ComputerSystemMRALedDataObject.h"
#include "HardwareTest.h"
#include "MPMRA.h"
#include "MPMRADataObject.h"
#include "SFWMRA.h"
#include "SFWMRADataObject.h"
#include "ZEL/DataStore.h"
#include "ZEL/ZELEVFilters.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The base fixture supplies describe, the logger and the warning count; nothing needs adding here.
class SampleDescriptionTest : public hwtest::HardwareTest {};

TEST_F(SampleDescriptionTest, EveryLibraryReadsTheSampleWithoutFindings) {
  // The description has to be in place before the factories below are called, as each library is
  // meant to read the sample.
  describe(hw::HardwareDescription::sampleText());

  std::unique_ptr<ComputerSystemMRA> computerSystem(computerSystemMRAFactory(logger));
  // A null library stops the test here, since the next lines dereference it. The data calls use
  // EXPECT instead, so one failing library does not hide the results of the others.
  ASSERT_TRUE(computerSystem);
  ComputerSystemMRADataObject record(logger);
  EXPECT_EQ(computerSystem->getFirstData(false, &record), 0);
  EXPECT_EQ(computerSystem->getUpdatedData(&record), 0);

  std::unique_ptr<ComputerSystemLedMRA> leds(computerSystemLedMRAFactory(logger));
  ASSERT_TRUE(leds);
  ComputerSystemMRALedDataObject led(logger);
  EXPECT_EQ(leds->getFirstData(false, &led), 0);

  std::unique_ptr<SFWMRA> firmware(sfwMRAFactory(logger));
  ASSERT_TRUE(firmware);
  SFWMRADataObject image(logger);
  EXPECT_EQ(firmware->getFirstData(&image), 0);

  std::unique_ptr<MPMRA> processors(mpMRAFactory(logger));
  ASSERT_TRUE(processors);
  MPMRADataObject processor(logger);
  EXPECT_EQ(processors->getFirstData(&processor), 0);
  // Both refreshes work on the object that getFirstData filled, so they must come after it.
  EXPECT_EQ(processors->getUpdatedMPStatus(&processor), 0);
  EXPECT_EQ(processors->getUpdatedMPFW(&processor), 0);

  std::vector<bool> bits;
  EXPECT_EQ(ZEL::ZELEVFilters::getMPEVFilter(&bits), 0);
  EXPECT_TRUE(std::unique_ptr<ZEL::DataStore>(ZEL::makeDataStore("ZELMPLite")));

  // This count has to stay last: a warning logged by a read placed after it would go unnoticed.
  EXPECT_EQ(warnings("hardware description"), 0u);
}

}  // namespace
