#pragma once
// Finds font files by family and weight through the system's font configuration
// (fontconfig), so text is drawn wherever the system keeps its fonts.
//
// A family that is not installed gives the configuration's nearest substitute; only fonts
// the renderer can read (TrueType or OpenType outlines) are answered. When no such font is
// known at all, Find throws FontNotFound with a message saying what was asked for and what
// to install. Main thread only; each lookup owns its configuration.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct FontNotFound : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class FontWeight { Regular, Bold };

class FontLookup {
 public:
  // The family asked for when nothing else is said.
  static constexpr const char* kDefaultFamily = "DejaVu Sans";

  // The system's fonts, as its configuration lists them.
  static FontLookup System();
  // Only the fonts in these folders, without the system's rules (tests, fonts shipped beside the game).
  static FontLookup InFolders(const std::vector<std::string>& folders);

  ~FontLookup();
  FontLookup(FontLookup&&) noexcept;
  FontLookup& operator=(FontLookup&&) noexcept;

  // The file of the best match.
  std::string Find(const std::string& family, FontWeight weight) const;

 private:
  struct Config;
  explicit FontLookup(std::unique_ptr<Config> config);
  std::unique_ptr<Config> config_;
};

}  // namespace engine
