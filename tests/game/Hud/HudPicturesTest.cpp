// The game's pictures are in the atlas beside the engine's, each drawn inside its cell, and
// a label with no pictures of its own draws the coin inline.
#include <gtest/gtest.h>

#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/hud/HudPictures.h"
#include "tests/engine/ui/PainterFixture.h"

namespace {

TEST(HudPictures, AreInTheAtlasEachInItsCell) {
  const auto pixels = engine::SpriteAtlas::BuildPixels();
  for (const engine::SpritePicture& picture : HudPictures()) uitest::ExpectPainted(pixels, picture.name);
}

TEST(HudPictures, ALabelDrawsTheCoinInline) {
  const engine::Text label;
  ASSERT_FALSE(label.sprites.empty());
  EXPECT_EQ(label.sprites[0].name(), "coin");
}

}  // namespace
