// KXAlertIndication: the alert indication every provider of this system sends.
//
// A CIMAlertIndication (see there for the id, the instance and its first properties) of the
// alert class and namespace given to the constructor, whose fourth argument, the alert
// construction number of the indication database record, is the PerceivedSeverity. Adds the
// probable cause of CIM_AlertIndication and this system's extensions; like every setter,
// each records its property only when called, in call order:
//
//   setter                              property                         CIM type
//   setSummary                          Summary                          string
//   setEventCategory                    EventCategory                    uint16
//   setOtherEventCategory               OtherEventCategory               string
//   setProbableCause                    ProbableCause                    uint16
//   setProbableCauseDescription         ProbableCauseDescription         string
//   setNetworkIPAddress                 NetworkIPAddress                 string
//   setHWLogicalLocation                HWLogicalLocation                string
//   setHWFirmwareVersion                HWFirmwareVersion                string
//   setHWManufacturer                   HWManufacturer                   string
//   setHWSerialNumber                   HWSerialNumber                   string
//   setHWPhysicalLocation               HWPhysicalLocation               string
//   setDeviceControllerLogicalLocation  DeviceControllerLogicalLocation  string
//   setDeviceModel                      DeviceModel                      string
//
// setNetworkIPAddress records the address of this host, not of the client: the first IPv4
// address of an interface that is up and not a loopback (in the order the system lists
// them), or "127.0.0.1" when there is none. The address is looked up once per request or
// periodic run (see RequestScope), outside any request at each call. The context is not read.
#pragma once

#include "ZEL/CIMAlertIndication.h"

#include "CmpiCpp/CmpiContext.h"

#include <string>

namespace ZEL {

class KXAlertIndication : public CIMAlertIndication {
 public:
  KXAlertIndication(Logger& logger, const std::string& alertClassName, const std::string& ns,
                    int alertConstructionNumber);
  ~KXAlertIndication() override;

  void setSummary(const std::string& summary);
  void setEventCategory(int category);
  void setOtherEventCategory(const std::string& otherCategory);
  void setProbableCause(int probableCause);
  void setProbableCauseDescription(const std::string& description);
  void setNetworkIPAddress(const CmpiCpp::CmpiContext& ctx);
  void setHWLogicalLocation(const std::string& location);
  void setHWFirmwareVersion(const std::string& version);
  void setHWManufacturer(const std::string& manufacturer);
  void setHWSerialNumber(const std::string& serialNumber);
  void setHWPhysicalLocation(const std::string& location);
  void setDeviceControllerLogicalLocation(const std::string& location);
  void setDeviceModel(const std::string& model);

  // The address setNetworkIPAddress records, looked up once per request.
  static std::string hostIPAddress();
};

}  // namespace ZEL
