#pragma once

// Registers the components at the top of the game's scripts (start-up, scene loading, targets,
// the player and its camera, the food and quest managers) by name. Each sub-folder registers
// its own.
void RegisterScriptsTypes();
