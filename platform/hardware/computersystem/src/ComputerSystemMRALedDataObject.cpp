/*
 * Holds one LED's type and state, which the getters look up in _fields by the names in the static
 * table. Those names must match the table's first column, and a new record has no values until
 * records are loaded through that table.
 */
#include "ComputerSystemMRALedDataObject.h"

ComputerSystemMRALedDataObject::ComputerSystemMRALedDataObject(Logger& /*logger*/) {}

const hw::FieldTable& ComputerSystemMRALedDataObject::fieldTable() {
  // A listed LED without details is the unit-identification LED, switched off.
  static const hw::FieldTable table = {
      {
          {"getComputerSystemLedType", "type", hw::FieldKind::Integer, CS_LED_TYPE_UNIT_ID},
          {"getComputerSystemLedState", "state", hw::FieldKind::Integer, CS_LED_STATE_OFF},
      },
      {}};
  return table;
}

int ComputerSystemMRALedDataObject::getComputerSystemLedType(
    computerSystemLedTypeEnum& type) const {
  return _fields.read("getComputerSystemLedType", type);
}

int ComputerSystemMRALedDataObject::getComputerSystemLedState(
    computerSystemLedStateEnum& state) const {
  return _fields.read("getComputerSystemLedState", state);
}
