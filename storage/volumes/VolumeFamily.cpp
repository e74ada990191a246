#include "volumes/VolumeFamily.h"

namespace ZEL {

VolumeFamily::VolumeFamily(Logger& logger, const std::string& nameSpace)
    : _logger(logger), _namespace(nameSpace) {}

}  // namespace ZEL
