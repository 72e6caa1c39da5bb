#pragma once

// Registers the components of the interface by the names scene files use.
void RegisterHudTypes();
