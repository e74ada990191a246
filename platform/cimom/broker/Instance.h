// CMPIInstance of the broker: its object path and its properties in the order
// they were first set. An optional property filter hides (and drops on set)
// every property not named in it or in its key list.
#pragma once

#include <string>
#include <vector>

#include "Object.h"
#include "ObjectPath.h"
#include "Value.h"

namespace cimom::detail {

struct InstanceData {
  PathData path;
  NamedValues properties;
  bool filtered = false;
  std::vector<std::string> shown;  // when filtered: the property and key names kept

  bool visible(const char* name) const;
  // The properties the filter lets through, in order.
  std::vector<const NamedValues::Entry*> visibleProperties() const;
};

extern const CMPIInstanceFT kInstanceFT;
using InstanceObj = Object<CMPIInstance, CMPIInstanceFT, &kInstanceFT, InstanceData>;

// An instance registered in the calling thread's innermost scope.
CMPIInstance* newInstance(PathData path);

}  // namespace cimom::detail
