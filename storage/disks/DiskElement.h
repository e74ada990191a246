// DiskElement: the shape every physical-disk storage element shares.
//
// An element stands for one physical disk behind a RAID controller, or one
// aspect of it (drive, extent, firmware, package, location, statistics). On
// top of the controller element (namespace, own logger, controller number,
// non-owning controller pointer, "cxtor()"/"dxtor()", the path of keys()) it
// keeps only plain values read from the disk record at construction: serial
// number as read, model, enclosure box number and bay. It never keeps the
// disk record it was made from (the caller frees it). Every request finds the
// disk again in a fresh copy of the controller's last polled disk list; a
// class builds its keys from the kept identity alone, so the path never reads
// the disk list and a vanished disk stays enumerable until the worker removes
// the instance. No lock of its own: the provider's mutex covers every call.
#pragma once

#include "VeloraArrayPhysicalDisk.h"
#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

// How an element finds its disk again: by serial number, or enclosure box
// number and bay for a disk without one (kSerialOrLocation); or by serial
// number alone, box and bay passed as 0 (kSerialOnly).
enum class DiskLookup { kSerialOrLocation, kSerialOnly };

class DiskElement : public ControllerElement {
 public:
  // The kept identity of the disk, as read at construction.
  std::string getSerialNumber() const { return _serialNumber; }
  int getEnclosureBoxNumber() const { return _enclosureBoxNumber; }
  int getBay() const { return _bay; }
  int getControllerNumber() const { return controllerNumber(); }
  // Whether the kept serial number holds anything but white space.
  bool hasSerial() const;
  // Whether this element stands for `disk` of controller `controllerNumber`: a
  // kept serial number matches on any controller, an element without one by
  // enclosure box number, bay and controller number.
  bool standsFor(const VeloraArrayPhysicalDisk& disk, int controllerNumber) const;

 protected:
  // `notFoundText` is the class's own text for a disk that is gone: logged at
  // error level and carried by the status 100 that findDisk throws.
  DiskElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
              const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller,
              const char* className, const char* notFoundText,
              DiskLookup lookup = DiskLookup::kSerialOrLocation);

  // The disk in a fresh copy of the controller's last polled disk list. A disk
  // that is gone: logs `notFoundText` (the class's own text when null) with
  // Logger::error and throws CmpiCpp::CmpiStatus 100 with the same text.
  VeloraArrayPhysicalDisk findDisk(const char* notFoundText = nullptr);
  // The opening of a device of the disk (drive, extent): the keyed instance
  // on fresh controller data, then Name (serialNumberName) and ElementName
  // (the ports and bay of `disk`, the disk as found again).
  CmpiCpp::CmpiInstance newDeviceInstance(const VeloraArrayPhysicalDisk& disk);

  // A record that holds only the kept identity (serial number, model, box,
  // bay), made at each call; for the key helpers that take a disk record.
  VeloraArrayPhysicalDisk identity() const;
  std::string model() const { return _model; }
  // The kept serial number as read, white space kept; empty for one that
  // holds nothing but white space (a disk without a serial number).
  std::string serialNumberName() const;

 private:
  const char* const _notFoundText;
  const DiskLookup _lookup;
  // The identity: the plain values alone, not a disk record (thousands of elements keep one).
  const std::string _serialNumber;
  const std::string _model;
  const int _enclosureBoxNumber;
  const int _bay;
};

}  // namespace ZEL
