#pragma once

// Registers the skin shop's components (SkinSelectionManager, CatSkinController,
// SkinSelectionUIManager, PlayerSkinController) by name; its installer is registered with
// the other installers.
void RegisterSkinTypes();
