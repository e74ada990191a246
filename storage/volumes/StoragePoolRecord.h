// StoragePoolRecord: which storage pool stands for one array of a controller.
//
// Plain data made by the discovery's pool step, one record per array. The
// pool itself is owned by the provider's instance list; the record only
// points at it and is valid as long as that instance lives. No lock of its
// own: used during the discovery or under the provider lock.
#pragma once

#include <string>

namespace ZEL {

class ZEL_VLStoragePool;

struct StoragePoolRecord {
  std::string arrayId;
  ZEL_VLStoragePool* pool;
};

}  // namespace ZEL
