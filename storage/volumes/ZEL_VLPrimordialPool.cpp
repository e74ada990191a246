/*
 * Gives PoolElement the class name and the text tails; of the three tails only the middle one has
 * text.
 */
#include "volumes/ZEL_VLPrimordialPool.h"

namespace ZEL {

ZEL_VLPrimordialPool::ZEL_VLPrimordialPool(Logger& logger, const std::string& nameSpace,
                                           int controllerNumber, VeloraArrayController* controller)
    : PoolElement(logger, nameSpace, controllerNumber, controller, kClassName,
                  Tails{"", ": Primordial Pool", ""}) {}

}  // namespace ZEL
