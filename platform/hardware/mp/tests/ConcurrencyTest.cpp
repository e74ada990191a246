// The simulated libraries used from several threads while the description changes.
#include "ComputerSystemLedMRA.h"
#include "ComputerSystemMRA.h"
#include "ComputerSystemMRADataObject.h"
#include "ComputerSystemMRALedDataObject.h"
#include "HardwareTest.h"
#include "MPMRA.h"
#include "MPMRADataObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// The two texts differ in each value the workers look at, and also in shape: the first processor
// has two refresh steps here and one in kSecond, so its step list changes between calls.
const char kFirst[] = R"({
  "computerSystem": {"updated": {"solutionName": "A"}, "led": {"records": [{"type": 1}]}},
  "managementProcessor": {"processors": [
    {"nicStatus": 2, "statusRefreshes": [{"selfTestError": 1}, {"selfTestError": 2}]},
    {"nicStatus": 2, "fwVersion": "1.0"}]}})";
const char kSecond[] = R"({
  "computerSystem": {"updated": {"solutionName": "B"}, "led": {"records": [{"type": 4}]}},
  "managementProcessor": {"processors": [
    {"nicStatus": 5, "statusRefreshes": [{"selfTestError": 3}]},
    {"nicStatus": 6, "fwVersion": "2.0"}]}})";

class ConcurrencyTest : public hwtest::HardwareTest {};

TEST_F(ConcurrencyTest, SharedDataSourcesServeSeveralThreadsWhileTheDescriptionChanges) {
  describe(kFirst);
  std::unique_ptr<MPMRA> processors(mpMRAFactory(logger));
  std::unique_ptr<ComputerSystemMRA> computerSystem(computerSystemMRAFactory(logger));
  ASSERT_TRUE(processors);
  ASSERT_TRUE(computerSystem);
  // Both records are filled before any thread starts; the workers then only copy from them.
  std::vector<MPMRADataObject> records(2, MPMRADataObject(logger));
  ASSERT_EQ(processors->getFirstData(&records[0]), 0);
  ASSERT_EQ(processors->getNextData(&records[1]), 0);

  std::atomic<bool> stop{false};
  std::thread editor([&stop] {
    // Starts with kSecond because kFirst is already being served, so the first edit is a real
    // change.
    for (int i = 0; !stop; ++i) describe(i % 2 == 0 ? kSecond : kFirst);
  });
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&, t] {
      Logger threadLogger("worker");
      // Each worker refreshes its own copy, so just the data sources are shared. Workers 0 and 2
      // follow the first processor, 1 and 3 the second.
      MPMRADataObject record = records[static_cast<std::size_t>(t % 2)];
      ComputerSystemMRADataObject system(threadLogger);
      ComputerSystemMRALedDataObject led(threadLogger);
      for (int i = 0; i < 200; ++i) {
        const int nic = processors->getUpdatedNicStatus(&record);
        // A worker cannot tell which text is current, so a value from either passes: 2 from
        // kFirst, 5 or 6 from kSecond.
        EXPECT_TRUE(nic == 2 || nic == 5 || nic == 6) << nic;
        processors->getUpdatedMPStatus(&record);
        processors->getUpdatedMPFW(&record);
        computerSystem->getUpdatedData(&system);
        std::unique_ptr<ComputerSystemLedMRA> leds(computerSystemLedMRAFactory(threadLogger));
        if (leds) leds->getFirstData(false, &led);
      }
      std::string solution;
      // A failed ASSERT here ends this worker's function only, not the test.
      ASSERT_EQ(system.getSolutionName(solution), 0);
      EXPECT_TRUE(solution == "A" || solution == "B") << solution;
    });
  }
  // The workers are joined before stop is set, so the edits go on for as long as they run.
  for (std::thread& worker : workers) worker.join();
  stop = true;
  editor.join();
  // Four workers with 200 rounds each call getUpdatedData 800 times; a lower count would mean lost
  // updates.
  EXPECT_EQ(ComputerSystemMRATestHooks::updatedDataCalls(), 800u);
  EXPECT_EQ(warnings("hardware description"), 0u);
}

}  // namespace
