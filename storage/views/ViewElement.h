// ViewElement: the shape the hypervisor's view classes share.
//
// A view shows one controller, or one element of it (firmware, battery, logical
// drive, physical disk), in the hypervisor's namespace "root/cimv2". On top of
// the controller element (namespace, own logger with ":" and the class name
// appended, 1-based controller number, non-owning controller pointer,
// "cxtor()"/"dxtor()") it builds its path from keys fixed at construction, so
// getPath reads no data, and it reads the controller's current data (not the
// last polled snapshot) on every instance request. A view reports HealthState
// and no OperationalStatus and never throws from getInstance. Owned by the
// provider's collection; no lock of its own (the provider lock covers every
// call).
#pragma once

#include "core/base/ControllerElement.h"

#include <cstdint>
#include <string>

namespace ZEL {

// The CIM health states the views report: 0 when the state cannot be told.
struct ViewHealth {
  static constexpr unsigned short kUnknown = 0;
  static constexpr unsigned short kOk = 5;
  static constexpr unsigned short kDegraded = 10;
  static constexpr unsigned short kMajorFailure = 20;
};

// The size in GB that the volume and extent views show: whole units of 1048576
// blocks, times the block size, divided by 1024, each step truncating.
std::int64_t viewSizeInGB(std::int64_t totalBlocks, std::int32_t blockSize);

class ViewElement : public ControllerElement {
 public:
  // The path of viewKeys(), built once and then kept while the host name stays;
  // reads no controller data.
  CmpiCpp::CmpiObjectPath getPath() override;

 protected:
  ViewElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
              VeloraArrayController* controller, const char* className);

  // The view's keys, in key order; fixed from construction on.
  virtual KeyList viewKeys() const = 0;
  KeyList keys(const VeloraArrayControllerData& data) const final;

  // A fresh copy of the controller's current data.
  VeloraArrayControllerData currentData() const;
  // A new instance on getPath() with every key of viewKeys() as a property.
  CmpiCpp::CmpiInstance newViewInstance();

  // Logs `text` through a logger with an empty source, then hands `logger` on:
  // the opening line of the volume and extent views, written before their own
  // logger is set up.
  static Logger& announced(Logger& logger, const char* text);
};

}  // namespace ZEL
