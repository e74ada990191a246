// The instances cimhost's object manager answers for itself.
//
// Until the hardware description exists, the hypervisor's software identity
// is a fixed pair of "HVX_HypervisorSoftwareIdentity" instances in
// "root/cimv2" (InstanceID key, ElementName, LastStartTime): the running
// image and its "Alt Boot Bank". They are cloned into the object manager.
#pragma once

#include "cimom/ObjectManager.h"

namespace cimom {

void addHypervisorIdentity(ObjectManager& om);

}  // namespace cimom
