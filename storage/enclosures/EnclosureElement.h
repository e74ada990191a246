// EnclosureElement: the shape every element of a storage enclosure shares.
//
// An element stands for one storage enclosure behind a RAID controller, or one
// aspect of it (package, processor, processor firmware, drive cage, and the
// locations of the enclosure and of the cage). On top of the controller
// element (namespace, own logger, controller number, non-owning controller
// pointer, "cxtor()"/"dxtor()") it keeps only plain values read from the
// enclosure record at construction: the enclosure box number, the box number,
// the serial number and the last paths (the drive cage's snapshot, whose
// ports its location reports). It never keeps the record it was made from (the
// caller frees it).
//
// The enclosure is identified by the controller number and the enclosure box
// number; a class builds its keys from that identity alone (enclosureKeys), so
// the path never reads the data source and a vanished enclosure stays
// enumerable until the worker removes the instance. Every instance request
// finds the enclosure again by enclosure box number in a fresh copy of the
// controller's last polled enclosures. No lock of its own: the provider's
// mutex covers every call.
#pragma once

#include "VeloraArrayEnclosure.h"
#include "core/base/ControllerElement.h"

#include <string>

namespace ZEL {

class EnclosureElement : public ControllerElement {
 public:
  // Where a path text places the enclosure, by its port letters.
  enum class Placement { kInternal, kExternal, kUnknown };
  // "I" anywhere: internal; otherwise "E" or "X" anywhere: external;
  // otherwise unknown. Upper case only.
  static Placement placementOf(const std::string& text);

  // The path of enclosureKeys(), built once and then kept; reads no data.
  CmpiCpp::CmpiObjectPath getPath() override;

  // The kept identity, as read at construction.
  int getEnclosureBoxNumber() const;
  int getControllerNumber() const { return controllerNumber(); }
  // Whether this element stands for `enclosure` of controller `controllerNumber`.
  bool standsFor(int controllerNumber, const VeloraArrayEnclosure& enclosure) const;

 protected:
  // `notFoundText` is the class's own text for an enclosure that is gone:
  // logged at error level and carried by the status 100 that findEnclosure
  // throws.
  EnclosureElement(Logger& logger, const std::string& nameSpace, int controllerNumber,
                   const VeloraArrayEnclosure& enclosure, VeloraArrayController* controller,
                   const char* className, const char* notFoundText);

  // The class's keys, in key order, from the kept identity alone.
  virtual KeyList enclosureKeys() const = 0;

  // The enclosure in a fresh copy of the controller's last polled enclosures.
  // An enclosure that is gone: logs the class's text with Logger::error and
  // throws CmpiCpp::CmpiStatus 100 with the same text.
  VeloraArrayEnclosure findEnclosure();
  // A new instance on this element's path with every key of enclosureKeys()
  // added as a property, in key order.
  CmpiCpp::CmpiInstance newEnclosureInstance();

  // A record that holds only the kept identity (enclosure box number, box
  // number, serial number, last paths); for the key helpers that take one.
  const VeloraArrayEnclosure& identity() const { return _identity; }
  // "<controller number>-<enclosure box number>", the tail of every key of
  // the family that tells enclosures apart.
  std::string enclosureKeyText() const;

  // `text`, or "N/A" when it is empty.
  static std::string orNotApplicable(const std::string& text);

 private:
  // The controller element's key hook, answered by enclosureKeys(): the keys
  // of an enclosure element need no controller data.
  KeyList keys(const VeloraArrayControllerData& data) const final;

  const char* const _notFoundText;
  const VeloraArrayEnclosure _identity;
};

}  // namespace ZEL
