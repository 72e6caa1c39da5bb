/*
 * Assembles the run report as JSON in two steps. LiveSections reads the world while its objects
 * exist and calls on the other report sources for shop, creatures, traffic, guidance, sound and
 * camera. RunReport then merges that result with the run's timings and the saved record, and needs
 * no world. So LiveSections must run before the application shuts down, while RunReport may run
 * after it.
 */
#include "RunReport.h"

#include <nlohmann/json.hpp>

#include "AudioReport.h"
#include "CameraReport.h"
#include "CreaturesReport.h"
#include "GuidanceReport.h"
#include "ShopReport.h"
#include "TrafficReport.h"

#include "engine/core/World.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "game/economy/Wallet.h"
#include "game/hud/UIManager.h"
#include "game/needs/FoodManager.h"
#include "game/needs/NeedsController.h"
#include "game/quests/QuestManager.h"
#include "game/world/DayNightManager.h"

namespace {

// The keys are written out as text, so renaming a field of UserData does not rename its key in the
// report.
nlohmann::json RecordJson(const UserData& record) {
  return {{"CurrentFoodAmount", record.CurrentFoodAmount},
          {"CurrentWaterAmount", record.CurrentWaterAmount},
          {"CurrentSleepAmount", record.CurrentSleepAmount},
          {"UnlockedSkins", record.UnlockedSkins},
          {"CurrentSkin", record.CurrentSkin},
          {"MoneyAmount", record.MoneyAmount},
          {"CurrentQuest", record.CurrentQuest},
          {"Tutorial", record.Tutorial}};
}

// Where the player's cat is and how it is doing: alive, health, the live need levels.
nlohmann::json PlayerJson(const engine::GameObject& player) {
  nlohmann::json json = {{"position", Vector(player.transform().position())}};
  if (const auto* cat = player.GetComponent<CatController>()) {
    json["alive"] = cat->IsAlive();
    json["health"] = cat->currentHealth;
    // No reason is written as null rather than as an empty string.
    json["deathReason"] = cat->DeathReason().empty() ? nlohmann::json() : nlohmann::json(cat->DeathReason());
  }
  if (const auto* needs = player.GetComponent<NeedsController>()) {
    json["food"] = needs->CurrentFoodAmount();
    json["water"] = needs->CurrentWaterAmount();
    json["sleep"] = needs->CurrentSleepAmount();
  }
  return json;
}

// How many of the food places have food on them now.
nlohmann::json FoodPlacesJson(const FoodManager& manager) {
  int stocked = 0;
  // An empty entry in the list is not counted as stocked but stays in the total: of four entries,
  // one empty and two with children, the result is 2 of 4.
  for (const auto& place : manager.foodPlaces)
    if (place && place->childCount() > 0) ++stocked;
  return {{"stocked", stocked}, {"total", manager.foodPlaces.size()}};
}

nlohmann::json QuestJson(const QuestManager& manager) {
  // CurrentQuest may give null; the index is still written, with a null description and setUp
  // false.
  const QuestTrigger* quest = manager.CurrentQuest();
  return {{"index", manager.currentQuestIndex},
          {"description", quest ? nlohmann::json(quest->description()) : nlohmann::json()},
          {"setUp", quest && quest->setUp}};
}

// The on-screen controls shown now (the stick, the buttons), by name: where they are, in
// pixels of the drawing area from the bottom left, y up, so a test can put a finger on them.
nlohmann::json ControlsJson(engine::World& world) {
  nlohmann::json controls = nlohmann::json::object();
  const auto* stick = world.FindObjectOfType<engine::Joystick>();
  // The stick serves as the way in: the controls are the children of its parent, the stick among
  // them. Without a stick or a parent the result is an empty object, not null.
  const engine::Transform* group = stick ? stick->transform().parent() : nullptr;
  if (!group) return controls;
  const auto& ui = world.Get<engine::UiSystem>();
  for (const engine::Transform* control : group->children())
    if (const auto placement = ui.PlacementOf(control->gameObject())) {
      const engine::UiRect r = placement->screen();
      // Two numbers in braces become an array, so a control from 10,20 to 110,120 gets min [10,
      // 20] and max [110, 120].
      controls[control->gameObject().name] = {{"min", {r.min.x, r.min.y}}, {"max", {r.max.x, r.max.y}}};
    }
  return controls;
}

nlohmann::json HudJson(const UIManager& hud) {
  const auto text = [](const engine::Ptr<engine::Text>& label) { return label ? label->text : std::string(); };
  const auto shown = [](const engine::Ptr<engine::GameObject>& panel) { return panel && panel->activeSelf(); };
  const bool taskShown = hud.taskDescription && hud.taskDescription->gameObject().activeSelf();
  return {{"money", text(hud.moneyText)},
          {"questDescription", text(hud.questDescription)},
          {"taskDescription", taskShown ? nlohmann::json(text(hud.taskDescription)) : nlohmann::json()},
          {"deathPanel", shown(hud.deathPanel)},
          {"deathReason", text(hud.deathReason)},
          {"completePanel", shown(hud.completePanel)}};
}

}  // namespace

