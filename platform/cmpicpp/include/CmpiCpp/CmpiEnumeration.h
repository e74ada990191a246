// CmpiEnumeration: the answer of an enumeration up-call.
//
// Borrows the CMPIEnumeration the CIMOM returned: it and its elements belong to
// the current request and are valid until it ends. Copies share the same cursor.
#pragma once

#include "CmpiCpp/CmpiData.h"

#include <cmpift.h>

namespace CmpiCpp {

class CmpiEnumeration {
 public:
  explicit CmpiEnumeration(const CMPIEnumeration* enumeration = nullptr)
      : _enumeration(enumeration) {}

  // False for a null enumeration.
  bool hasNext() const;
  // The next element (an instance converts to CmpiInstance); throws CmpiStatus when
  // there is none.
  CmpiData getNext() const;

  const CMPIEnumeration* get() const { return _enumeration; }

 private:
  const CMPIEnumeration* _enumeration;
};

}  // namespace CmpiCpp
