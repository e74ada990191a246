// Helpers for calling CMPI function tables: status checks and string texts.
#include "CmpiCpp/CmpiCall.h"

namespace CmpiCpp {
namespace detail {

void throwNotAvailable(const char* name) {
  throw CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED,
                   std::string("broker function ") + name + " is not available");
}

void check(const CMPIStatus& status) {
  if (status.rc != CMPI_RC_OK) throw CmpiStatus(status.rc, text(status.msg));
}

const char* chars(const CMPIString* string) {
  if (string == nullptr || string->ft == nullptr || string->ft->getCharPtr == nullptr) {
    return nullptr;
  }
  return string->ft->getCharPtr(string, nullptr);
}

std::string text(const CMPIString* string) {
  const char* characters = chars(string);
  return characters != nullptr ? characters : "";
}

}  // namespace detail
}  // namespace CmpiCpp
