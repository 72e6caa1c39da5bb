#pragma once
// Writing a file so that a crash or a full disk never leaves it half-written:
// the bytes go to a temporary file of a unique name beside it, are flushed to disk,
// and then replace the old file in one rename. A symbolic link is written through to
// its target. And keeping a damaged file aside.
#include <span>
#include <stdexcept>
#include <string>

namespace engine {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws FileError (naming the file and the reason); the old file is then untouched.
void WriteFileAtomically(const std::string& path, std::span<const unsigned char> bytes);
void WriteFileAtomically(const std::string& path, const std::string& text);

// A file that cannot be read is renamed to "<path>.damaged-<UTC time>" beside it (with
// "-<n>" after an earlier one), so that no later write replaces what nobody could load.
// The new path; throws FileError when the file cannot be renamed.
std::string KeepAside(const std::string& path);

}  // namespace engine
