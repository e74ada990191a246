// ControllerElement: the shape every controller-level storage element shares.
//
// An element stands for one RAID controller of the storage data source, or one
// aspect of it (package, product, port controller, firmware, location, port,
// protocol endpoint). It keeps no copy of hardware data: its namespace, its own
// logger (log source extended by ":" and the class name), the 1-based
// controller number of the discovery walk, and a non-owning pointer to the
// controller object, which belongs to the data source. Every request reads the
// controller's last polled data afresh. Construction logs "cxtor()",
// destruction "dxtor()".
#pragma once

#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "VeloraArrayController.h"
#include "VeloraArrayControllerData.h"
#include "ZEL/CmpiManagedInstance.h"

#include <string>

namespace ZEL {

class ControllerElement : public CmpiManagedInstance {
 public:
  ~ControllerElement() override;

  CmpiCpp::CmpiName getClassName() override;

 protected:
  ControllerElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
                    VeloraArrayController* controller, const char* className);

  // A fresh copy of the controller's last polled controller data.
  VeloraArrayControllerData lastData() const;
  // A new path of this class in this namespace on this host, without keys.
  CmpiCpp::CmpiObjectPath newPath() const;
  // A new instance on `path`.
  CmpiCpp::CmpiInstance newInstance(const CmpiCpp::CmpiObjectPath& path) const;

  const char* className() const { return _className; }
  int controllerNumber() const { return _controllerNumber; }
  VeloraArrayController* controller() const { return _controller; }
  Logger& logger() { return _logger; }

 private:
  const char* const _className;
  std::string _namespace;
  Logger _logger;
  int _controllerNumber;
  VeloraArrayController* _controller;
};

}  // namespace ZEL
