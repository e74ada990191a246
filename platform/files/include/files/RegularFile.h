// RegularFile: opening and reading the files a person names in a setting (the hardware
// description, the indication-database override, the log file).
//
// A setting may name anything: a FIFO, a device, a directory. Every file is opened without
// blocking (O_NONBLOCK), looked at through its descriptor (fstat) and refused unless it is a
// regular file of at most kMaxFileBytes, before a byte is read; so a FIFO never hangs the
// process and /dev/zero never fills its memory. Failures come back as a text for the caller's
// log; nothing here logs or throws. Plain functions without state: safe from any thread.
#pragma once

#include <cstdint>
#include <string>

namespace files {

// The largest file read or appended to: 64 MiB.
constexpr std::int64_t kMaxFileBytes = std::int64_t{64} * 1024 * 1024;

enum class ReadStatus {
  Read,     // `contents` holds the whole file
  Missing,  // no file of that name
  Failed    // refused or unreadable: `error` says why
};

// The whole contents of the regular file at `path`, of at most `limit` bytes.
ReadStatus readRegularFile(const std::string& path, std::string& contents, std::string& error,
                           std::int64_t limit = kMaxFileBytes);

// A descriptor (blocking, close-on-exec) of the regular file at `path` opened for appending,
// created (mode 0644) when missing; -1 with `error` set when the file is refused (not a
// regular file, or already above `limit` bytes) or cannot be opened. The caller owns the
// descriptor.
int openRegularFileForAppend(const std::string& path, std::string& error,
                             std::int64_t limit = kMaxFileBytes);

}  // namespace files
