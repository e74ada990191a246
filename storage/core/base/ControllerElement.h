// ControllerElement: the shape every controller-level storage element shares.
//
// An element stands for one RAID controller of the storage data source, or one
// aspect of it (package, product, port controller, firmware, location, port,
// protocol endpoint). It keeps no copy of hardware data: its namespace, its own
// logger (log source extended by ":" and the class name), the 1-based
// controller number of the discovery walk, and a non-owning pointer to the
// controller object, which belongs to the data source. Every request reads the
// controller's last polled data afresh. A class says its keys once, in keys();
// the object path is made from them, and getInstance takes its key properties
// from the same list. What the keys read is the last polled data (read in
// place), values the element fixed at construction, the namespace and the host
// name; the path built from them is kept (KeyedPath) under the generation of the
// controller's stored data. While that generation, the host name and the broker
// stay, getPath hands out a copy of the kept path without building the keys;
// otherwise it builds them and builds the path again only when they changed. A
// class whose keys read no controller data at all says so by taking its path
// from pathOfFixedKeys. Construction logs "cxtor()", destruction "dxtor()".
#pragma once

#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "VeloraArrayController.h"
#include "VeloraArrayControllerData.h"
#include "ZEL/CmpiManagedInstance.h"
#include "ZEL/KeyList.h"
#include "ZEL/KeyedPath.h"

#include <string>

namespace ZEL {

class ControllerElement : public CmpiManagedInstance {
 public:
  ~ControllerElement() override;

  // The path of keys(), as the last polled data gives them now (the kept one while
  // the stored data was not stored again).
  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiName getClassName() override;

 protected:
  ControllerElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
                    VeloraArrayController* controller, const char* className);

  // The class's keys, in key order, as `data` gives them.
  virtual KeyList keys(const VeloraArrayControllerData& data) const = 0;

  // A fresh copy of the controller's last polled controller data.
  VeloraArrayControllerData lastData() const;
  // The path of keys() for a class whose keys read only values fixed at
  // construction (and the host name): built once, then the kept one while the
  // namespace, host name and broker stay.
  CmpiCpp::CmpiObjectPath pathOfFixedKeys() const;
  // A new instance on this element's current path (getPath).
  CmpiCpp::CmpiInstance newInstance();
  // The same with every key of keys(`data`) added as a property, in key order.
  CmpiCpp::CmpiInstance newKeyedInstance(const VeloraArrayControllerData& data);

  const char* className() const { return _className; }
  int controllerNumber() const { return _controllerNumber; }
  VeloraArrayController* controller() const { return _controller; }
  Logger& logger() { return _logger; }

 private:
  const char* const _className;
  const std::string _namespace;
  Logger _logger;
  const int _controllerNumber;
  VeloraArrayController* const _controller;
  mutable KeyedPath _path;
};

}  // namespace ZEL
