// The hypervisor's software identity as own instances (see cimom/HostFixture.h).
#include "cimom/HostFixture.h"

#include "cimom/HypervisorIdentity.h"

#include <hw/HardwareDescription.h>

namespace cimom {

void addHypervisorIdentity(ObjectManager& om) {
  Logger logger("cimhost");
  HypervisorIdentity::publish(om, hw::HardwareDescription::current(logger).document(logger),
                              logger);
}

}  // namespace cimom
