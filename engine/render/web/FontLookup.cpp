// The browser's FontLookup: a page has no font configuration, so the fonts come in its data
// package, in the folder kPackagedFonts, named as Debian names them: the family without
// spaces, "-Bold" for the bold weight, ".ttf".
#include "engine/render/FontLookup.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {
constexpr const char* kPackagedFonts = "/fonts";
}  // namespace

struct FontLookup::Config {
  std::vector<std::string> folders;
};

FontLookup::FontLookup(std::unique_ptr<Config> config) : config_(std::move(config)) {}
FontLookup::~FontLookup() = default;
FontLookup::FontLookup(FontLookup&&) noexcept = default;
FontLookup& FontLookup::operator=(FontLookup&&) noexcept = default;

FontLookup FontLookup::System() { return InFolders({kPackagedFonts}); }

FontLookup FontLookup::InFolders(const std::vector<std::string>& folders) {
  auto config = std::make_unique<Config>();
  config->folders = folders;
  return FontLookup(std::move(config));
}

std::string FontLookup::Find(const std::string& family, FontWeight weight) const {
  std::string name = family;
  std::erase(name, ' ');
  name += weight == FontWeight::Bold ? "-Bold.ttf" : ".ttf";
  std::string where;
  for (const std::string& folder : config_->folders) {
    const std::string path = folder + "/" + name;
    std::error_code unknown;
    if (std::filesystem::is_regular_file(path, unknown)) return path;
    where += " " + folder;
  }
  throw FontNotFound("no font " + name + " (" + family + ") in the fonts in" + where +
                     ": the page's data package is incomplete; build it anew with scripts/build-web");
}

}  // namespace engine
