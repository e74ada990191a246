/*
 * Passes fixed parameters to AutoStartInstance; PROVIDER_NAME is a global that must be initialized
 * before construction.
 */
#include "ZEL_AutoStartMP.h"

#include "ZELMPLiteProvider.h"

namespace ZEL {

ZEL_AutoStartMP::ZEL_AutoStartMP(Logger& logger, const std::string& nameSpace)
    : AutoStartInstance(logger, nameSpace,
                        Parameters{"ZEL_AutoStartMP", PROVIDER_NAME.c_str(), 30, 30}) {}

}  // namespace ZEL
