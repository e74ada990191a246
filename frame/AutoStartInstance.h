// AutoStartInstance: the managed instance that describes a library's periodic
// work to the CIMOM: which provider it is, in which namespace "PerformWork" is
// to be invoked, at which poll interval and stagger (seconds), and on which
// host the provider started.
//
// Key: "ProviderName". The data are constants of the library, given by the
// subclass named as the library's auto-start CIM class. The frame builds one
// per library and hands it to the auto-start decorator, which owns it; it is
// not in the provider's collection.
#pragma once

#include "Logger.h"
#include "ZEL/CmpiManagedInstance.h"

#include <string>

namespace ZEL {

class AutoStartInstance : public CmpiManagedInstance {
 public:
  ~AutoStartInstance() override;

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;
  CmpiCpp::CmpiName getClassName() override;

 protected:
  struct Parameters {
    const char* className;
    const char* providerName;
    unsigned short pollInterval;
    unsigned short pollStagger;
  };

  AutoStartInstance(Logger& logger, const std::string& nameSpace, const Parameters& parameters);

 private:
  const Parameters _parameters;
  std::string _namespace;
  Logger _logger;
  std::string _startedHostname;
};

}  // namespace ZEL
