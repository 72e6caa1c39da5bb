// Fonts: found through the system's font configuration wherever they live, every script of
// Latin, Greek and Cyrillic baked and drawn, pairs kerned, each page uploaded once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontLookup.h"
#include "support/Process.h"

namespace {

using engine::Font;
using engine::FontLookup;
using engine::FontNotFound;
using engine::FontWeight;

// The file of the default family as the system's lookup finds it. The tests below use it as their
// known good font.
std::string SystemSans(FontWeight weight = FontWeight::Regular) {
  return FontLookup::System().Find(FontLookup::kDefaultFamily, weight);
}

// Either asks the system or searches a temporary folder that holds what copyAs and junkFile put
// there. A null expectFile means that the search has to throw.
struct LookupCase {
  const char* name;
  bool systemFonts;      // else a folder of its own, holding...
  const char* copyAs;    // ...the system's DejaVu Sans under this name (none: nothing)
  const char* junkFile;  // ...and a file that only looks like a font (none: nothing)
  const char* family;
  FontWeight weight;
  const char* expectFile;  // the file name answered; none: FontNotFound
};
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class FontLookupCases : public testing::TestWithParam<LookupCase> {};

TEST_P(FontLookupCases, AnswersTheBestFileOrSaysWhyNone) {
  const LookupCase& c = GetParam();
  testsupport::TempFolder folder;
  // The copy gets a name that says nothing of its family, so a match shows that the family was
  // read from the font itself.
  if (c.copyAs) std::filesystem::copy_file(SystemSans(), folder / c.copyAs);
  if (c.junkFile) std::ofstream(folder / c.junkFile) << "not a font";
  const FontLookup lookup = c.systemFonts ? FontLookup::System() : FontLookup::InFolders({folder.path()});
  if (!c.expectFile) {
    try {
      lookup.Find(c.family, c.weight);
      ADD_FAILURE() << "a font was found";
    } catch (const FontNotFound& e) {
      // The message has to name both the family asked for and the folder searched, so that a user
      // can tell what is missing and where.
      EXPECT_NE(std::string(e.what()).find(std::string("'") + c.family + "'"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(folder.path()), std::string::npos) << "names where it looked: " << e.what();
    }
    return;
  }
  const std::string found = lookup.Find(c.family, c.weight);
  EXPECT_EQ(std::filesystem::path(found).filename(), c.expectFile) << found;
  if (!c.systemFonts) {
    // The found file must be the copy in the test's folder; a font of the system would mean that
    // the search went beyond the folders it was given.
    EXPECT_EQ(std::filesystem::path(found).parent_path(), std::filesystem::path(folder.path()));
  }
  EXPECT_NE(Font::Load(found, nullptr), nullptr) << "the answer is a font the renderer reads";
}

// The fallback case asks for a bold face of an unknown family, and the one regular font there
// still has to be the answer. In the last case fake.ttf has a font's extension but plain text
// inside, so it must count as no font at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontLookupCases,
    testing::Values(
        LookupCase{"ByFamily", true, nullptr, nullptr, "DejaVu Sans", FontWeight::Regular, "DejaVuSans.ttf"},
        LookupCase{"ByFamilyBold", true, nullptr, nullptr, "DejaVu Sans", FontWeight::Bold, "DejaVuSans-Bold.ttf"},
        LookupCase{"WhereverItLives", false, "shipped.ttf", nullptr, "DejaVu Sans", FontWeight::Regular, "shipped.ttf"},
        LookupCase{"AMissingFamilyFallsBack", false, "shipped.ttf", nullptr, "No Such Family", FontWeight::Bold,
                   "shipped.ttf"},
        LookupCase{"NoneFound", false, nullptr, nullptr, "DejaVu Sans", FontWeight::Regular, nullptr},
        LookupCase{"OnlyAFileThatIsNoFont", false, nullptr, "fake.ttf", "DejaVu Sans", FontWeight::Regular, nullptr}),
    [](const auto& p) { return std::string(p.param.name); });

// A font whose page uploads are counted.
class LoadedFont : public testing::Test {
 protected:
  void SetUp() override {
    // The callback's return value is the texture handle. Counting up from 0 gives each page a
    // non-zero handle, which the drawing test checks for, and makes uploads the number of calls as
    // well.
    font = Font::Load(SystemSans(), [this](int width, int height, const std::vector<std::uint8_t>& rgba) {
      EXPECT_EQ(rgba.size(), static_cast<std::size_t>(width * height * 4));
      return ++uploads;
    });
    ASSERT_NE(font, nullptr);
  }

  // The coverage inside a glyph's place on its page.
  std::vector<std::uint8_t> Bitmap(char32_t cp) const {
    const Font::Page& page = font->PageOf(cp);
    const engine::PixelRect r = font->PixelsOf(cp);
    std::vector<std::uint8_t> pixels;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
        pixels.push_back(page.coverage[static_cast<std::size_t>(y * page.width + x)]);
    return pixels;
  }

