// CMPIObjectPath of the broker: namespace, host, class name and keys in the
// order they were added. Key values carry the state CMPI_keyValue.
#pragma once

#include <string>

#include "Object.h"
#include "Value.h"

namespace cimom::detail {

struct PathData {
  std::string nameSpace;
  std::string host;
  std::string className;
  NamedValues keys;
};

extern const CMPIObjectPathFT kObjectPathFT;
using ObjectPathObj = Object<CMPIObjectPath, CMPIObjectPathFT, &kObjectPathFT, PathData>;

// A path owned by the caller (as a clone is).
CMPIObjectPath* makeObjectPath(PathData data);
// A path registered in the calling thread's innermost scope.
CMPIObjectPath* newObjectPath(PathData data);
// Adds or replaces a key. A key must have a value (CMPI_RC_ERR_INVALID_PARAMETER)
// of a scalar type a key may have (CMPI_RC_ERR_INVALID_DATA_TYPE otherwise).
CMPIrc addPathKey(PathData& path, const char* name, const CMPIValue* value, CMPIType type);

}  // namespace cimom::detail
