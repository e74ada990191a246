// CmpiStatus: return code names and the status text.
#include "CmpiCpp/CmpiStatus.h"

#include <cmpidt.h>

#include <string>

namespace CmpiCpp {

namespace {

// Code 6 with the message "no key A" gives "CMPI_RC_ERR_NOT_FOUND (6): no key A". Without a
// message the text ends after the bracket.
std::string statusText(int rc, const std::string& msg) {
  std::string text = std::string(CmpiStatus::rcName(rc)) + " (" + std::to_string(rc) + ")";
  if (!msg.empty()) text += ": " + msg;
  return text;
}

}  // namespace

CmpiStatus::CmpiStatus(int rc) : CmpiStatus(rc, std::string()) {}

// The text is put together once, from the parameters and not from the members, so it does not
// depend on the order in which the members are declared.
CmpiStatus::CmpiStatus(int rc, const std::string& msg)
    : _rc(rc), _msg(msg), _text(statusText(rc, msg)) {}

// The names are string literals, so the pointer stays valid and the caller must not free it.
const char* CmpiStatus::rcName(int rc) {
  struct Named {
    int rc;
    const char* name;
  };
  // Built once and shared by all calls. A code missing from this table still works as a status,
  // but its text shows the unknown name beside the number.
  static const Named kNames[] = {
      {CMPI_RC_OK, "CMPI_RC_OK"},
      {CMPI_RC_ERR_FAILED, "CMPI_RC_ERR_FAILED"},
      {CMPI_RC_ERR_ACCESS_DENIED, "CMPI_RC_ERR_ACCESS_DENIED"},
      {CMPI_RC_ERR_INVALID_NAMESPACE, "CMPI_RC_ERR_INVALID_NAMESPACE"},
      {CMPI_RC_ERR_INVALID_PARAMETER, "CMPI_RC_ERR_INVALID_PARAMETER"},
      {CMPI_RC_ERR_INVALID_CLASS, "CMPI_RC_ERR_INVALID_CLASS"},
      {CMPI_RC_ERR_NOT_FOUND, "CMPI_RC_ERR_NOT_FOUND"},
      {CMPI_RC_ERR_NOT_SUPPORTED, "CMPI_RC_ERR_NOT_SUPPORTED"},
      {CMPI_RC_ERR_CLASS_HAS_CHILDREN, "CMPI_RC_ERR_CLASS_HAS_CHILDREN"},
      {CMPI_RC_ERR_CLASS_HAS_INSTANCES, "CMPI_RC_ERR_CLASS_HAS_INSTANCES"},
      {CMPI_RC_ERR_INVALID_SUPERCLASS, "CMPI_RC_ERR_INVALID_SUPERCLASS"},
      {CMPI_RC_ERR_ALREADY_EXISTS, "CMPI_RC_ERR_ALREADY_EXISTS"},
      {CMPI_RC_ERR_NO_SUCH_PROPERTY, "CMPI_RC_ERR_NO_SUCH_PROPERTY"},
      {CMPI_RC_ERR_TYPE_MISMATCH, "CMPI_RC_ERR_TYPE_MISMATCH"},
      {CMPI_RC_ERR_QUERY_LANGUAGE_NOT_SUPPORTED, "CMPI_RC_ERR_QUERY_LANGUAGE_NOT_SUPPORTED"},
      {CMPI_RC_ERR_INVALID_QUERY, "CMPI_RC_ERR_INVALID_QUERY"},
      {CMPI_RC_ERR_METHOD_NOT_AVAILABLE, "CMPI_RC_ERR_METHOD_NOT_AVAILABLE"},
      {CMPI_RC_ERR_METHOD_NOT_FOUND, "CMPI_RC_ERR_METHOD_NOT_FOUND"},
      {CMPI_RC_DO_NOT_UNLOAD, "CMPI_RC_DO_NOT_UNLOAD"},
      {CMPI_RC_NEVER_UNLOAD, "CMPI_RC_NEVER_UNLOAD"},
      {CMPI_RC_ERR_INVALID_HANDLE, "CMPI_RC_ERR_INVALID_HANDLE"},
      {CMPI_RC_ERR_INVALID_DATA_TYPE, "CMPI_RC_ERR_INVALID_DATA_TYPE"},
      {CMPI_RC_ERROR_SYSTEM, "CMPI_RC_ERROR_SYSTEM"},
      {CMPI_RC_ERROR, "CMPI_RC_ERROR"},
  };
  for (const Named& named : kNames) {
    if (named.rc == rc) return named.name;
  }
  // Never null, which statusText relies on when it makes a std::string of the result.
  return "CMPI_RC_UNKNOWN";
}

}  // namespace CmpiCpp
