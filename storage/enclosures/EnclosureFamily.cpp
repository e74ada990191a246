#include "enclosures/EnclosureFamily.h"

namespace ZEL {

EnclosureFamily::EnclosureFamily(Logger& logger, const std::string& nameSpace)
    : _logger(logger), _namespace(nameSpace) {}

void EnclosureFamily::add(InstanceSink&, int, VeloraArrayController*, const VeloraArrayEnclosure&,
                          ZEL_VLArraySystem*, ZEL_VLPhysicalPackage*,
                          std::vector<DriveCagePathRecord>&) {}

void EnclosureFamily::linkDiskPackage(InstanceSink&, const std::vector<DriveCagePathRecord>&,
                                      ZEL_VLDiskPhysicalPackage*) const {}

void EnclosureFamily::currentDriveCages(CmpiManagedInstanceCollection&, int,
                                        const std::vector<VeloraArrayEnclosure>&,
                                        std::vector<DriveCagePathRecord>&) const {}

std::vector<CmpiCpp::CmpiObjectPath> EnclosureFamily::elementsOf(
    CmpiManagedInstanceCollection&, int, const std::vector<VeloraArrayEnclosure>&) const {
  return {};
}

}  // namespace ZEL
