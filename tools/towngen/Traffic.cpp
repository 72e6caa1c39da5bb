// The street traffic of the scene: the pedestrian and car templates, and the two spawners
// that bring them to life around the player.
#include <string>
#include <vector>

#include "Builders.h"

namespace towngen {
namespace {

// Enough to keep the pavements round the player busy without a crowd on every node: the
// spawner puts them all on the points within 25 units of the player.
constexpr int kPedestrianCount = 30;
constexpr int kCarCount = 50;
// Cars kept driving round a player who stays: about as many as the lanes within reach of a
// pavement hold when the cars are spread evenly over the town.
constexpr int kCarsAroundPlayer = 5;

Json Templates(const std::vector<std::string>& names) {
  Json list = Json::array();
  for (const auto& name : names) list.push_back(TemplateRef(name));
  return list;
}

// Car i starts on spawn node i: the first spawn node of every lane, then the second ones,
// so that the cars spread over the whole town.
Json CarSpawnNodes(const RouteGraph& lanes) {
  Json nodes = Json::array();
  for (int pass = 0; pass < 2; ++pass) {
    bool firstOfLane = true;
    for (std::size_t i = 0; i < lanes.nodes.size(); ++i) {
      const auto& node = lanes.nodes[i];
      if (!node.spawn) {
        firstOfLane = true;
        continue;
      }
      if (firstOfLane == (pass == 0)) nodes.push_back(Ref(lanes.PathOf(static_cast<int>(i))));
      firstOfLane = false;
    }
  }
  return nodes;
}

}  // namespace

void AddTraffic(Town& town) {
  const std::vector<std::string> people = AddPedestrianTemplates(town);
  const std::vector<std::string> cars = AddCarTemplates(town);
  SceneNode& traffic = town.Group("Traffic");
  SceneNode pedestrians = Anchor("PedestrianSpawner", {0.0f, 0.0f, 0.0f});
  pedestrians.components.push_back(Json{{"type", "PedestrianSpawner"},
                                        {"pedestrianTemplates", Templates(people)},
                                        {"pedestriansToSpawn", kPedestrianCount}});
  traffic.Add(std::move(pedestrians));
  SceneNode carSpawner = Anchor("CarSpawner", {0.0f, 0.0f, 0.0f});
  carSpawner.components.push_back(Json{{"type", "CarSpawner"},
                                       {"carTemplates", Templates(cars)},
                                       {"carsToSpawn", kCarCount},
                                       {"carsAroundPlayer", kCarsAroundPlayer},
                                       {"Spawnpoints", CarSpawnNodes(town.carLanes)}});
  traffic.Add(std::move(carSpawner));
}

}  // namespace towngen