nlohmann::json Vector(const glm::vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }

nlohmann::json LiveSections(engine::World& world) {
  nlohmann::json live = nlohmann::json::object();
  if (engine::GameObject* player = world.FindWithTag("Player")) live["player"] = PlayerJson(*player);
  if (const auto* clock = world.FindObjectOfType<DayNightManager>()) live["timeOfDay"] = clock->timeOfDay;
  if (const auto* food = world.FindObjectOfType<FoodManager>()) live["foodPlaces"] = FoodPlacesJson(*food);
  if (const auto* manager = world.FindObjectOfType<QuestManager>()) live["quest"] = QuestJson(*manager);
  if (const auto* hud = world.FindObjectOfType<UIManager>()) {
    live["money"] = hud->wallet().Amount();  // the game scene's
    // This assignment replaces the whole hud value, so controls and screen can only be added after
    // it.
    live["hud"] = HudJson(*hud);
    live["hud"]["controls"] = ControlsJson(world);
    const glm::vec2 screen = world.Get<engine::UiSystem>().screenSize();
    live["hud"]["screen"] = {screen.x, screen.y};
  }
  // Comes after the player section, since it puts the worn skin inside that section and skips the
  // skin when it is missing.
  AddShopSections(world, live);
  live["creatures"] = CreaturesJson(world);
  // A null section is dropped, so its key is absent rather than null.
  if (auto traffic = TrafficJson(world); !traffic.is_null()) live["traffic"] = std::move(traffic);
  AddGuidanceSections(world, live);
  live["audio"] = AudioJson(world);
  if (auto camera = CameraJson(world); !camera.is_null()) live["camera"] = std::move(camera);
  return live;
}

nlohmann::json RunReport(const engine::RunStats& stats, const nlohmann::json& live,
                         const std::optional<UserData>& record) {
  nlohmann::json report = {
      {"scene", stats.scene},
      {"frames", stats.frames},
      {"gameTime", stats.gameTime},
      {"frameMs",
       {{"p50", stats.FrameMsPercentile(0.50)}, {"p99", stats.FrameMsPercentile(0.99)}, {"max", stats.MaxFrameMs()}}},
  };
  if (!stats.renderMs.empty())
    report["renderMs"] = {{"p50", stats.renderMs.PercentileMs(0.50)},
                          {"p99", stats.renderMs.PercentileMs(0.99)},
                          {"max", stats.renderMs.MaxMs()},
                          {"fps", stats.renderMs.Fps()}};
  if (stats.startMs > 0) report["startMs"] = stats.startMs;
  // update copies the top-level keys and overwrites equal ones, so a live section must not be
  // named like a figure above, such as frames or scene. The record goes in afterwards, so no live
  // section can replace it.
  report.update(live);
  if (record) report["record"] = RecordJson(*record);
  return report;
}
