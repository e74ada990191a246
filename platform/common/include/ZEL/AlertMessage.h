// AlertMessage: what one alert indication carries beyond its database record, as a sender
// describes it to AlertSender::send.
//
// Plain data: a sender fills one message for one event (its own log lines, the alerting
// element, the element's identity and the variables) and one AlertTrap (the trap its event
// table decides, with the trap's MIB variables) and hands both over whole; AlertSender reads
// them once and keeps nothing of them. The parts below are plain data too. No thread use of
// its own.
#pragma once

#include "ZEL/KXAlertIndication.h"

#include <string>
#include <vector>

namespace ZEL {

// One element of "VariableNames" / "VariableTypes" / "VariableValues".
struct AlertVariable {
  // The "VariableTypes" codes, by the type of the value the text stands for.
  static constexpr unsigned short kString = 1;
  static constexpr unsigned short kUint16 = 4;
  static constexpr unsigned short kUint32 = 5;

  std::string name;
  unsigned short type;
  std::string value;  // numbers already as decimal text
};

// One MIB variable of a trap, in the order of the sender's table. An absent variable (one
// the sender lists but this trap does not carry) adds no property and puts "-1" into its
// "IndicationOIDs" element.
struct TrapVariable {
  enum class Kind { Number, Text, Absent };

  static TrapVariable number(const std::string& name, int value, const std::string& oid) {
    return TrapVariable{Kind::Number, name, value, std::string(), oid};
  }
  static TrapVariable text(const std::string& name, const std::string& value,
                           const std::string& oid) {
    return TrapVariable{Kind::Text, name, 0, value, oid};
  }
  static TrapVariable absent() { return TrapVariable{Kind::Absent, std::string(), 0, {}, "-1"}; }

  Kind kind;
  std::string name;
  int numberValue;        // Kind::Number: added as a CIM sint32 ("int")
  std::string textValue;  // Kind::Text: added as a CIM string, also when empty
  std::string oid;        // the element of "IndicationOIDs"
};

// A text setter of the alert and the value it is called with: one piece of the alerting
// element's identity ("HWSerialNumber", "DeviceModel", ...).
struct AlertField {
  void (KXAlertIndication::*setter)(const std::string&);
  std::string value;
};

// A uint16 array property; each value is cut to its low 16 bits.
struct Uint16ArrayProperty {
  std::string name;
  std::vector<int> values;
};

// The trap of an event as the sender's event table decides it (AlertSender::trapOf).
struct AlertTrap {
  // The trap flags of an event whose row does not say otherwise.
  static constexpr int kDefaultFlags = 16;

  int trapId = 0;  // 0: the event has no trap
  int trapFlags = kDefaultFlags;
  std::vector<TrapVariable> variables;
};

// The step of AlertSender::send after which a sender's own line is logged.
enum class AlertStep {
  RecordFound,      // the event's record is in the database; nothing is built yet
  AlertBuilt,       // every setter of the alert has been called
  InstanceTaken,    // the alert's instance has been taken
  PropertiesAdded,  // the variables and the arrays have been added
  TrapAdded,        // the trap properties have been added (only when the event has a trap)
};

// One line a sender logs at info level, and after which step.
struct AlertLine {
  AlertStep after;
  std::string text;
};

struct AlertMessage {
  int eventId = 0;
  // The sender's own lines, each logged after its step, in list order.
  std::vector<AlertLine> lines;
  // The text form of the alerting element's object path; empty: the alert names none.
  std::string alertingElement;
  // The alert names its alerting element (and its format) even when the text is empty.
  bool namesEmptyAlertingElement = false;
  // Set after the alerting element and before the record's fields, in order; a field whose
  // value is empty is left out.
  std::vector<AlertField> identity;
  // The summary is the record's, followed directly by the alert's numeric id.
  bool summaryEndsInId = false;
  // Follows the record's description directly.
  std::string descriptionSuffix;
  // The record's other-event-category text is set right after the event category.
  bool setsOtherEventCategory = false;
  // Set after the record's fields, in order, whatever their values.
  std::vector<AlertField> afterRecord;
  // "VariableNames", "VariableTypes" and "VariableValues" when not empty.
  std::vector<AlertVariable> variables;
  // Added after the variables, in order, each when its list is not empty.
  std::vector<Uint16ArrayProperty> arrays;
  // The sender has decided to deliver nothing: the send stops after the properties.
  bool withheld = false;
};

}  // namespace ZEL
