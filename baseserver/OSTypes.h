// OSTypes: the CIM OSType of the computer-system record's operating-system kind, shared by the
// operating system (OSType) and the provider software identity (TargetOSTypes): kind 1 gives
// 39, kind 2 gives 36, any other kind or an unreadable one gives 0. A stateless function.
#pragma once

#include "ComputerSystemMRADataObject.h"

namespace ZEL {

unsigned short cimOSTypeOf(const ComputerSystemMRADataObject& record);

}  // namespace ZEL
