// The quests on their zones in town, in the order that teaches the game (the tutorial's
// mouse hunt, a walk through town, the cat's needs, then hunting, fighting, stealing and
// jumping), the HUD that offers them, and the advertising manager that the HUD's skip,
// revive and money buttons call on.
#include <string>
#include <vector>

#include "Builders.h"
#include "Palette.h"

namespace towngen {
namespace {

constexpr const char* kQuests = "Anchors/Quests";

// The object at a "Child/Grandchild" path under the quests' group.
SceneNode& QuestNode(Town& town, const std::string& path) { return town.Group("Anchors").At("Quests/" + path); }

Json QuestRef(const std::string& path) { return Json{{"ref", std::string(kQuests) + "/" + path}}; }

Json Quest(const std::string& type, const std::string& description, int reward) {
  return Json{{"type", type}, {"reward", reward}, {"enDescription", description}};
}

// References to every child of a quest's zone: its spawn points, in the order they were made.
// Shown by the quest over a roof it picked, until the cat is up there: a patch on the roof
// and a ball above it that can be seen down the street.
SceneNode RoofMarker() {
  SceneNode marker = Group("Marker");
  marker.active = false;
  marker.Add(Part("Patch", "Box", {0.0f, 0.02f, 0.0f}, {1.6f, 0.03f, 1.0f}, palette::kQuestMarker, false));
  marker.Add(Part("Beacon", "Sphere", {0.0f, 1.2f, 0.0f}, glm::vec3(0.35f), palette::kQuestMarker, false));
  return marker;
}

Json ChildRefs(Town& town, const std::string& zone) {
  Json refs = Json::array();
  for (const auto& child : QuestNode(town, zone).children) refs.push_back(QuestRef(zone + "/" + child.name));
  return refs;
}

}  // namespace

void AddQuestObjects(Town& town) {
  std::vector<std::string> order;
  const auto add = [&](const std::string& name, Json quest) {
    QuestNode(town, name).components.push_back(std::move(quest));
    order.push_back(name);
  };

  // The tutorial takes a new player through this hunt, so it comes first.
  Json mice = Quest("MouseQuest", "Catch the mice in the back yard", 20);
  mice["isTutorialQuest"] = true;
  mice["mouseAITemplate"] = TemplateRef("Mouse");
  mice["spawnPoints"] = ChildRefs(town, "Mice");
  add("Mice", std::move(mice));

  // The destination is the quest's own zone: entering it is reaching it.
  QuestNode(town, "Destination").components.push_back(Json{{"type", "DestinationArea"}});
  Json walk = Quest("DestinationQuest", "Walk to the shops on the north street", 15);
  walk["destination"] = QuestRef("Destination");
  add("Destination", std::move(walk));

  // Each need quest's task line names what stands in its zone.
  const auto need = [&](const char* name, const char* type, const char* description, int reward, const char* task) {
    Json quest = Quest(type, description, reward);
    quest["progressText"] = task;
    add(name, std::move(quest));
  };
  need("Eat", "EatQuest", "Eat the food by the park bench", 10, "Eat the food by the bench");
  need("Drink", "DrinkQuest", "Have a drink at the fountain", 10, "Drink from the fountain");
  need("Sleep", "SleepQuest", "Take a nap in the basket by the park", 15, "Sleep in the basket");

  Json pigeons = Quest("BirdQuest", "Creep up on the pigeons in the park", 25);
  pigeons["birdTemplate"] = TemplateRef("Pigeon");
  pigeons["spawnPoints"] = ChildRefs(town, "Pigeons");
  add("Pigeons", std::move(pigeons));

  // The rival lives on its mat in a back yard; it picks a fight with whoever comes near.
  const SceneNode& home = QuestNode(town, "RivalCat/RivalHome");
  town.roots.push_back(Instance("RivalCat", "RivalCat", QuestNode(town, "RivalCat").position + home.position, 200.0f));
  Json fight = Quest("CatFightQuest", "Beat the rival cat in its back yard", 35);
  fight["cat"] = Ref("RivalCat");
  add("RivalCat", std::move(fight));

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
    area.Add(RoofMarker());
    area.components.push_back(
        Json{{"type", "DestinationArea"}, {"marker", QuestRef("CarRoofs/" + area.name + "/Marker")}});
    areas.push_back(QuestRef("CarRoofs/" + area.name));
  }
  jump["destinationPoints"] = std::move(areas);
  add("CarRoofs", std::move(jump));

  // The goat's pen is the zone: get away from the goat onto something it cannot reach.
  Json goat = Quest("GoatQuest", "Escape the goat: jump where it can't follow", 45);
  goat["goatSpawnPoint"] = QuestRef("Goat/GoatSpawn");
  goat["goatTemplate"] = TemplateRef("Goat");
  add("Goat", std::move(goat));

  SceneNode hud = Instance("HUD", "Hud", glm::vec3(0.0f));
  Json manager{{"type", "QuestManager"}, {"quests", Json::array()}};
  for (const auto& name : order) manager["quests"].push_back(QuestRef(name));
  hud.components.push_back(std::move(manager));
  town.roots.push_back(std::move(hud));

  town.roots.push_back(Instance("AdsManager", "AdsManager", glm::vec3(0.0f)));
}

}  // namespace towngen
