#pragma once
// Runs the real game headless from its start-up scene, as a player starts it, on the test
// binary's data folder, and returns the run's report (null when none was written).
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/save/UserData.h"

namespace scenario {

struct GameRun {
  double seconds = 10;
  std::string input;                                   // an input script, or none
  nlohmann::json settings = nlohmann::json::object();  // stored settings, e.g. {"ads.failLoad": 1}
  std::optional<std::uint32_t> seed = std::nullopt;    // the game's random seed, or a random one
};

// Empties the data folder, saves `start` as the player's record and plays.
nlohmann::json PlayFrom(const UserData& start, const GameRun& run);
// Plays on with whatever the data folder holds from the run before (a restart).
nlohmann::json PlayOn(const GameRun& run);

// A report a run wrote; throws when there is none or it is not JSON.
nlohmann::json ReadReport(const std::string& path);

}  // namespace scenario
