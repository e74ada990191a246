/*
 * Reports the version text even when it is not valid, and leaves out a number that cannot be read
 * instead of reporting it as 0.
 */
#include "core/base/VersionProperties.h"

#include "ZEL/ZELUtil.h"

namespace ZEL {

void addVersionProperties(const CmpiCpp::CmpiInstance& instance, const std::string& version) {
  instance.addProperty("VersionString", version);
  if (!ZELUtil::validateVersion(version)) return;
  unsigned short major = 0;
  if (ZELUtil::stringVersionToMajor(version, major)) instance.addProperty("MajorVersion", major);
  unsigned short minor = 0;
  if (ZELUtil::stringVersionToMinor(version, minor)) instance.addProperty("MinorVersion", minor);
}

}  // namespace ZEL
