// Worlds that fixtures make before their SetUp (before RegisterGameTypes) play with the
// game's own keys and pad sticks and show the game's own pictures too.
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/hud/HudPictures.h"
#include "game/input/GameKeyBindings.h"
#include "game/input/GamePadAxes.h"

namespace {
const bool kGameTablesSet = [] {
  engine::KeyBindings::SetGameTable(GameKeyBindings());
  engine::PadAxes::SetGameTable(GamePadAxes());
  engine::SpriteAtlas::SetGamePictures(HudPictures());
  engine::Text::SetDefaultSprites(HudInlinePictures());
  return true;
}();
}  // namespace
