#pragma once
// Registers the mouse folder's component types with the engine's type registry.
void RegisterMouseTypes();
