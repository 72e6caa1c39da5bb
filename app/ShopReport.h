#pragma once
// The skin shop's part of the run report: in the scene "Shop", "shop" with the shop's money,
// the index and object name of the skin on the stage, the skins unlocked (by name) and
// whether the "not enough money" panel shows; in the scene "Game", the skin the player's cat
// wears, as "player.skin".
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

// Adds to the live sections LiveSections has gathered.
void AddShopSections(engine::World& world, nlohmann::json& live);
