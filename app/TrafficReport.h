#pragma once
// The "traffic" section of the run report: the living pedestrians, how many were knocked
// down so far and how many lie in the road now (they get up after a while), the cars near the player (active), those of
// them on the move and those with their lamps lit, and the cars' collisions with buildings and with each other so far,
// and per minute of the scene the cars that drove past the player (carPassesPerMinute). Absent when the scene has no
// traffic.
#include <nlohmann/json_fwd.hpp>

namespace engine {
class World;
}

nlohmann::json TrafficJson(engine::World& world);
