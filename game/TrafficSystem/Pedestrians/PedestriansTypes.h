#pragma once
// Registers the pedestrians' components with the engine's type registry.
void RegisterPedestriansTypes();
