// VersionNumbers: the MajorVersion, MinorVersion and (where asked) RevisionNumber properties of
// a version text, each added on its own when the framework accepts the text and its own split
// succeeds. Shared by the provider software identity and the system firmware. Stateless.
#pragma once

#include "CmpiCpp/CmpiInstance.h"

#include <string>

namespace ZEL {

enum class WithRevision { No, Yes };

void addVersionNumbers(const CmpiCpp::CmpiInstance& instance, const std::string& version,
                       WithRevision revision);

}  // namespace ZEL
