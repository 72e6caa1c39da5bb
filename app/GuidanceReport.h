#pragma once
// The report's view of what guides the player: the first-run tutorial ("tutorial": whether
// it is finished, the arrows shown, the action hint on the HUD) and the quest pointer
// ("navigator": shown or not, the corner it points at, the route's corners, its aim).
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

// Adds "tutorial" and "navigator" to live where the scene has them.
void AddGuidanceSections(engine::World& world, nlohmann::json& live);
