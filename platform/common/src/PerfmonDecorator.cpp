// PerfmonDecorator: times each request on the monotonic clock.
#include "ZEL/PerfmonDecorator.h"

#include <chrono>

namespace ZEL {

namespace {

// Keeps fractions, since the duration is counted in double: 1500 microseconds give 1.5, not 1.
double millisecondsSince(std::chrono::steady_clock::time_point start) {
  const std::chrono::duration<double, std::milli> elapsed =
      std::chrono::steady_clock::now() - start;
  return elapsed.count();
}

}  // namespace

PerfmonDecorator::PerfmonDecorator(const CmpiCpp::CmpiBroker& broker, Logger& logger,
                                   CreationCallback create)
    : ProviderDecorator(broker, logger, "PerfmonDecorator") {
  // Throws out of the constructor when the callback builds no provider.
  attach(create, logger);
}

void PerfmonDecorator::handle(const Request& request, const std::function<void()>& forward) {
  const auto start = std::chrono::steady_clock::now();
  try {
    forward();
  } catch (...) {
    try {
      logTime(request, millisecondsSince(start), true);
    } catch (...) {
      // The request's own exception matters more than its timing line.
    }
    // Once the inner handler has ended, the exception being handled is the request's again, so
    // this rethrows that one unchanged.
    throw;
  }
  logTime(request, millisecondsSince(start), false);
}

// A request without a path or name, such as cleanup, gives a line like "cleanup took 0.250 ms".
void PerfmonDecorator::logTime(const Request& request, double milliseconds, bool threw) const {
  const std::string subject = request.subject();
  logger().info("%s%s%s took %.3f ms%s", request.operation, subject.empty() ? "" : " ",
                subject.c_str(), milliseconds, threw ? ", threw" : "");
}

}  // namespace ZEL
