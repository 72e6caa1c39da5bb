#pragma once
// Registers the goat folder's component types with the engine's type registry.
void RegisterGoatTypes();
