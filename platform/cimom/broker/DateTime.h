// CMPIDateTime of the broker: a point in time (with the UTC offset it was given
// in, so that its text reads back as written) or an interval.
#pragma once

#include "DateTimeText.h"
#include "Object.h"

namespace cimom::detail {

extern const CMPIDateTimeFT kDateTimeFT;
using DateTimeObj = Object<CMPIDateTime, CMPIDateTimeFT, &kDateTimeFT, DateTimeValue>;

// A date-time registered in the calling thread's innermost scope.
CMPIDateTime* newDateTime(const DateTimeValue& value);

}  // namespace cimom::detail
