/*
 * Adds the numeric parts of a version text to an instance; a text that fails validation adds
 * nothing at all.
 */
#include "VersionNumbers.h"

#include "ZEL/ZELUtil.h"

namespace ZEL {
namespace {

void addSplit(const CmpiCpp::CmpiInstance& instance, const char* name, const std::string& version,
              bool (*split)(const std::string&, unsigned short&)) {
  unsigned short number = 0;
  // The number counts only when split reports success, so a failed part leaves its property out
  // instead of showing 0.
  if (split(version, number)) instance.addProperty(name, number);
}

}  // namespace

void addVersionNumbers(const CmpiCpp::CmpiInstance& instance, const std::string& version,
                       WithRevision revision) {
  if (!ZELUtil::validateVersion(version)) return;
  addSplit(instance, "MajorVersion", version, &ZELUtil::stringVersionToMajor);
  addSplit(instance, "MinorVersion", version, &ZELUtil::stringVersionToMinor);
  if (revision == WithRevision::Yes) {
    addSplit(instance, "RevisionNumber", version, &ZELUtil::stringVersionToRevision);
  }
}

}  // namespace ZEL
