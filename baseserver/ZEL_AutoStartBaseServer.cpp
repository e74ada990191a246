/*
 * Binds the auto-start base class to this library's provider name, with interval 30 and stagger 0.
 */
#include "ZEL_AutoStartBaseServer.h"

#include "ZELBaseServerProvider.h"

namespace ZEL {

ZEL_AutoStartBaseServer::ZEL_AutoStartBaseServer(Logger& logger, const std::string& nameSpace)
    : AutoStartInstance(logger, nameSpace,
                        Parameters{"ZEL_AutoStartBaseServer", PROVIDER_NAME.c_str(), 30, 0}) {}

}  // namespace ZEL
