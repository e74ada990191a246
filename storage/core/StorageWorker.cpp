// The periodic worker of the storage provider, the body of "PerformWork".
#include "ZELVeloraArrayProvider.h"

#include "ZEL/AutoMutex.h"
#include "ZEL_VLArraySystem.h"

namespace ZEL {

int ZELVeloraArrayProvider::_backgroundWorker(const CmpiCpp::CmpiContext& context) {
  AutoMutex lock(_mutex.get());
  _recomputeStatus(context);
  return 0;
}

void ZELVeloraArrayProvider::_recomputeStatus(const CmpiCpp::CmpiContext& context) {
  const bool indicationsEnabled = _indicationsEnabled;
  for (unsigned index = 0; index < _collection.size(); ++index) {
    if (auto* arraySystem =
            dynamic_cast<ZEL_VLArraySystem*>(_collection.getManagedInstance(index))) {
      arraySystem->manageDynamic(indicationsEnabled, context);
    }
  }
}

}  // namespace ZEL
