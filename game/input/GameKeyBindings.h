#pragma once
// The game's actions and their default keys and pad buttons: the table the keyboard and
// pad feeds, the cat's input and the pause menu's settings page read (see
// engine/input/KeyBindings.h). The defaults are the keys of the README's table. Actions
// with a button feed the virtual button of that name, as the on-screen button does; the
// others are read by name (Input::GetAction): "Forward", "Back", "TurnLeft", "TurnRight",
// "Eat" and "Emote1" … "Emote6".
#include <vector>

#include "engine/input/KeyBindings.h"

std::vector<engine::KeyAction> GameKeyBindings();
