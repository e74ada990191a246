/*
 * Supplies the base class with fixed start parameters; construct it only after static
 * initialisation, because PROVIDER_NAME may not exist earlier.
 */
#include "core/ZEL_AutoStartVeloraArray.h"

#include "core/ZELVeloraArrayProvider.h"

namespace ZEL {

ZEL_AutoStartVeloraArray::ZEL_AutoStartVeloraArray(Logger& logger, const std::string& nameSpace)
    : AutoStartInstance(logger, nameSpace,
                        Parameters{"ZEL_AutoStartVeloraArray", PROVIDER_NAME.c_str(), 30, 18}) {}

}  // namespace ZEL
