#pragma once
// Writing a file so that a crash or a full disk never leaves it half-written:
// the bytes go to a temporary file of a unique name beside it ("<file>.tmp-XXXXXX"),
// are flushed to disk, and then replace the old file in one rename. Only a regular file
// is replaced: a FIFO, a device or a folder in its place is an error, never written to.
// A symbolic link is written through to its target, or replaced by the file where the
// caller says so. And keeping a damaged file aside; and clearing the temporary files a
// killed run left behind.
#include <span>
#include <stdexcept>
#include <string>

namespace engine {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a symbolic link at the path is given: the new bytes go to its target (a save the
// user keeps in a synced folder), or the link itself is replaced (a file the game alone
// makes, such as a cache, whose link could only point the game at someone else's file).
enum class LinkAtPath { WriteThrough, Replace };

// Throws FileError (naming the file and the reason); the old file is then untouched.
void WriteFileAtomically(const std::string& path, std::span<const unsigned char> bytes,
                         LinkAtPath link = LinkAtPath::WriteThrough);
void WriteFileAtomically(const std::string& path, const std::string& text, LinkAtPath link = LinkAtPath::WriteThrough);

// Removes the temporary files of WriteFileAtomically directly in the folder: only a
// running writer has one open, so at start-up, with the folder locked for this run, every
// one is a leftover of a run that was killed mid-write. Returns how many went.
int RemoveStaleTemporaries(const std::string& folder);

// A file that cannot be read is renamed to "<path>.damaged-<UTC time>" beside it (with
// "-<n>" after an earlier one), so that no later write replaces what nobody could load.
// Another why than "damaged" names a file kept for another reason ("<path>.<why>-<UTC time>").
// The new path; throws FileError when the file cannot be renamed.
std::string KeepAside(const std::string& path, const std::string& why = "damaged");

}  // namespace engine
