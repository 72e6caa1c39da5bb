#pragma once

// Registers the components of cars, pedestrians and their ways by the names scene files use.
void RegisterTrafficTypes();
