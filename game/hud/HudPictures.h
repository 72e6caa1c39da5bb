#pragma once
// The game's pictures in the interface's atlas (see engine/ui/SpriteAtlas.h): the coin, the
// icons of the touch buttons (jump, attack, emote, camera, crouch on and off), the needs'
// (heart, food, water, sleep) and the quest mark; and the pictures a label draws inline.
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

std::vector<engine::SpritePicture> HudPictures();
// What "<sprite=N>" in a label draws when its data names no pictures (engine::Text): 0 is
// the coin. The atlas must hold HudPictures.
std::vector<engine::Sprite> HudInlinePictures();
