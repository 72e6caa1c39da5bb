#pragma once
// Scene installer of the skin shop: binds the scene's one SkinSelectionManager (found among
// the scene's objects, inactive ones too) so the display cats and the interface get it.
#include "engine/di/Installer.h"

class SkinSelectionManagerInstaller : public engine::Installer {
 public:
  // Throws SceneDataError when the scene has no SkinSelectionManager, or one without skins.
  void InstallBindings(engine::Container& container) override;
};
