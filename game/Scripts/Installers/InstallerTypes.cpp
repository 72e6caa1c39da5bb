/*
 * Adds the installers to the shared type registry, each under its class name. An installer class
 * without a line here cannot be created by name from scene data.
 */
#include "Scripts/Installers/InstallerTypes.h"

#include "Scripts/Installers/PlayerInstaller.h"
#include "Scripts/Installers/ServicesInstaller.h"
#include "Scripts/Installers/SkinSelectionManagerInstaller.h"
#include "Scripts/Player.h"
#include "engine/scene/TypeRegistry.h"

void RegisterInstallerTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<ServicesInstaller>("ServicesInstaller");
  registry.Register<PlayerInstaller>("PlayerInstaller");
  registry.Register<SkinSelectionManagerInstaller>("SkinSelectionManagerInstaller");
}
