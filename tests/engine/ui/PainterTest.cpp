/*
 * Checks what the painter puts into an OverlayBatch, and the sprite atlas it draws from. Most
 * tests build a UiWorld, paint it with a painter that needs no GL, and read back quads of six
 * vertices, their colours and the draws they were grouped into. Batch coordinates have y growing
 * downwards, whereas elements are placed with y growing upwards. The atlas tests work on the
 * pixels from BuildPixels and on the picture table, which is shared by the whole process and so is
 * reset after tests that change it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "PainterFixture.h"
#include "UiFixture.h"
#include "engine/math/ColorVector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PictureShapes.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"

namespace {

using engine::OverlayBatch;
using engine::PixelRect;
using uitest::ExpectRect;
using uitest::MakePainter;
using uitest::Quad;
using uitest::UiWorld;

// The pictures are the first texture MakePainter's upload hands an id to. Plain rectangles use
// texture 0 instead.
constexpr engine::OverlayTexture kSprites = 1;

TEST(UiPainter, FilledImagesShowTheirFractionFromTheirOrigin) {
  using engine::FillMethod;
  using engine::FillOrigin;
  struct Case {
    FillMethod method;
    FillOrigin origin;
    PixelRect expected;  // in the batch: y down from the top of the 1080 pixel view
  };
  // The bar spans canvas (100, 100)-(500, 140), which is batch y 940..980.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, {100, 940, 100, 40}},
      {FillMethod::Horizontal, FillOrigin::Right, {400, 940, 100, 40}},
      {FillMethod::Vertical, FillOrigin::Bottom, {100, 970, 400, 10}},
      {FillMethod::Vertical, FillOrigin::Top, {100, 940, 400, 10}},
  };
  const engine::UiPainter painter = MakePainter();
  for (const Case& c : cases) {
    // A new world and batch for each case, so that the batch holds this bar's single quad. A
    // quarter of the 400 by 40 bar is 100 wide or 10 high; filled from the bottom it starts at y
    // 970, since y grows downwards here.
    UiWorld ui;
    auto* bar =
        ui.Panel("Bar", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 40}})->GetComponent<engine::Image>();
    bar->type = engine::ImageType::Filled;
    bar->fillMethod = c.method;
    bar->fillOrigin = c.origin;
    bar->fillAmount = 0.25f;
    bar->sprite = *engine::Sprite::Named("bar");
    OverlayBatch batch;
    painter.Paint(ui.world, batch);
    const std::string label = engine::kFillOriginNames[static_cast<int>(c.origin)];
    ASSERT_EQ(batch.vertices().size(), 6u) << label;
    ExpectRect(Quad(batch, 0), c.expected, label);
    // The picture is cut the same way as the rectangle.
    const PixelRect whole = engine::SpriteAtlas::UvOf(bar->sprite), cut = Quad(batch, 0, true);
    // The cut shortens one side and leaves the other, so comparing areas serves both fill
    // directions.
    EXPECT_NEAR(cut.width * cut.height, whole.width * whole.height * 0.25f, 1e-6f) << label;
  }
}

TEST(UiPainter, SlicedImagesKeepTheirBorders) {
  UiWorld ui({1280, 720});  // canvas scale 2/3: a 20 unit border is 13.3 pixels
  // 600 by 300 units at 2/3 make 400 by 200 pixels around (640, 360): x from 440 to 840, y from
  // 260 to 460.
  auto* panel = ui.Panel("Panel", nullptr, UiWorld::At({960, 540}, {600, 300}))->GetComponent<engine::Image>();
  panel->sprite = *engine::Sprite::Named("panel");
  panel->type = engine::ImageType::Sliced;
  OverlayBatch batch;
  MakePainter().Paint(ui.world, batch);
  // Eight textured parts, the middle and the plain inner parts of the four border strips.
  ASSERT_EQ(batch.vertices().size(), 13u * 6);
  // The border is given in canvas units, so it takes the same 2/3 as the panel.
  const float border = engine::SpriteAtlas::BorderOf(panel->sprite) * 2 / 3;
  ExpectRect(Quad(batch, 0), {440, 260, border, border}, "top left corner");
  ExpectRect(Quad(batch, 7), {840 - border, 460 - border, border, border}, "bottom right corner");
  // The middle is one colour in the picture: it comes after the textured parts, as a plain
  // rectangle of that colour; so do the strips' parts past their own colours.
  ExpectRect(Quad(batch, 8), {440 + border, 260 + border, 400 - 2 * border, 200 - 2 * border}, "middle");
  const std::vector<std::uint8_t> pixels = engine::SpriteAtlas::BuildPixels();
  const float inked = static_cast<float>(engine::SpriteAtlas::InkDepthOf(panel->sprite, pixels)) * 2 / 3;
  // If the strips were inked over their full depth there would be no plain parts, and the count of
  // 13 quads and the indexes below would not hold.
  ASSERT_LT(inked, border);
  ExpectRect(Quad(batch, 1), {440 + border, 260, 400 - 2 * border, inked}, "top strip, textured");
  // Starts where the textured part ends, so the two depths add up to the border with neither gap
  // nor overlap.
  ExpectRect(Quad(batch, 9), {440 + border, 260 + inked, 400 - 2 * border, border - inked}, "top strip, plain");
  ExpectRect(Quad(batch, 6), {440 + border, 460 - inked, 400 - 2 * border, inked}, "bottom strip, textured");
  ExpectRect(Quad(batch, 12), {440 + border, 460 - border, 400 - 2 * border, border - inked}, "bottom strip, plain");
  const PixelRect uv = engine::SpriteAtlas::UvOf(panel->sprite), topUv = Quad(batch, 1, true);
  EXPECT_NEAR(topUv.y, uv.y, 1e-6f);
  // Multiplying by 1.5 undoes the canvas scale and gives texels again; dividing by the atlas size
  // turns them into a texture coordinate.
  EXPECT_NEAR(topUv.height, inked * 1.5f / engine::SpriteAtlas::kSize, 1e-6f)
      << "the texture as deep as the strip's own colours";
  // Quads 0 to 7 share the atlas texture and 8 to 12 have none. Because the textured ones come
  // first, two draws are enough.
  ASSERT_EQ(batch.draws().size(), 2u);
  EXPECT_EQ(batch.draws()[0].texture, kSprites);
  EXPECT_EQ(batch.draws()[1].texture, 0u);
  const std::optional<engine::Color> middle = engine::SpriteAtlas::PlainMiddleOf(panel->sprite, pixels);
  ASSERT_TRUE(middle);
  // Without a texture these quads must carry the picture's own colour in their vertices,
  // multiplied by the panel's tint.
  for (std::size_t quad = 8; quad < 13; ++quad)
    EXPECT_EQ(batch.vertices()[quad * 6].color, engine::ToVector(panel->color() * *middle)) << quad;
}

// Past the depth a border strip keeps its own colours it is the middle's colour, with the
// texel filtering reads beside it.
TEST(UiPainter, ABorderStripIsInkedOnlyAsDeepAsItsOwnColoursGo) {
  std::vector<std::uint8_t> pixels = engine::SpriteAtlas::BuildPixels();
  const engine::Sprite rounded = *engine::Sprite::Named("rounded");
  const int border = static_cast<int>(engine::SpriteAtlas::BorderOf(rounded));
  const int depth = engine::SpriteAtlas::InkDepthOf(rounded, pixels);
  // These two bounds keep the loop below meaningful: its first row, depth - 1, is not negative,
  // and there are rows left to compare before the border ends.
  ASSERT_GT(depth, 0);
  ASSERT_LT(depth, border - 1);
  // Cells fill the atlas row by row: the remainder of the index picks the column, the quotient the
  // row.
  const int x0 = (rounded.index() % engine::SpriteAtlas::kColumns) * engine::SpriteAtlas::kCell;
  const int y0 = (rounded.index() / engine::SpriteAtlas::kColumns) * engine::SpriteAtlas::kCell;
  const auto texel = [&](int x, int y) {
    return &pixels[(static_cast<std::size_t>(y0 + y) * engine::SpriteAtlas::kSize + static_cast<std::size_t>(x0 + x)) *
                   4];
  };
  const std::uint8_t* plain = texel(engine::SpriteAtlas::kCell / 2, engine::SpriteAtlas::kCell / 2);
  // Starts one texel before the depth, because the depth counts one plain texel for filtering.
  // With a depth of 5, texels 0 to 3 may differ and texel 4 is already plain. Along the strip the
  // check reaches one texel past the middle at both ends, for the same reason.
  for (int in = depth - 1; in < border; ++in)
    for (int along = border - 1; along <= engine::SpriteAtlas::kCell - border; ++along) {
      ASSERT_TRUE(std::equal(plain, plain + 4, texel(along, in))) << "top strip at " << in << ", " << along;
      ASSERT_TRUE(std::equal(plain, plain + 4, texel(engine::SpriteAtlas::kCell - 1 - in, along))) << "right strip";
    }
  // A spot in the left strip on the texel filtering reads draws every strip a texel deeper.
  texel(depth - 1, engine::SpriteAtlas::kCell / 2)[0] ^= 0xff;
  // The changed texel is now the last one with a colour of its own, and filtering needs the plain
  // one after it, hence one more.
  EXPECT_EQ(engine::SpriteAtlas::InkDepthOf(rounded, pixels), depth + 1);
}

TEST(UiPainter, OnlyAPictureWithABorderAndAnEvenMiddleHasAPlainMiddle) {
  const std::vector<std::uint8_t> pixels = engine::SpriteAtlas::BuildPixels();
  const auto middle = [&](const char* name) {
    return engine::SpriteAtlas::PlainMiddleOf(*engine::Sprite::Named(name), pixels);
  };
  ASSERT_TRUE(middle("rounded"));
  EXPECT_EQ(*middle("rounded"), (engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(middle("star")) << "no border: stretched whole";
  // A bordered picture whose middle varies keeps its texture there.
  std::vector<std::uint8_t> spotted = pixels;
  const int index = engine::Sprite::Named("rounded")->index();
  const int x = (index % engine::SpriteAtlas::kColumns) * engine::SpriteAtlas::kCell + engine::SpriteAtlas::kCell / 2;
  const int y = (index / engine::SpriteAtlas::kColumns) * engine::SpriteAtlas::kCell + engine::SpriteAtlas::kCell / 2;
  // Clears the first byte of the centre texel alone. The middle was white, so a single differing
  // texel is enough to lose the plain colour.
  spotted[(static_cast<std::size_t>(y) * engine::SpriteAtlas::kSize + static_cast<std::size_t>(x)) * 4] = 0;
  EXPECT_FALSE(engine::SpriteAtlas::PlainMiddleOf(*engine::Sprite::Named("rounded"), spotted));
}

TEST(UiPainter, OpaquePlainRectanglesAreDrawnWithoutBlending) {
  UiWorld ui;
  ui.Panel("Opaque", nullptr, UiWorld::At({200, 200}, {100, 100}));
  ui.Panel("SeeThrough", nullptr, UiWorld::At({400, 200}, {100, 100}))
      ->GetComponent<engine::Image>()
      ->SetColor({1, 1, 1, 0.5f});
  ui.Panel("Pictured", nullptr, UiWorld::At({600, 200}, {100, 100}))->GetComponent<engine::Image>()->sprite =
      *engine::Sprite::Named("star");
  OverlayBatch batch;
  MakePainter().Paint(ui.world, batch);
  // Three rectangles side by side cannot share a draw: the first needs no blending, the second
  // does because of its alpha, and the third uses a picture.
  ASSERT_EQ(batch.draws().size(), 3u);
  EXPECT_FALSE(batch.draws()[0].blended);
  EXPECT_TRUE(batch.draws()[1].blended);
  EXPECT_TRUE(batch.draws()[2].blended) << "a picture's pixels may be see-through whatever its tint";
}

TEST(UiPainter, InlinePictureIsAsTallAsTheText) {
  UiWorld ui;
  const engine::Sprite star = *engine::Sprite::Named("star");
  // A label takes the default list when it is added, so the defaults can be emptied again straight
  // afterwards. The star is still drawn below, and later tests do not inherit the list.
  engine::Text::SetDefaultSprites({star});
  auto* label = ui.Element("Money", nullptr, UiWorld::At({960, 540}, {400, 100}))->AddComponent<engine::Text>();
  engine::Text::SetDefaultSprites({});
  label->text = "<sprite=0><sprite=3>";  // the second one is not in the label's list
  label->fontSize = 50;
  label->alignment = engine::TextAnchor::UpperLeft;
  OverlayBatch batch;
  MakePainter().Paint(ui.world, batch);
  ASSERT_EQ(batch.draws().size(), 1u);
  EXPECT_EQ(batch.draws()[0].texture, kSprites);
  // One quad for two tags: an index outside the label's list draws nothing and does not fail.
  ASSERT_EQ(batch.vertices().size(), 6u);
  // The line box is 60 tall (line spacing 1.2), the picture centred in it.
  ExpectRect(Quad(batch, 0), {760, 490 + 5, 50, 50}, "star");
  ExpectRect(Quad(batch, 0, true), engine::SpriteAtlas::UvOf(star), "the default pictures' first");
}

TEST(UiPainter, BestFitShrinksALineTooWideForItsRectangle) {
  for (const bool bestFit : {false, true}) {
    SCOPED_TRACE(bestFit ? "best fit" : "as set");
    UiWorld ui;
    auto* label = ui.Element("Line", nullptr, UiWorld::At({960, 540}, {100, 100}))->AddComponent<engine::Text>();
    label->text = "<sprite=0><sprite=0><sprite=0><sprite=0>";  // four pictures of 50: 200 wide
    label->sprites = {*engine::Sprite::Named("star")};
    label->fontSize = 50;
    label->alignment = engine::TextAnchor::MiddleLeft;
    label->bestFit = bestFit;
    OverlayBatch batch;
    MakePainter().Paint(ui.world, batch);
    ASSERT_EQ(batch.vertices().size(), 4u * 6);
    // The line starts at x 910. At 50 each the pictures end at 1110, past the rectangle's edge at
    // 1010; halved to 25 they end exactly on it.
    const PixelRect last = Quad(batch, 3);
    EXPECT_NEAR(last.width, bestFit ? 25.0f : 50.0f, 1e-3f);
    EXPECT_EQ(last.x + last.width <= 960.0f + 50.0f + 1e-3f, bestFit) << "inside the rectangle only when fitted";
  }
}

// The smallest screen draws a 26-unit label at 8.7 px, and a best fit in a narrow box
// smaller still; the painter keeps both readable, and the interface scale grows all of it.
struct SmallTextCase {
  const char* name;
  glm::ivec2 screen;
  // Multiplies the canvas scale, so at 2 a 26-unit label is drawn at 52 pixels on the designed
  // screen.
  float interfaceScale;
  float boxWidth;  // canvas units; 104 holds the four pictures of 26
  float expected;  // the pictures' height in pixels
};
// googletest finds this by the argument's type and prints the case's name instead of its bytes.
void PrintTo(const SmallTextCase& c, std::ostream* os) { *os << c.name; }

class SmallText : public testing::TestWithParam<SmallTextCase> {};

TEST_P(SmallText, IsDrawnAtLeastTheSmallestSize) {
  const SmallTextCase& c = GetParam();
  UiWorld ui(c.screen);
  // Has to be set before painting, where the text's size in pixels is worked out.
  ui.ui().SetInterfaceScale(c.interfaceScale);
  auto* label = ui.Element("Line", nullptr, UiWorld::At({960, 540}, {c.boxWidth, 100}))->AddComponent<engine::Text>();
  label->text = "<sprite=0><sprite=0><sprite=0><sprite=0>";
  label->sprites = {*engine::Sprite::Named("star")};
  label->fontSize = 26;
  label->bestFit = true;
  OverlayBatch batch;
  MakePainter().Paint(ui.world, batch);
  ASSERT_EQ(batch.vertices().size(), 4u * 6);
  // A picture is as tall as the text, so its height shows the font size in use. At 640 by 360 the
  // scale is 1/3: a box of 30 units would fit pictures of 7.5 units, or 2.5 pixels, but they are
  // kept at 12 even though the line then overruns the box.
  EXPECT_NEAR(Quad(batch, 0).height, c.expected, 0.01f);
}

// The last argument turns the case's name into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, SmallText,
                         testing::Values(SmallTextCase{"SmallScreen", {640, 360}, 1.0f, 104, 12.0f},
                                         SmallTextCase{"SmallScreenBestFit", {640, 360}, 1.0f, 30, 12.0f},
                                         SmallTextCase{"SmallScreenTwiceAsLarge", {640, 360}, 2.0f, 104, 26.0f * 2 / 3},
                                         SmallTextCase{"DesignedScreen", {1920, 1080}, 1.0f, 104, 26.0f},
                                         SmallTextCase{"DesignedScreenBestFit", {1920, 1080}, 1.0f, 52, 13.0f},
                                         SmallTextCase{"DesignedScreenTwiceAsLarge", {1920, 1080}, 2.0f, 104, 52.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(UiPainter, TransparentGroupsAndHiddenObjectsDrawNothing) {
  UiWorld ui;
  auto* faded = ui.Element("Faded", nullptr, {});
  // An alpha of zero leaves its children out of the batch altogether; they are not added as
  // invisible quads.
  faded->AddComponent<engine::CanvasGroup>()->alpha = 0;
  ui.Panel("InFaded", faded, {});
  ui.Panel("Hidden", nullptr, {})->SetActive(false);
  auto* half = ui.Element("Half", nullptr, {});
  half->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  ui.Panel("InHalf", half, {})->GetComponent<engine::Image>()->SetColor({1, 0, 0, 0.5f});
  OverlayBatch batch;
  MakePainter().Paint(ui.world, batch);
  // Of the three panels only InHalf is left.
  ASSERT_EQ(batch.vertices().size(), 6u);
  // The group's alpha multiplies the image's own, 0.5 * 0.5 = 0.25, and leaves red, green and blue
  // as they were.
  EXPECT_EQ(batch.vertices()[0].color, glm::vec4(1, 0, 0, 0.25f));
}

TEST(SpriteAtlas, EveryPictureHasPixelsInItsOwnCell) {
  const auto pixels = engine::SpriteAtlas::BuildPixels();
  ASSERT_EQ(pixels.size(), std::size_t(engine::SpriteAtlas::kSize) * engine::SpriteAtlas::kSize * 4);
  for (int i = 0; i < engine::SpriteAtlas::Count(); ++i) {
    const std::string name(engine::SpriteAtlas::NameOf(i));
    // Going from index to name and back catches duplicates: two pictures with one name could not
    // both get their own index returned.
    ASSERT_EQ(engine::SpriteAtlas::IndexOf(name), i) << name << ": names are unique";
    uitest::ExpectPainted(pixels, name);
  }
  EXPECT_FALSE(engine::Sprite::Named("dragon"));
}

// The game's pictures follow the engine's; a set that cannot be used is refused whole.
struct GamePicturesCase {
  const char* name;
  std::vector<std::string> names;  // each painted as a dot
  const char* refusal;             // part of the message, or null when taken
};
void PrintTo(const GamePicturesCase& c, std::ostream* os) { *os << c.name; }

class GamePictures : public testing::TestWithParam<GamePicturesCase> {
 protected:
  // The game's pictures are static state, so they are cleared even when a test has stopped early.
  // Otherwise the next test's count of the engine's pictures would include them.
  void TearDown() override { engine::SpriteAtlas::SetGamePictures({}); }
};

TEST_P(GamePictures, FollowTheEnginesOrAreRefusedWhole) {
  const GamePicturesCase& c = GetParam();
  // Taken before game pictures are set, so it is also the index the first of them gets.
  const int own = engine::SpriteAtlas::Count();
  // A set already in place shows both outcomes: it survives a refusal and disappears when another
  // set is taken.
  engine::SpriteAtlas::SetGamePictures({{"kept", 0, [](glm::vec2) { return engine::Color::white; }}});
  std::vector<engine::SpritePicture> pictures;
  for (const std::string& name : c.names)
    pictures.push_back({name, 0, [](glm::vec2 p) {
                          return engine::shapes::White(engine::shapes::Cover(engine::shapes::Circle(p, 0.5f)));
                        }});
  if (c.refusal) {
    try {
      engine::SpriteAtlas::SetGamePictures(pictures);
      FAIL() << "taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.refusal), std::string::npos) << e.what();
    }
    // Holds even where the refused list began with a usable name such as "paw": nothing of it is
    // added.
    EXPECT_EQ(engine::SpriteAtlas::IndexOf("kept"), own) << "the set before stays";
    return;
  }
  engine::SpriteAtlas::SetGamePictures(pictures);
  // Adds the new names but not "kept", since a new set replaces the one before and does not extend
  // it.
  EXPECT_EQ(engine::SpriteAtlas::Count(), own + static_cast<int>(c.names.size()));
  EXPECT_FALSE(engine::Sprite::Named("kept")) << "replaced";
  const auto pixels = engine::SpriteAtlas::BuildPixels();
  for (std::size_t i = 0; i < c.names.size(); ++i) {
    // Game pictures keep the order they were given in, directly after the engine's.
    EXPECT_EQ(engine::SpriteAtlas::IndexOf(c.names[i]), own + static_cast<int>(i));
    uitest::ExpectPainted(pixels, c.names[i]);
  }
}

// Gives names that differ from one another, so that a list is refused for its length and not for a
// duplicate.
std::vector<std::string> Numbered(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back("dot" + std::to_string(i));
  return names;
}

// These values are worked out before any test runs, so Count() is free of pictures set by
// GamePictures. The second and third rows are the two sides of the limit: exactly the free cells,
// and one more.
INSTANTIATE_TEST_SUITE_P(
    Table, GamePictures,
    testing::Values(GamePicturesCase{"Two", {"paw", "bone"}, nullptr},
                    GamePicturesCase{"AsManyAsFit",
                                     Numbered(engine::SpriteAtlas::kCapacity - engine::SpriteAtlas::Count()), nullptr},
                    GamePicturesCase{"OneTooMany",
                                     Numbered(engine::SpriteAtlas::kCapacity - engine::SpriteAtlas::Count() + 1),
                                     "the atlas holds 64"},
                    GamePicturesCase{"NameOfTheEngines", {"paw", "circle"}, "picture 'circle'"},
                    GamePicturesCase{"NamedTwice", {"paw", "paw"}, "picture 'paw'"},
                    GamePicturesCase{"Unnamed", {""}, "picture ''"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
