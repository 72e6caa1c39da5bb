#pragma once
// The real game started headless as a player starts it, on the test data folder (emptied
// first): start-up has loaded the record, then the scene "Game".
#include <memory>

#include "engine/app/Application.h"
#include "game/GameTypes.h"
#include "support/TestDataFolder.h"

inline std::unique_ptr<engine::Application> StartedGame() {
  RegisterGameTypes();
  testsupport::ClearTestDataFolder();
  engine::RunOptions options;
  options.headless = true;
  auto app = std::make_unique<engine::Application>(options);
  app->Start();
  app->Frame();
  return app;
}
