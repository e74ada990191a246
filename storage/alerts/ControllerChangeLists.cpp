// ControllerChangeLists: emptying the record between controller passes.
#include "ControllerChangeLists.h"

namespace ZEL {

void ControllerChangeLists::clear() {
  *this = ControllerChangeLists();
}

}  // namespace ZEL
