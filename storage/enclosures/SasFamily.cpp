#include "enclosures/SasFamily.h"

namespace ZEL {

SasFamily::SasFamily(Logger& logger, const std::string& nameSpace)
    : _logger(logger), _namespace(nameSpace) {}

void SasFamily::addInitiators(InstanceSink&, int, VeloraArrayController*,
                              const std::vector<std::string>&, ZEL_VLArraySystem*,
                              ZEL_VLPortController*,
                              std::vector<ZEL_VLISASSCSIProtocolEndpoint*>&) {}

ZEL_VLTSASSCSIProtocolEndpoint* SasFamily::addTargetPath(
    InstanceSink&, int, VeloraArrayController*, const VeloraArrayPhysicalDisk&,
    const VeloraArrayPhysicalPath&, int, ZEL_VLArraySystem*, ZEL_VLDiskDrive*, ZEL_VLStorageExtent*,
    const std::vector<ZEL_VLISASSCSIProtocolEndpoint*>&) {
  return nullptr;
}

void SasFamily::addTargetPaths(InstanceSink&, int, VeloraArrayController*,
                               const VeloraArrayPhysicalDisk&, ZEL_VLArraySystem*, ZEL_VLDiskDrive*,
                               ZEL_VLStorageExtent*,
                               const std::vector<ZEL_VLISASSCSIProtocolEndpoint*>&) {}

std::vector<ZEL_VLISASSCSIProtocolEndpoint*> SasFamily::initiatorEndpointsOf(
    CmpiManagedInstanceCollection&, int) const {
  return {};
}

int SasFamily::nextPathIndex(CmpiManagedInstanceCollection&, int, const VeloraArrayPhysicalDisk&,
                             int position) const {
  return position;
}

std::vector<CmpiCpp::CmpiObjectPath> SasFamily::elementsOf(
    CmpiManagedInstanceCollection&, int, const std::vector<VeloraArrayPhysicalDisk>&) const {
  return {};
}

}  // namespace ZEL
