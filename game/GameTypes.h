#pragma once

// Registers every component type of the game (and the engine's) so scene files can name them,
// and hands the engine the game's key bindings (before any world is made).
void RegisterGameTypes();
