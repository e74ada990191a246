// CIM OperationalStatus values and the helpers that trade in them.
//
// The enumerators are the values of the CIM OperationalStatus value map (0..18). Values posted
// by other providers arrive as plain 16-bit numbers; opstatusFromUint16 wraps them without
// changing them, so a value beyond 18 (reserved by the CIM schema, or vendor-defined) survives
// a round trip and is ranked and named by the rules documented below. Everything here is a pure
// function of its arguments.
#pragma once

#include <string>

namespace ZEL {

enum operationalStatus : unsigned short {
  OpStatusUnknown = 0,
  OpStatusOther = 1,
  OpStatusOK = 2,
  OpStatusDegraded = 3,
  OpStatusStressed = 4,
  OpStatusPredictiveFailure = 5,
  OpStatusError = 6,
  OpStatusNonRecoverableError = 7,
  OpStatusStarting = 8,
  OpStatusStopping = 9,
  OpStatusStopped = 10,
  OpStatusInService = 11,
  OpStatusNoContact = 12,
  OpStatusLostCommunication = 13,
  OpStatusAborted = 14,
  OpStatusDormant = 15,
  OpStatusSupportingEntityInError = 16,
  OpStatusCompleted = 17,
  OpStatusPowerMode = 18,
};

// The value as received, including values beyond 18.
operationalStatus opstatusFromUint16(unsigned short value);

// The CIM value-map text ("OK", "Degraded", ...). Values 19..32767 give "DMTF Reserved",
// 32768 and above "Vendor Reserved".
std::string opstatusToString(operationalStatus status);

// The CIM HealthState that summarises a status: OK 2 -> 5 (OK); Degraded 3, Stressed 4,
// Predictive Failure 5 and Stopped 10 -> 10 (Degraded/Warning); Error 6 and Supporting Entity
// in Error 16 -> 20 (Major failure); Non-Recoverable Error 7 -> 30 (Non-recoverable error);
// every other value -> 0 (Unknown).
unsigned short opstatusToHealthState(operationalStatus status);

// The worse of two statuses. Rank, best first:
//   OK 2 < {Other 1, Starting 8, Stopping 9, In Service 11, Dormant 15, Completed 17,
//   Power Mode 18} < Unknown 0 < Stressed 4 < Degraded 3 < Predictive Failure 5 < Stopped 10
//   < {No Contact 12, Lost Communication 13, Aborted 14} < Supporting Entity in Error 16
//   < Error 6 < (any value outside 0..18) < Non-Recoverable Error 7.
// A value outside the CIM map says nothing we can vouch for, so it is not allowed to hide
// behind a known failure, but it is not taken as fatal either. When both rank alike, the
// first argument (the worst so far) is returned.
operationalStatus updateWorst(operationalStatus worst, operationalStatus candidate);
int updateWorst(int worst, int candidate);

}  // namespace ZEL
