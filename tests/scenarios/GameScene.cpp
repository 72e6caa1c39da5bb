/*
 * Parses the town scene's JSON once and answers lookups by searching its object tree, throwing
 * when nothing matches so that a test stops there instead of going on with missing data.
 */
#include "scenarios/GameScene.h"

#include <stdexcept>

#include "support/FileBytes.h"

namespace scenario {
namespace {

const nlohmann::json& Scene() {
  // Kept until the process ends, so the pointers FindComponent returns into it stay valid.
  static const nlohmann::json scene =
      nlohmann::json::parse(testsupport::ReadFileText(TOWNCAT_ASSETS_DIR "/scenes/Game.scene.json"));
  return scene;
}

// Depth first: an object's own components, then its children's, before the next sibling; null when
// none match.
const nlohmann::json* FindComponent(const nlohmann::json& objects, const std::string& type) {
  for (const auto& object : objects) {
    if (const auto components = object.find("components"); components != object.end())
      for (const auto& component : *components)
        if (component.value("type", "") == type) return &component;
    if (const auto children = object.find("children"); children != object.end())
      if (const nlohmann::json* inChild = FindComponent(*children, type)) return inChild;
  }
  return nullptr;
}

}  // namespace

nlohmann::json GameSceneComponent(const std::string& type) {
  const nlohmann::json* found = FindComponent(Scene().at("objects"), type);
  if (!found) throw std::runtime_error("the game scene has no " + type);
  return *found;
}

int QuestIndex(const std::string& path) {
  const nlohmann::json quests = GameSceneComponent("QuestManager").at("quests");
  // An entry without a "ref" never matches a real path but still takes up its index.
  for (std::size_t i = 0; i < quests.size(); ++i)
    if (quests[i].value("ref", "") == path) return static_cast<int>(i);
  throw std::runtime_error("the game scene's quest list has no " + path);
}

}  // namespace scenario
