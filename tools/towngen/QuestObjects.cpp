// The quests on their zones in town, in the order that teaches the game (a walk through
// town, then the cat's needs, then stealing and jumping), the HUD that offers them, and
// the advertising manager that the HUD's skip, revive and money buttons call on.
#include <string>
#include <vector>

#include "Builders.h"

namespace towngen {
namespace {

constexpr const char* kQuests = "Anchors/Quests";

// The object at a "Child/Grandchild" path under the quests' group.
SceneNode& QuestNode(Town& town, const std::string& path) { return town.Group("Anchors").At("Quests/" + path); }

Json QuestRef(const std::string& path) { return Json{{"ref", std::string(kQuests) + "/" + path}}; }

Json Quest(const std::string& type, const std::string& description, int reward) {
  return Json{{"type", type}, {"reward", reward}, {"enDescription", description}};
}

}  // namespace

void AddQuestObjects(Town& town) {
  std::vector<std::string> order;
  const auto add = [&](const std::string& name, Json quest) {
    QuestNode(town, name).components.push_back(std::move(quest));
    order.push_back(name);
  };

  // The destination is the quest's own zone: entering it is reaching it.
  QuestNode(town, "Destination").components.push_back(Json{{"type", "DestinationArea"}});
  Json walk = Quest("DestinationQuest", "Walk to the shops on the north street", 15);
  walk["destination"] = QuestRef("Destination");
  add("Destination", std::move(walk));

  add("Eat", Quest("EatQuest", "Eat the food by the park bench", 10));
  add("Drink", Quest("DrinkQuest", "Have a drink at the fountain", 10));
  add("Sleep", Quest("SleepQuest", "Take a nap in the basket by the park", 15));

  // A fish on a market stall, up where the cat has to jump to take it.
  QuestNode(town, "StealFood/FoodPoint").Add(Instance("Fish", "FoodFish", glm::vec3(0.0f)));
  Json market = Quest("StealFoodQuest", "Steal the fish from a market stall", 30);
  market["foodPoint"] = QuestRef("StealFood/FoodPoint");
  add("StealFood", std::move(market));

  // Parked cars stand all over town, so the roof quest's zone is the whole town.
  SceneNode& roofs = QuestNode(town, "CarRoofs");
  Json zone = BoxCollider(true, {2.0f * kTownHalfSize, 8.0f, 2.0f * kTownHalfSize});
  zone["center"] = Number3({0.0f, 4.0f, 0.0f});
  roofs.components.push_back(std::move(zone));
  Json jump = Quest("CarRoofQuest", "Jump onto the roofs of three parked cars", 40);
  Json areas = Json::array();
  for (auto& area : roofs.children) {
    area.components.push_back(Json{{"type", "DestinationArea"}});
    areas.push_back(QuestRef("CarRoofs/" + area.name));
  }
  jump["destinationPoints"] = std::move(areas);
  add("CarRoofs", std::move(jump));

  SceneNode hud = Instance("HUD", "Hud", glm::vec3(0.0f));
  Json manager{{"type", "QuestManager"}, {"quests", Json::array()}};
  for (const auto& name : order) manager["quests"].push_back(QuestRef(name));
  hud.components.push_back(std::move(manager));
  town.roots.push_back(std::move(hud));

  town.roots.push_back(Instance("AdsManager", "AdsManager", glm::vec3(0.0f)));
}

}  // namespace towngen
