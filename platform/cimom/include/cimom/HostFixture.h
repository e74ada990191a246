// The instances cimhost's object manager answers for itself, for tests and
// programs that make their own object manager.
//
// addHypervisorIdentity publishes, once, the "HVX_HypervisorSoftwareIdentity"
// instances in "root/cimv2" of the hardware description in force (the file
// named by ZEL_HARDWARE_DESCRIPTION, else the embedded sample server with its
// running image and its "Alt Boot Bank"); see cimom/HypervisorIdentity.h.
// cimhost itself follows the description as it changes
// (HypervisorIdentity::follow).
#pragma once

#include "cimom/ObjectManager.h"

namespace cimom {

void addHypervisorIdentity(ObjectManager& om);

}  // namespace cimom
