#pragma once

// Registers every component type of the game (and the engine's) so scene files can name them.
void RegisterGameTypes();
