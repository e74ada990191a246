// CMPIError of the broker: the attributes of an extended error (CIM_Error).
// Text attributes never set read as a null string; array attributes never set
// read as a null array.
#pragma once

#include <optional>
#include <string>

#include "Object.h"
#include "Value.h"

namespace cimom::detail {

struct ErrorData {
  CMPIErrorType errorType = static_cast<CMPIErrorType>(0);
  std::optional<std::string> otherErrorType;
  std::optional<std::string> owningEntity;
  std::optional<std::string> messageId;
  std::optional<std::string> message;
  CMPIErrorSeverity severity = static_cast<CMPIErrorSeverity>(0);
  CMPIErrorProbableCause probableCause = static_cast<CMPIErrorProbableCause>(0);
  std::optional<std::string> probableCauseDescription;
  Value recommendedActions{CMPI_stringA};
  std::optional<std::string> errorSource;
  CMPIErrorSrcFormat errorSourceFormat = static_cast<CMPIErrorSrcFormat>(0);
  std::optional<std::string> otherErrorSourceFormat;
  CMPIrc statusCode = CMPI_RC_OK;
  std::optional<std::string> statusCodeDescription;
  Value messageArguments{CMPI_stringA};
};

extern const CMPIErrorFT kErrorFT;
using ErrorObj = Object<CMPIError, CMPIErrorFT, &kErrorFT, ErrorData>;

// An error registered in the calling thread's innermost scope.
CMPIError* newError(ErrorData data);

}  // namespace cimom::detail
