/*
 * Holds the out-of-line definition of the sink's virtual destructor.
 */
#include "core/base/InstanceSink.h"

namespace ZEL {

InstanceSink::~InstanceSink() = default;

}  // namespace ZEL
