#pragma once

// Registers the HUD and the touch controls so scene files can name them.
void RegisterUITypes();
