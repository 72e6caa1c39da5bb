#pragma once
// Reading a whole data file: scene data, sounds, fonts, input scripts, stored settings,
// saved progress. Each kind of file has a size cap far beyond any real one, so that a
// huge file never exhausts memory; only regular files are read, so that a FIFO or a
// device in a file's place never hangs the game. Errors name the file.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {

enum class DataKind { SceneData, Sound, Font, InputScript, StoredSettings, SavedProgress };

// The most bytes a file of the kind may hold.
std::size_t MaxBytesOf(DataKind kind);

struct DataFileError : std::runtime_error {
  enum class Reason { Missing, NotPermitted, NotAFile, TooLarge, Unreadable };
  DataFileError(Reason why, const std::string& message) : std::runtime_error(message), reason(why) {}
  Reason reason;
};

// The whole file. Throws DataFileError: "<path>: file not found", "<path>: not a regular
// file", "<path>: larger than N bytes", "<path>: cannot be read (<reason>)".
std::string ReadDataFile(const std::string& path, DataKind kind);
std::string ReadDataFile(const std::string& path, std::size_t maxBytes);

}  // namespace engine
