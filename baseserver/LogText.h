// LogText: client text made safe for one log line. Printable ASCII passes as it is, except the
// backslash, which is doubled; every other byte (control characters, line breaks, bytes of
// other encodings) is written as \xHH. So a text that came from any caller stays on one line
// and cannot pass for another entry. A stateless function.
#pragma once

#include <string>

namespace ZEL {

std::string escapedForLog(const std::string& text);

}  // namespace ZEL
