// Worlds that fixtures make before their SetUp (before RegisterGameTypes) play with the
// game's own keys too.
#include "game/input/GameKeyBindings.h"

namespace {
const bool kGameKeyTableSet = [] {
  engine::KeyBindings::SetGameTable(GameKeyBindings());
  return true;
}();
}  // namespace
