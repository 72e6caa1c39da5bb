#pragma once
// Facts of the town scene read from its file (assets/scenes/Game.scene.json), so that a
// test follows the scene's data instead of a copy of it that goes stale. Each throws
// std::runtime_error when the scene has no such thing.
#include <string>

#include <nlohmann/json.hpp>

namespace scenario {

// The first component of `type` in the scene, as the file lists it (type and fields).
nlohmann::json GameSceneComponent(const std::string& type);
// Where the quest object at `path` ("Anchors/Quests/Goat") stands in the quest list.
int QuestIndex(const std::string& path);

}  // namespace scenario
