// The codes of the management-processor data library (libZELMPMRA): processor type, enabled
// state and the protocols a processor serves.
//
// Each enumeration has int as its fixed underlying type, so a record may carry any code the
// hardware description gives; the providers publish the type and the protocols unchanged.
#pragma once

enum mpTypeEnum : int {
  MP_TYPE_UNKNOWN = 0,
  MP_TYPE_OTHER = 1,
  MP_TYPE_BASEBOARD = 2,
  MP_TYPE_ADD_IN_CARD = 3
};

// CIM EnabledState codes.
enum mpEnabledEnum : int { MP_ENABLED = 2, MP_DISABLED = 3 };

enum mpProtoEnum : int {
  MP_PROTO_UNKNOWN = 0,
  MP_PROTO_OTHER = 1,
  MP_PROTO_HTTP = 2,
  MP_PROTO_HTTPS = 3,
  MP_PROTO_SSH = 4,
  MP_PROTO_TELNET = 5,
  MP_PROTO_SNMP = 6
};
