// VersionProperties: the version properties a software identity reports for a
// version text: VersionString as read, then MajorVersion and MinorVersion when
// the text is a valid dotted version and each part can be read. Stateless;
// reads only its arguments.
#pragma once

#include "CmpiCpp/CmpiInstance.h"

#include <string>

namespace ZEL {

void addVersionProperties(const CmpiCpp::CmpiInstance& instance, const std::string& version);

}  // namespace ZEL
