#pragma once
#include "engine/di/Installer.h"

// The app-wide bindings: the one saved-progress service of the run, the money kept in it, and
// the time of day it has reached.
class ServicesInstaller : public engine::Installer {
 public:
  void InstallBindings(engine::Container& container) override;
};
