#pragma once
// What `towncat --report FILE` writes at the end of a run: the run's figures, what was live
// in the game when the run ended (taken before the scene is torn down), and the saved record.
#include <optional>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/app/Application.h"
#include "game/save/UserData.h"

namespace engine {
class World;
}

// A position as the report writes it: [x, y, z].
nlohmann::json Vector(const glm::vec3& v);

// The game's state at the end of the run, while its objects still exist.
nlohmann::json LiveSections(engine::World& world);

nlohmann::json RunReport(const engine::RunStats& stats, const nlohmann::json& live,
                         const std::optional<UserData>& record);
