/*
 * Supplies AutoStartInstance with this library's fixed parameters, taking the provider's name from
 * PROVIDER_NAME.
 */
#include "ZEL_AutoStartFrameTest.h"

#include "FrameTestProvider.h"

namespace ZEL {

ZEL_AutoStartFrameTest::ZEL_AutoStartFrameTest(Logger& logger, const std::string& nameSpace)
    : AutoStartInstance(logger, nameSpace,
                        Parameters{"ZEL_AutoStartFrameTest", PROVIDER_NAME.c_str(), 30, 7}) {}

}  // namespace ZEL
