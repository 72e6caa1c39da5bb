#pragma once
// The game's help for each device, as the pause menu's controls page shows it (see
// engine/input/ControlsHelp.h): the keyboard's lines name the actions of GameKeyBindings
// in braces, so the page shows the player's own keys; the touch and pad lines name the
// on-screen buttons and the pad's buttons, which do not change.
#include <vector>

#include "engine/input/ControlsHelp.h"

std::vector<engine::DeviceHelp> GameControlsHelp();
