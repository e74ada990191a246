// CmpiManagedInstanceAssociation: the out-of-line destructor (anchors the class's vtable).
#include "ZEL/CmpiManagedInstanceAssociation.h"

namespace ZEL {

CmpiManagedInstanceAssociation::~CmpiManagedInstanceAssociation() = default;

}  // namespace ZEL
