// FrameTestProvider: the provider of a test library built on the frame, to
// drive the frame's entry points, registry and factory through a real load.
//
// Its constructor throws when the environment variable ZEL_FRAME_TEST_THROW is
// "status" (a CmpiStatus), "std" (a std::runtime_error) or "unknown" (an int);
// it answers no instances and every method with 0.
#pragma once

#include "CmpiCpp/CmpiAssociationProvider.h"
#include "CmpiCpp/CmpiIndicationProvider.h"
#include "CmpiCpp/CmpiInstanceProvider.h"
#include "CmpiCpp/CmpiMethodProvider.h"
#include "Logger.h"

#include <string>

namespace ZEL {

// Defined in the .cpp as "ZELFrameTest". It is a std::string built during static initialisation,
// so an initialiser in another source file may run before it exists; read it only afterwards, as
// the auto-start class does in its constructor.
extern const std::string PROVIDER_NAME;
extern const std::string PROVIDER_NAMESPACE;

// Takes on four CMPI provider roles in one object. An override here serves each base that declares
// the same function. Apart from the broker pointer and the logger it keeps no state, so no request
// changes what a later one answers.
class FrameTestProvider : public CmpiCpp::CmpiInstanceProvider,
                          public CmpiCpp::CmpiAssociationProvider,
                          public CmpiCpp::CmpiIndicationProvider,
                          public CmpiCpp::CmpiMethodProvider {
 public:
  // Stores the raw pointer taken from `broker`, so the underlying CMPIBroker must outlive the
  // provider. The logger is copied into a member.
  FrameTestProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger);
  ~FrameTestProvider() override;

  // The empty enumerations return normally with nothing added to the result, whatever class or
  // namespace the path names.
  void enumInstanceNames(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                         CmpiCpp::CmpiObjectPathResult&) override {}
  void enumInstances(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&, const char**,
                     CmpiCpp::CmpiInstanceResult&) override {}
  // Unlike an enumeration, a request for one named instance has no empty answer, so this throws
  // CMPI_RC_ERR_NOT_FOUND for each path.
  void getInstance(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&, const char**,
                   CmpiCpp::CmpiInstanceResult&) override;
  // Hands out the pointer stored at construction; the provider does not release it.
  const CMPIBroker* getBroker() override { return _broker; }
  // Ignores the terminating flag, as there is nothing to free before the destructor.
  void cleanup(const CmpiCpp::CmpiContext&, bool) override {}
  // The four association calls leave their result empty and do not check the source path.
  void associators(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                   const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&,
                   const CmpiCpp::CmpiName&, const char**, CmpiCpp::CmpiInstanceResult&) override {}
  void associatorNames(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                       const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&,
                       const CmpiCpp::CmpiName&, CmpiCpp::CmpiObjectPathResult&) override {}
  void references(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                  const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&, const char**,
                  CmpiCpp::CmpiInstanceResult&) override {}
  void referenceNames(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                      const CmpiCpp::CmpiName&, const CmpiCpp::CmpiName&,
                      CmpiCpp::CmpiObjectPathResult&) override {}
  // The filter calls record nothing and do not throw, so activation and deactivation need not be
  // paired or ordered.
  void authorizeFilter(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiSelectExp&,
                       const CmpiCpp::CmpiName&, const CmpiCpp::CmpiObjectPath&,
                       const CmpiCpp::CmpiName&) override {}
  void mustPoll(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiSelectExp&,
                const CmpiCpp::CmpiName&, const CmpiCpp::CmpiObjectPath&) override {}
  void activateFilter(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiSelectExp&,
                      const CmpiCpp::CmpiName&, const CmpiCpp::CmpiObjectPath&, bool) override {}
  void deActivateFilter(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiSelectExp&,
                        const CmpiCpp::CmpiName&, const CmpiCpp::CmpiObjectPath&, bool) override {}
  void enableIndications(const CmpiCpp::CmpiContext&) override {}
  void disableIndications(const CmpiCpp::CmpiContext&) override {}
  // Reads neither the method name nor the arguments, so an unknown method also gets the return
  // value 0.
  void invokeMethod(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                    const CmpiCpp::CmpiName&, const CmpiCpp::CmpiArgs&,
                    CmpiCpp::CmpiMethodResult& result) override;
  // A fixed code, different from the 0 that the management-processor provider returns.
  int getProviderCode() override { return 1; }

 private:
  const CMPIBroker* _broker;
  Logger _logger;
};

}  // namespace ZEL
