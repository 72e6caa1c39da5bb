/*
 * Lists the creatures of the world as one flat JSON array, grouped by kind: mice, birds, cats,
 * goats. Each kind is looked up by its component type, and Entry makes the fields they share
 * before the cat and goat loops add their own.
 */
#include "CreaturesReport.h"

#include <string>

#include "RunReport.h"

#include "engine/core/World.h"
#include "game/creatures/BirdAI.h"
#include "game/creatures/CatAI.h"
#include "game/creatures/GoatAI.h"
#include "game/creatures/HealthBar.h"
#include "game/creatures/MouseAI.h"

namespace {

nlohmann::json Entry(const std::string& type, const engine::Component& creature) {
  const glm::vec3 p = creature.transform().position();
  return {{"type", type}, {"position", Vector(p)}};
}

}  // namespace

// Objects being removed this frame are left out by FindObjectsOfType: those creatures are dead.
nlohmann::json CreaturesJson(const engine::World& world) {
  nlohmann::json list = nlohmann::json::array();
  for (const MouseAI* mouse : world.FindObjectsOfType<MouseAI>()) list.push_back(Entry("MouseAI", *mouse));
  for (const BirdAI* pigeon : world.FindObjectsOfType<BirdAI>()) list.push_back(Entry("BirdAI", *pigeon));
  for (const CatAI* rival : world.FindObjectsOfType<CatAI>()) {
    // The life and health fields below are read through controller, so a null one must be skipped
    // here.
    if (!rival->controller) continue;  // not yet run
    nlohmann::json entry = Entry("CatAI", *rival);
    entry["alive"] = rival->controller->IsAlive();
    entry["health"] = rival->controller->currentHealth;
    const HealthBar* bar = rival->gameObject().GetComponentInChildren<HealthBar>(true);
    // False both when the cat has no bar and when the bar or an object above it is off.
    entry["healthBar"] = bar && bar->gameObject().activeInHierarchy();
    list.push_back(std::move(entry));
  }
  for (const GoatAI* goat : world.FindObjectsOfType<GoatAI>()) {
    nlohmann::json entry = Entry("GoatAI", *goat);
    entry["escaped"] = goat->escaped;
    entry["chasing"] = goat->IsChasing();
    list.push_back(std::move(entry));
  }
  return list;
}
