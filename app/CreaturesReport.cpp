#include "CreaturesReport.h"

#include <string>

#include "Scripts/Bird/BirdAI.h"
#include "Scripts/Mouse/MouseAI.h"
#include "engine/core/World.h"

namespace {

nlohmann::json Entry(const std::string& type, const engine::Component& creature) {
  const glm::vec3 p = creature.transform().position();
  return {{"type", type}, {"position", nlohmann::json::array({p.x, p.y, p.z})}};
}

// Creatures whose objects are being removed this frame are dead already.
template <class T>
void AddEach(const engine::World& world, const std::string& type, nlohmann::json& list) {
  for (const T* creature : world.FindObjectsOfType<T>())
    if (!creature->gameObject().IsDestroyQueued()) list.push_back(Entry(type, *creature));
}

}  // namespace

nlohmann::json CreaturesJson(const engine::World& world) {
  nlohmann::json list = nlohmann::json::array();
  AddEach<MouseAI>(world, "MouseAI", list);
  AddEach<BirdAI>(world, "BirdAI", list);
  return list;
}
