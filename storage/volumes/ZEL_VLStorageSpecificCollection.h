// ZEL_VLStorageSpecificCollection: the one consolidated status of every storage
// array of the host.
//
// Key: InstanceID, the class name followed by "-1" (there is only ever one).
// Data: only the stored consolidated status, the worst of the array systems'
// statuses, 2 until the periodic worker's first manageDynamic, which receives the
// array systems on every call; the collection keeps no pointer to them. Created
// once by the discovery when it made at least one array system, never removed;
// owned by the provider's collection. No lock of its own: the worker's
// manageDynamic and the requests run under the provider lock.
#pragma once

#include "CmpiCpp/CmpiContext.h"
#include "Logger.h"
#include "ZEL/CmpiManagedInstance.h"
#include "ZEL/KeyList.h"
#include "ZEL/KeyedPath.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLArraySystem;

class ZEL_VLStorageSpecificCollection : public CmpiManagedInstance {
 public:
  static constexpr const char* kClassName = "ZEL_VLStorageSpecificCollection";

  ZEL_VLStorageSpecificCollection(Logger& logger, const std::string& nameSpace);
  ~ZEL_VLStorageSpecificCollection() override;

  CmpiCpp::CmpiObjectPath getPath() override;
  // Built from the stored status alone.
  CmpiCpp::CmpiInstance getInstance() override;
  CmpiCpp::CmpiName getClassName() override;

  int getStatus() const { return _status; }
  // Recomputes the consolidated status from `arraySystems` and logs a change;
  // the context is not used.
  void manageDynamic(bool indicationsEnabled, CmpiCpp::CmpiContext context,
                     std::vector<ZEL_VLArraySystem*> arraySystems);

 private:
  KeyList keys() const;
  // Logs the change of the stored status to `worst`.
  void logChange(bool indicationsEnabled, int worst);

  const std::string _namespace;
  Logger _logger;
  bool _firstChange;
  int _status;
  // The path of keys(), which never change: built once, kept while host name and broker stay.
  KeyedPath _path;
};

}  // namespace ZEL
