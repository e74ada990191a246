// The get/getAt/set logic shared by everything that holds named values:
// instance properties, path keys, method arguments and context entries.
#pragma once

#include "Value.h"

namespace cimom::detail {

// The value of `name`; `missing` is the code for a name that is not there.
CMPIData lookupNamed(const NamedValues& values, const char* name, CMPIrc missing, CMPIStatus* rc);
// The value at `index`, its name in *name (a new string) when name is not null;
// CMPI_RC_ERR_NO_SUCH_PROPERTY past the end.
CMPIData lookupNamedAt(const NamedValues& values, CMPICount index, CMPIString** name,
                       CMPIStatus* rc);
// Copies the caller's value in under `name`, replacing an existing one in place.
CMPIStatus storeNamed(NamedValues& values, const char* name, const CMPIValue* value, CMPIType type);

}  // namespace cimom::detail
