/*
 * Describes the tutorial and the quest pointer from their components and writes each under its own
 * key of the JSON object it is given. A component the world lacks leaves its key unset. The
 * tutorial part also reads the HUD, which may be null.
 */
#include "GuidanceReport.h"

#include "RunReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/hud/UIManager.h"
#include "game/quests/QuestNavigator.h"
#include "game/tutorial/Tutorial.h"

namespace {

nlohmann::json TutorialJson(const Tutorial& tutorial, const UIManager* hud) {
  nlohmann::json arrows = nlohmann::json::array();
  // Empty arrow references are skipped; the shown ones are listed in the order quest, food, water,
  // sleep.
  for (const auto* arrow : {&tutorial.questArrow, &tutorial.foodArrow, &tutorial.waterArrow, &tutorial.sleepArrow})
    if (*arrow && (*arrow)->activeSelf()) arrows.push_back((*arrow)->name);
  // Without a HUD, a hint object or its label, the hint is reported as null.
  const bool hintShown = hud && hud->mobileActionHint && hud->mobileActionHint->activeSelf() && hud->actionHint;
  return {{"finished", Tutorial::IsFinished()},
          {"arrows", std::move(arrows)},
          {"actionHint", hintShown ? nlohmann::json(hud->actionHint->text) : nlohmann::json()}};
}

nlohmann::json NavigatorJson(const QuestNavigator& navigator) {
  nlohmann::json corners = nlohmann::json::array();
  for (const auto& corner : navigator.path.corners) corners.push_back(Vector(corner));
  const bool visible = navigator.gameObject().activeInHierarchy();
  // A hidden pointer keeps its corners and index in the report, but its aim is null.
  return {{"visible", visible},
          {"pathIndex", navigator.pathIndex},
          {"corners", std::move(corners)},
          {"pointsAt", visible ? Vector(navigator.AimPoint()) : nlohmann::json()}};
}

}  // namespace

void AddGuidanceSections(engine::World& world, nlohmann::json& live) {
  const auto* hud = world.FindObjectOfType<UIManager>();
  if (const auto* tutorial = world.FindObjectOfType<Tutorial>()) live["tutorial"] = TutorialJson(*tutorial, hud);
  // The pointer hides by switching its object off, so look among inactive objects too.
  if (const auto* navigator = world.FindObjectOfType<QuestNavigator>(true))
    live["navigator"] = NavigatorJson(*navigator);
}
