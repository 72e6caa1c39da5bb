#pragma once

// Registers the needs, the consumables, the food manager, the player with its camera and
// installer, and the eat/drink/sleep animation hooks, so scene and animation files can name them.
void RegisterNeedsTypes();
