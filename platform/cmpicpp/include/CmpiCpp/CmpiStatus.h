// CmpiStatus: a CMPI return code and message, thrown by value.
//
// Every failure in the wrapper and in the providers is a thrown CmpiStatus; the
// MI table entries turn it into the CMPIStatus of the request. It owns copies of
// its texts and holds no CMPI object.
#pragma once

#include <exception>
#include <string>

namespace CmpiCpp {

class CmpiStatus : public std::exception {
 public:
  explicit CmpiStatus(int rc);
  CmpiStatus(int rc, const std::string& msg);

  int getRC() const { return _rc; }
  const std::string& getMsg() const { return _msg; }

  // "CMPI_RC_ERR_NOT_FOUND (6): <msg>", or "CMPI_RC_ERR_NOT_FOUND (6)" when the
  // message is empty; a code the standard does not name reads "CMPI_RC_UNKNOWN (42)".
  const std::string& str() const { return _text; }
  const char* what() const noexcept override { return _text.c_str(); }

  // The standard's name of a return code ("CMPI_RC_OK", ...), or "CMPI_RC_UNKNOWN".
  static const char* rcName(int rc);

 private:
  int _rc;
  std::string _msg;
  std::string _text;
};

}  // namespace CmpiCpp
