/*
 * Finds a font file by asking fontconfig for candidates in order of closeness and taking the first
 * whose outline format the renderer reads. System and InFolders each build a Config, which the
 * FontLookup then owns; Find only queries it, so one lookup can serve many requests. Failures come
 * out as FontNotFound, with the searched places named from the Config when nothing matches.
 */
#include "engine/render/FontLookup.h"

#include <fontconfig/fontconfig.h>

#include <string_view>

namespace engine {

// Owns the fontconfig handle, so a factory that throws after creating a Config releases it too.
struct FontLookup::Config {
  FcConfig* handle = nullptr;
  std::string where;  // for messages: what was searched
  ~Config() {
    if (handle) FcConfigDestroy(handle);
  }
};

namespace {

// Takes the destroy function as a template argument, so the pointers below need no stored deleter
// and free their object on every way out of Find.
template <class T, void (*Destroy)(T*)>
struct FcDeleter {
  void operator()(T* p) const {
    if (p) Destroy(p);
  }
};
using PatternPtr = std::unique_ptr<FcPattern, FcDeleter<FcPattern, FcPatternDestroy>>;
using FontSetPtr = std::unique_ptr<FcFontSet, FcDeleter<FcFontSet, FcFontSetDestroy>>;

// Outline formats stb_truetype reads; bitmap and Type 1 fonts are passed over.
bool Readable(const FcPattern& font) {
  // The string belongs to the pattern and is only viewed here, so it must not be freed.
  FcChar8* format = nullptr;
  if (FcPatternGetString(&font, FC_FONTFORMAT, 0, &format) != FcResultMatch) return false;
  const std::string_view f(reinterpret_cast<const char*>(format));
  return f == "TrueType" || f == "CFF";
}

}  // namespace

FontLookup::FontLookup(std::unique_ptr<Config> config) : config_(std::move(config)) {}
// The destructor and moves are defined here, where Config is complete, as the unique_ptr to it
// requires.
FontLookup::~FontLookup() = default;
FontLookup::FontLookup(FontLookup&&) noexcept = default;
FontLookup& FontLookup::operator=(FontLookup&&) noexcept = default;

FontLookup FontLookup::System() {
  auto config = std::make_unique<Config>();
  config->handle = FcInitLoadConfigAndFonts();
  config->where = "the system's fonts";
  if (!config->handle) throw FontNotFound("no font can be looked up: the system's font configuration does not load");
  return FontLookup(std::move(config));
}

FontLookup FontLookup::InFolders(const std::vector<std::string>& folders) {
  auto config = std::make_unique<Config>();
  // A new configuration starts without the system's rules or fonts, so only the folders added
  // below are searched.
  config->handle = FcConfigCreate();
  if (!config->handle) throw FontNotFound("no font can be looked up: out of memory");
  config->where = "the fonts in";
  for (const std::string& folder : folders) {
    FcConfigAppFontAddDir(config->handle, reinterpret_cast<const FcChar8*>(folder.c_str()));
    config->where += " " + folder;
  }
  return FontLookup(std::move(config));
}

std::string FontLookup::Find(const std::string& family, FontWeight weight) const {
  const char* weightName = weight == FontWeight::Bold ? "bold" : "regular";
  PatternPtr pattern(FcPatternCreate());
  if (!pattern) throw FontNotFound("no font can be looked up: out of memory");
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // Upright and scalable are asked for as preferences; sorting ranks fonts by them but does not
  // shut others out, hence the Readable test below.
  FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // Both substitutions must come before the sort: the first applies the configuration's family
  // rules, the second fills in the properties still unset.
  FcConfigSubstitute(config_->handle, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  // Best first: the family itself when it is there, else the nearest substitute.
  FcResult result = FcResultNoMatch;
  // Trimming leaves out fonts that add no characters beyond those ahead of them. A null result
  // skips the loop and ends in the throw.
  const FontSetPtr sorted(FcFontSort(config_->handle, pattern.get(), FcTrue, nullptr, &result));
  for (int i = 0; sorted && i < sorted->nfont; ++i) {
    const FcPattern& candidate = *sorted->fonts[i];
    // The path belongs to the sorted set; the returned std::string copies it before the set is
    // freed.
    FcChar8* file = nullptr;
    if (Readable(candidate) && FcPatternGetString(&candidate, FC_FILE, 0, &file) == FcResultMatch)
      return reinterpret_cast<const char*>(file);
  }
  throw FontNotFound("no font found for '" + family + "' (" + weightName + ") among " + config_->where +
                     ": no TrueType or OpenType font is installed (Debian: fonts-dejavu-core)");
}

}  // namespace engine
