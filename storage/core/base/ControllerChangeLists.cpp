// ControllerChangeLists: emptying the record between controller passes.
#include "core/base/ControllerChangeLists.h"

namespace ZEL {

void ControllerChangeLists::clear() {
  *this = ControllerChangeLists();
}

}  // namespace ZEL
