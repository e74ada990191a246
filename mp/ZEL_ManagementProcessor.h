// ZEL_ManagementProcessor: one management processor of the host, in "root/nvt".
//
// Keys: "CreationClassName" = "ZEL_ManagementProcessor", "Name" = "NVT:ZEL_ManagementProcessor:"
// + the processor's number in the discovery walk. Data: an own copy of the processor's record
// of the management-processor data source; the NIC condition is asked of the data source for
// every status evaluation, and the event check refreshes the record's three event conditions
// in place. Carries the processor's member-filter flag `_included` (true until the filter
// says otherwise), which the collection's roll-up, the member-of-collection association and
// the status view read and change. Once per periodic run it checks for its three events
// (hacker-attempt threshold exceeded 5, self-test error 6, lasting interface error 7).
// Ownership: see MPRecordElement; the data source is the provider's. Thread safety: none of
// its own; every call, and the library-wide first-check flag, is under the provider's lock.
#pragma once

#include "MPRecordElement.h"

#include "CmpiCpp/CmpiContext.h"

#include <string>

namespace ZEL {

class ZEL_ManagementProcessor : public MPRecordElement {
 public:
  static const char* const kClassName;

  ZEL_ManagementProcessor(Logger& logger, const std::string& nameSpace,
                          const MPMRADataObject& record, const std::string& numberText,
                          MPMRA* dataSource);

  // The processor's status for the roll-up (2, 3, 6 or 0) and its text.
  void getOpStatus(int* status, std::string* text);
  // Sends the processor's events that are due (see the header comment).
  void checkEvents(bool indicationsEnabled, const CmpiCpp::CmpiContext& ctx);
  // The processor's bit in the EV filter: its number minus one.
  int getIndex() const;

  // The member filter: whether the processor counts toward the collection status.
  bool _included = true;

 protected:
  KeyList keys() const override;
  void addProperties(const CmpiCpp::CmpiInstance& instance, const KeyList& keys) override;

 private:
  // The three event conditions of the record as it stands; a failed read reports none.
  struct Conditions {
    bool thresholdExceeded = false;
    unsigned int selfTestError = 0;
    bool interfaceError = false;
  };
  Conditions readConditions() const;

  void addOptionalText(const CmpiCpp::CmpiInstance& instance, const char* name,
                       int (MPMRADataObject::*getter)(std::string&) const) const;
  void addNetworkProperties(const CmpiCpp::CmpiInstance& instance) const;

  unsigned short _hackerAttemptThreshold = 0;
  bool _interfaceErrorReported = false;
};

}  // namespace ZEL
