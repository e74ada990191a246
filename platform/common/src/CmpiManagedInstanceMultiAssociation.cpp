// CmpiManagedInstanceMultiAssociation: the out-of-line destructor (anchors the class's vtable).
#include "ZEL/CmpiManagedInstanceMultiAssociation.h"

namespace ZEL {

CmpiManagedInstanceMultiAssociation::~CmpiManagedInstanceMultiAssociation() = default;

}  // namespace ZEL
