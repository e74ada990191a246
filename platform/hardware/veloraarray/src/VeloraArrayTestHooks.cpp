/*
 * Lets tests read a controller's internal call records and counters, each copied out while the
 * source's lock is held.
 */
#include "VeloraArrayTestHooks.h"

#include "StorageSource.h"
#include "VeloraArrayController.h"

VeloraArrayIdentifyCall VeloraArrayTestHooks::lastIdentifyCall(
    const VeloraArrayController& controller) {
  // Held until the result has been copied, so the state cannot change halfway under code that
  // takes the same lock.
  const auto lock = controller._source.lock();
  return controller._source.state(controller._index).lastIdentify;
}

VeloraArrayCounters VeloraArrayTestHooks::counters(const VeloraArrayController& controller) {
  const auto lock = controller._source.lock();
  // A reference into shared state, to be used only while the lock is held; the counters are copied
  // so that the caller needs no lock and sees values from one moment.
  const ControllerState& state = controller._source.state(controller._index);
  VeloraArrayCounters counters;
  counters.controllerData = state.controllerDataCount;
  counters.consumedControllerData = state.consumedControllerDataCount;
  counters.diskVector = state.diskVectorCount;
  counters.consumedDiskVector = state.consumedDiskVectorCount;
  counters.possibleSignificantDiskVectorChange = state.significantCount;
  counters.consumedPossibleSignificantDiskVectorChange = state.consumedSignificantCount;
  return counters;
}
