#pragma once
// The app-wide bindings: the one saved-progress service of the run, the money kept in it, and
// the time of day it has reached. Above the feature folders: it binds services of several.
#include "engine/di/Installer.h"

class ServicesInstaller : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
};
