// DiskElement: the shape every physical-disk storage element shares.
//
// An element stands for one physical disk behind a RAID controller, or one
// aspect of it (drive, extent, firmware, package, location, statistics). It
// keeps only plain values read from the disk record at construction (serial
// number as read, model, enclosure box number, bay), its namespace, its own
// logger (log source extended by ":" and the class name), the 1-based
// controller number of the discovery walk, and a non-owning pointer to the
// controller object, which belongs to the data source. It never keeps the disk
// record it was made from (the caller frees it). Every request finds the disk
// again in a fresh copy of the controller's last polled disk list; a class
// says its keys once, in keys(), built from the kept identity alone, so the
// path never reads the disk list and a vanished disk stays enumerable until
// the worker removes the instance. Construction logs "cxtor()", destruction
// "dxtor()". No lock of its own: the provider's mutex covers every call.
#pragma once

#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "VeloraArrayController.h"
#include "VeloraArrayControllerData.h"
#include "VeloraArrayPhysicalDisk.h"
#include "ZEL/CmpiManagedInstance.h"
#include "core/base/KeyList.h"

#include <string>

namespace ZEL {

// How an element finds its disk again: by serial number, or enclosure box
// number and bay for a disk without one (kSerialOrLocation); or by serial
// number alone, box and bay passed as 0 (kSerialOnly).
enum class DiskLookup { kSerialOrLocation, kSerialOnly };

class DiskElement : public CmpiManagedInstance {
 public:
  ~DiskElement() override;

  // The path of keys(), built from a fresh copy of the last polled
  // controller data and the kept identity.
  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiName getClassName() override;

  // The kept identity of the disk, as read at construction.
  std::string getSerialNumber() const { return _identity.getSerialNumber(); }
  int getEnclosureBoxNumber() const { return _identity.getEnclosureBoxNumber(); }
  int getBay() const { return _identity.getBay(); }
  int getControllerNumber() const { return _controllerNumber; }
  // Whether the kept serial number holds anything but white space.
  bool hasSerial() const;

 protected:
  // `notFoundText` is the class's own text for a disk that is gone: logged at
  // error level and carried by the status 100 that findDisk throws.
  DiskElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
              const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller,
              const char* className, const char* notFoundText,
              DiskLookup lookup = DiskLookup::kSerialOrLocation);

  // The class's keys, in key order, as `data` and the kept identity give them.
  virtual KeyList keys(const VeloraArrayControllerData& data) const = 0;

  // A fresh copy of the controller's last polled controller data.
  VeloraArrayControllerData lastData() const;
  // The disk in a fresh copy of the controller's last polled disk list. A disk
  // that is gone: logs `notFoundText` (the class's own text when null) with
  // Logger::error and throws CmpiCpp::CmpiStatus 100 with the same text.
  VeloraArrayPhysicalDisk findDisk(const char* notFoundText = nullptr) const;
  // The path of `keys` in this element's namespace on this host.
  CmpiCpp::CmpiObjectPath pathOf(const KeyList& keys) const;
  // A new instance on this element's current path (getPath).
  CmpiCpp::CmpiInstance newInstance();
  // The same with every key of keys(`data`) added as a property, in key order.
  CmpiCpp::CmpiInstance newKeyedInstance(const VeloraArrayControllerData& data);

  // A record that holds only the kept identity (serial number, model, box,
  // bay); for the key helpers that take a disk record.
  const VeloraArrayPhysicalDisk& identity() const { return _identity; }
  std::string model() const { return _identity.getModel(); }
  // The kept serial number as read, white space kept; empty for one that
  // holds nothing but white space (a disk without a serial number).
  std::string serialNumberName() const;
  const char* className() const { return _className; }
  int controllerNumber() const { return _controllerNumber; }
  VeloraArrayController* controller() const { return _controller; }
  const Logger& logger() const { return _logger; }

 private:
  const char* const _className;
  const char* const _notFoundText;
  const DiskLookup _lookup;
  const std::string _namespace;
  Logger _logger;
  const int _controllerNumber;
  const VeloraArrayPhysicalDisk _identity;
  VeloraArrayController* const _controller;
};

}  // namespace ZEL
