// VolumeFamily: the part of the storage model that one logical drive brings,
// made and taken out as one.
//
// The family keeps the provider's logger by reference and a copy of the
// namespace; it keeps no instance. Not thread-safe: used during the provider's
// construction (the discovery) or under the provider lock.
#pragma once

#include "Logger.h"

#include <string>

namespace ZEL {

class VolumeFamily {
 public:
  VolumeFamily(Logger& logger, const std::string& nameSpace);

 private:
  Logger& _logger;
  const std::string _namespace;
};

}  // namespace ZEL
