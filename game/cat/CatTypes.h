#pragma once

// Registers the components of the player's cat, its state hooks and its camera by the names scene files use.
void RegisterCatTypes();
