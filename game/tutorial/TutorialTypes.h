#pragma once

// Registers the components of the tutorial by the names scene files use.
void RegisterTutorialTypes();
