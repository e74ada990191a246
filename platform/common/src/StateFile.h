// Files of the persistent stores in the state directory (private to the layer).
//
// The data store and the EV filter store keep one small file each in the state directory
// (settings::stateDirectory()). A file is always replaced whole: the new contents go to a
// temporary file in the same directory, which is flushed to disk and then renamed over the
// old one, so a crash leaves either the old file or the new one, never a mix. A temporary
// file left behind by a crash is never read. Failures are reported as a text for the
// caller's log; nothing here logs or throws.
#pragma once

#include <string>

namespace ZEL {
namespace statefile {

// `fileName` inside `directory`.
std::string joinPath(const std::string& directory, const std::string& fileName);

// Makes sure `directory` exists as a directory, creating it and its parents (mode 0755)
// when needed.
bool ensureDirectory(const std::string& directory, std::string& error);

enum class ReadStatus { Read, Missing, Failed };

// The whole contents of the file at `path`: a regular file of at most files::kMaxFileBytes
// (anything else is refused with Failed, without blocking or reading it).
ReadStatus readFile(const std::string& path, std::string& contents, std::string& error);

// Replaces the file at `path` with `contents` (mode 0644) as described above.
bool writeAtomically(const std::string& path, const std::string& contents, std::string& error);

}  // namespace statefile
}  // namespace ZEL
