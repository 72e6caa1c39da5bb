#pragma once
// The file behind the saved progress: read whole, replaced whole (atomically, so a
// crash mid-save leaves the old file), and put aside when it cannot be read, so that
// no save overwrites progress nobody could load.
#include <span>
#include <string>
#include <utility>
#include <vector>

class SaveFile {
 public:
  explicit SaveFile(std::string path) : path_(std::move(path)) {}

  // The file's bytes. A missing file is created empty (a first run); when even that
  // fails, the answer is still empty. Throws engine::DataFileError when what is there
  // cannot be read (no permission, not a regular file, far too large).
  std::vector<unsigned char> ReadOrCreate() const;
  // Throws engine::FileError naming the reason; the old file is then untouched.
  void Replace(std::span<const unsigned char> bytes) const;
  // Renames the file to "<name>.<why>-<UTC time>" beside it, never over an earlier
  // one, and returns the new path. Throws engine::FileError.
  std::string KeepAside(const std::string& why = "damaged") const;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
