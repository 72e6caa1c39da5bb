#pragma once
// Registers the bird folder's component types with the engine's type registry.
void RegisterBirdTypes();