  std::unique_ptr<Font> font;
  engine::OverlayTexture uploads = 0;
};

// The same character twice: as a code point for looking up its glyph, and as UTF-8 for drawing it.
struct ScriptCase {
  const char* name;
  char32_t codePoint;
  const char* utf8;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class Scripts : public LoadedFont, public testing::WithParamInterface<ScriptCase> {};

TEST_P(Scripts, TheirGlyphsAreBakedAndDrawnNotQuestionMarks) {
  const ScriptCase& c = GetParam();
  ASSERT_TRUE(font->Has(c.codePoint)) << "the font has the character";
  const std::vector<std::uint8_t> glyph = Bitmap(c.codePoint);
  bool inked = false;
  // Some pixel must be more than half covered. Has could be true while the glyph's place on the
  // page is still blank.
  for (std::uint8_t v : glyph) inked = inked || v > 128;
  EXPECT_TRUE(inked) << "its page holds its shape";
  // Characters the font cannot show are drawn as question marks, so a shape equal to that one
  // would mean the fallback was baked.
  EXPECT_NE(glyph, Bitmap(U'?'));

  engine::OverlayBatch batch;
  font->Draw(batch, {0, 0}, c.utf8, 24, engine::Color::white);
  // A quad is two triangles of three vertices each, with no sharing of corners.
  ASSERT_EQ(batch.vertices().size(), 6u) << "one quad";
  ASSERT_EQ(batch.draws().size(), 1u);
  EXPECT_NE(batch.draws()[0].texture, 0u) << "drawn from its uploaded page";
  const engine::PixelRect r = font->PixelsOf(c.codePoint);
  const Font::Page& page = font->PageOf(c.codePoint);
  // The uv runs from 0 to 1 over the page, so multiplying by the width gives pixels to compare
  // with the glyph's rectangle, to within one pixel.
  EXPECT_NEAR(batch.vertices()[0].uv.x * static_cast<float>(page.width), r.x, 1.0f) << "from its own place on the page";
}

INSTANTIATE_TEST_SUITE_P(LatinGreekCyrillic, Scripts,
                         testing::Values(ScriptCase{"BasicLatin", U'A', "A"}, ScriptCase{"Latin1", U'\u00E9', "\u00E9"},
                                         ScriptCase{"LatinExtendedA", U'\u0174', "\u0174"},
                                         ScriptCase{"LatinExtendedB", U'\u01C5', "\u01C5"},
                                         ScriptCase{"LatinExtendedAdditional", U'\u1E80', "\u1E80"},
                                         ScriptCase{"Greek", U'\u03A9', "\u03A9"},
                                         ScriptCase{"GreekExtended", U'\u1F00', "\u1F00"},
                                         ScriptCase{"Cyrillic", U'\u0416', "\u0416"},
                                         ScriptCase{"CyrillicSupplement", U'\u0500', "\u0500"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LoadedFont, PairsAreKernedTheSameWhetherMeasuredOrDrawn) {
  const float a = font->Measure("A", 48), v = font->Measure("V", 48), h = font->Measure("H", 48);
  // Kerning has to save more than one unit at size 48, well clear of rounding errors.
  EXPECT_LT(font->Measure("AV", 48), a + v - 1.0f) << "V tucks under A";
  EXPECT_FLOAT_EQ(font->Measure("HH", 48), 2 * h) << "a pair without kerning keeps its advances";
  engine::OverlayBatch batch;
  // Draw returns the advance of the text, which must agree with Measure or laid-out text would
  // drift from what is drawn.
  EXPECT_FLOAT_EQ(font->Draw(batch, {0, 0}, "AVA", 48, engine::Color::white), font->Measure("AVA", 48));
  engine::OverlayBatch alone;
  font->Draw(alone, {0, 0}, "V", 48, engine::Color::white);
  // Each glyph adds six vertices, so vertex 6 is the first corner of the V. Without kerning it
  // would stand where the lone V does, moved right by the advance of A.
  EXPECT_LT(batch.vertices()[6].position.x, alone.vertices()[0].position.x + a - 1.0f) << "the V's quad moves left";
}

TEST_F(LoadedFont, EachPageIsUploadedOnceWhenFirstDrawn) {
  font->Measure("\u0416A", 24);
  EXPECT_EQ(uploads, 0u) << "measuring bakes, drawing uploads";
  engine::OverlayBatch batch;
  // The text switches between the two pages and is drawn three times. Neither coming back to a
  // page nor a new frame may upload it again.
  for (int frame = 0; frame < 3; ++frame) font->Draw(batch, {0, 0}, "A\u0416\u0436 B", 24, engine::Color::white);
  EXPECT_EQ(uploads, 2u) << "Basic Latin's page and Cyrillic's, once each";
}

TEST_F(LoadedFont, UnknownAndMalformedTextDrawsQuestionMarks) {
  EXPECT_FALSE(font->Has(U'\U0001F431')) << "beyond the pages";
  const float q = font->Measure("?", 24);
  // These four bytes are the single character U+1F431, so they must give one question mark and not
  // one for each byte.
  EXPECT_FLOAT_EQ(font->Measure("\xF0\x9F\x90\xB1", 24), q);
  // C3 opens a two-byte sequence and the text ends there, so decoding must stop at the end of the
  // string and still count one character.
  EXPECT_FLOAT_EQ(font->Measure("\xC3", 24), q) << "a cut-off sequence";
  EXPECT_FLOAT_EQ(font->Measure("\uE000", 24), q) << "a private-use character the font lacks";
}

}  // namespace
