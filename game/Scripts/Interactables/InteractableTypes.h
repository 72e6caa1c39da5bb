#pragma once

// Registers the consumables, the paid places and the coin so scene files can name them.
void RegisterInteractableTypes();
