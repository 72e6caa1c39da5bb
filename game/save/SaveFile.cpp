/*
 * Wraps the path of the save file and leaves the reading, atomic writing and renaming to the
 * engine's file helpers. Its own logic is the first run, where a missing file is created.
 */
#include "game/save/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "engine/platform/DataFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"

std::vector<unsigned char> SaveFile::ReadOrCreate() const {
  try {
    const std::string bytes = engine::ReadDataFile(path_, engine::DataKind::SavedProgress);
    return {bytes.begin(), bytes.end()};
  } catch (const engine::DataFileError& e) {
    // Only a missing file goes on to be created; other failures reach the caller.
    if (e.reason != engine::DataFileError::Reason::Missing) throw;
  }
  // O_EXCL makes this fail if a file has appeared since the read, so an existing save is not
  // opened here.
  const int created = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (created < 0)
    engine::Log::Warning("cannot create " + path_ + ": " + std::strerror(errno));
  else
    ::close(created);
  return {};
}

void SaveFile::Replace(std::span<const unsigned char> bytes) const { engine::WriteFileAtomically(path_, bytes); }

std::string SaveFile::KeepAside(const std::string& why) const { return engine::KeepAside(path_, why); }
