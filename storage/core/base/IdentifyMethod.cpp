/*
 * Answers the "Identify" call by checking the method name, reading the duration, scaling it and
 * passing it to the caller's blink function.
 */
#include "core/base/IdentifyMethod.h"

#include "CmpiCpp/CmpiData.h"

#include <cmpidt.h>

#include <limits>

namespace ZEL {
namespace {

const char* const kMethodName = "Identify";
const char* const kDurationArg = "Duration";
// A "Duration" is in seconds, the controller counts tenths.
const unsigned int kTenthsPerSecond = 10;

}  // namespace

unsigned int tenTimes(unsigned int duration) {
  const unsigned int largest = std::numeric_limits<unsigned int>::max();
  // Compares before multiplying, so the product cannot wrap: with 32 bits, 429496729 gives
  // 4294967290, while 429496730 gives the maximum 4294967295.
  return duration > largest / kTenthsPerSecond ? largest : duration * kTenthsPerSecond;
}

int answerIdentify(const CmpiCpp::CmpiName& method, const CmpiCpp::CmpiArgs& args,
                   const Logger& logger, const std::function<int(unsigned int tenths)>& blink) {
  int result = kIdentifyNotDone;
  if (!(method == CmpiCpp::CmpiName(kMethodName))) return result;
  try {
    const CmpiCpp::CmpiData duration = args.getArg(kDurationArg);
    // Any other type skips the blink call and leaves the result at kIdentifyNotDone.
    if (duration.getType() == CMPI_uint32) {
      const int rc = blink(tenTimes(duration.toCMPI().value.uint32));
      result = rc < 0 ? kIdentifyRefused : kIdentifyDone;
    }
  } catch (...) {
    logger.warn(":invokeMethod Identify, failed to extract Duration arg");
  }
  return result;
}

}  // namespace ZEL
