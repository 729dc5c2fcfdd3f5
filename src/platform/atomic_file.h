#pragma once

#include <string>
#include <string_view>

namespace platform {

// Reads the whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes);

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it
// over `path`, so a crash or a full disk never leaves half a file behind.
// On failure the old file is untouched, the temporary file is removed and,
// when `error` is given, it receives a short reason.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

}  // namespace platform
