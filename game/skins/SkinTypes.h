#pragma once

// Registers the components of the skin shop by the names scene files use.
void RegisterSkinTypes();
