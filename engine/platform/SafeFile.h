#pragma once
// Writing a file so that a crash or a full disk never leaves it half-written:
// the bytes go to a temporary file beside it, are flushed to disk, and then
// replace the old file in one rename.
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

}  // namespace engine
