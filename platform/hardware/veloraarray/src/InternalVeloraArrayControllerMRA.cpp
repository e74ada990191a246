/*
 * Builds the list of array controllers from one StorageSource at the first request and hands them
 * out one after another. getFirstData() and getNextData() both go through walk(), so either may be
 * called first.
 */
#include "InternalVeloraArrayControllerMRA.h"

#include "StorageSource.h"

InternalVeloraArrayControllerMRA::InternalVeloraArrayControllerMRA(Logger& logger)
    : _source(std::make_unique<StorageSource>(logger)) {}

InternalVeloraArrayControllerMRA::~InternalVeloraArrayControllerMRA() {
  // The controllers refer to the source: they go first.
  _controllers.clear();
}

void InternalVeloraArrayControllerMRA::walk() {
  const auto lock = _source->lock();
  if (_walked) return;
  // Set before the load, so a load that throws is not repeated by a later call.
  _walked = true;
  _source->loadControllers();
  for (std::size_t i = 0; i < _source->controllerCount(); ++i) {
    _controllers.emplace_back(new VeloraArrayController(*_source, i));
  }
}

VeloraArrayController* InternalVeloraArrayControllerMRA::getFirstData() {
  walk();
  return _controllers.empty() ? nullptr : _controllers.front().get();
}

// The last controller, a pointer that is not in the list and an empty list all give null.
VeloraArrayController* InternalVeloraArrayControllerMRA::getNextData(
    VeloraArrayController* present) {
  walk();
  for (std::size_t i = 0; i + 1 < _controllers.size(); ++i) {
    if (_controllers[i].get() == present) return _controllers[i + 1].get();
  }
  return nullptr;
}

InternalVeloraArrayControllerMRA* internalVeloraArrayControllerMRAFactory(Logger& logger) {
  return new InternalVeloraArrayControllerMRA(logger);
}
