// IdentifyMethod: the "Identify" method of the storage elements that blink
// physical drives (the array system: all of its controller's drives; a disk
// drive: its own).
//
// answerIdentify reads the uint32 "Duration" (seconds) from the arguments and
// hands ten times it, held at the largest uint32 instead of wrapping, to the
// element's blink call. Stateless functions; the caller holds the provider's
// mutex, and its blink call does the work.
#pragma once

#include "CmpiCpp/CmpiArgs.h"
#include "CmpiCpp/CmpiName.h"
#include "Logger.h"

#include <cmpidt.h>

#include <functional>

namespace ZEL {

// What "Identify" answers: done, refused by the controller, and any other
// outcome (another method, no uint32 "Duration", a failed step).
inline constexpr int kIdentifyDone = 0;
inline constexpr int kIdentifyRefused = 2;
inline constexpr int kIdentifyNotDone = CMPI_RC_ERR_METHOD_NOT_FOUND;

// `duration` in tenths, held at the largest unsigned value instead of wrapping.
unsigned int tenTimes(unsigned int duration);

// Answers `method`: kIdentifyNotDone unless it is "Identify" with a uint32
// "Duration"; else calls `blink` with tenTimes(duration) and answers
// kIdentifyDone when it returns 0 or more, kIdentifyRefused when less.
// Anything thrown while reading the argument or blinking is logged as a
// warning on `logger` and answered kIdentifyNotDone.
int answerIdentify(const CmpiCpp::CmpiName& method, const CmpiCpp::CmpiArgs& args,
                   const Logger& logger, const std::function<int(unsigned int tenths)>& blink);

}  // namespace ZEL
