// The sample server's description text, compiled into the layer at build time from
// samples/sample-server.json (an empty description while that file does not exist).
#pragma once

#include <string>

namespace hw {

std::string embeddedSampleText();

}  // namespace hw
