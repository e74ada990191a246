/*
 * Describes a controller's array as a pool by deriving three texts from the array id and leaving
 * the rest to PoolElement.
 */
#include "volumes/ZEL_VLStoragePool.h"

namespace ZEL {

// For array id "1" the tails are "-1", ": Array 1" and ":1", in the order Tails expects.
ZEL_VLStoragePool::ZEL_VLStoragePool(Logger& logger, const std::string& nameSpace,
                                     int controllerNumber, VeloraArrayQDLArray& array,
                                     VeloraArrayController* controller)
    : PoolElement(logger, nameSpace, controllerNumber, controller, kClassName,
                  Tails{"-" + array.getArrayID(), ": Array " + array.getArrayID(),
                        ":" + array.getArrayID()}),
      _arrayId(array.getArrayID()) {}

}  // namespace ZEL
