#pragma once

// Registers the cat's components (controller, input, emotes, needs) and its animation hooks,
// so scene and animation files can name them.
void RegisterCatTypes();
