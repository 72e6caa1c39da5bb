#pragma once
// The "creatures" section of the run report: one entry per living mouse, pigeon, rival cat
// and goat, with its component name as "type" and its "position"; the rival cat adds
// "alive" and "health", the goat "escaped" and "chasing".
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

nlohmann::json CreaturesJson(const engine::World& world);
