#pragma once
// Registers the cars' components (and their bumper) with the engine's type registry.
void RegisterCarsTypes();
