#pragma once

// Registers the cat's components, its animation hooks, the targets and the touch-control
// components, so scene and animation files can name them.
void RegisterCatTypes();
