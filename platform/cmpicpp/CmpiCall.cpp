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

std::string text(const CMPIString* string) {
  if (string == nullptr || string->ft == nullptr || string->ft->getCharPtr == nullptr) return "";
  const char* chars = string->ft->getCharPtr(string, nullptr);
  return chars != nullptr ? chars : "";
}

}  // namespace detail
}  // namespace CmpiCpp
