#include "core/base/StatusTriple.h"

#include "core/base/CimArrays.h"

namespace ZEL {

void addStatusTriple(const CmpiCpp::CmpiInstance& instance, const StatusTriple& status) {
  instance.addProperty("HealthState", status.healthState);
  instance.addProperty("OperationalStatus", uint16Array({status.operationalStatus}));
  instance.addProperty("StatusDescriptions", stringArray({status.description}));
}

}  // namespace ZEL
