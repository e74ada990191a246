// The codes of the computer-system data library (libZELComputerSystemMRA): shutdown causes,
// operating-system kinds, TPM states and the locator LED's type and state.
//
// Each enumeration has int as its fixed underlying type, so a record may carry any code the
// hardware description gives, also one without a name here; the names are the codes the
// providers map.
#pragma once

// Why the server last went down.
enum shutdownCauseEnum : int {
  SHUTDOWN_CAUSE_NONE = 0,
  SHUTDOWN_CAUSE_OVERHEAT = 1,
  SHUTDOWN_CAUSE_RECOVERY_RESTART = 2,
  SHUTDOWN_CAUSE_POWER_LOSS = 3,
  SHUTDOWN_CAUSE_REMOTE_POWER_CONTROL = 4
};

// The kind of operating system that runs on the host.
enum operatingSystemEnum : int {
  OPERATING_SYSTEM_UNKNOWN = 0,
  OPERATING_SYSTEM_HYPERVISOR = 1,
  OPERATING_SYSTEM_LINUX = 2
};

// The state of the trusted platform module, published unchanged.
enum TPMStatusEnum : int {
  TPM_STATUS_UNKNOWN = 0,
  TPM_STATUS_NOT_PRESENT = 1,
  TPM_STATUS_PRESENT_DISABLED = 2,
  TPM_STATUS_PRESENT_ENABLED = 3
};

// Which LED a record describes. The unit-identification LED decides the locator state; the
// locator LEDs count while there is none.
enum computerSystemLedTypeEnum : int {
  CS_LED_TYPE_UNKNOWN = 0,
  CS_LED_TYPE_UNIT_ID = 1,
  CS_LED_TYPE_HEALTH = 2,
  CS_LED_TYPE_POWER = 3,
  CS_LED_TYPE_LOCATOR = 4
};

enum computerSystemLedStateEnum : int {
  CS_LED_STATE_UNKNOWN = 0,
  CS_LED_STATE_ON = 1,
  CS_LED_STATE_OFF = 2,
  CS_LED_STATE_BLINKING = 3
};
