// Route data for traffic: one car lane per direction on every street with a node about
// every 10 units and links into each onward street at intersections, and pavement loops
// round every block for pedestrians, joined across the streets at the corners.
#include <array>
#include <map>
#include <tuple>

#include "Builders.h"

namespace towngen {
namespace {

enum Heading { East, North, West, South };
constexpr glm::vec3 kForward[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
constexpr float kStopLine = kPavementOuter + 1.0f;  // lanes end this far before a crossing's centre
constexpr int kNodesPerLane = 4;

Heading LeftOf(Heading h) { return static_cast<Heading>((h + 1) % 4); }
Heading RightOf(Heading h) { return static_cast<Heading>((h + 3) % 4); }

// The lane leaving intersection (ix, iz) towards heading h, if that street goes on.
struct LaneKey {
  int ix, iz;
  Heading heading;
  auto operator<=>(const LaneKey&) const = default;
};

bool StreetGoesOn(int ix, int iz, Heading h) {
  switch (h) {
    case East: return ix < 3;
    case West: return ix > 0;
    case North: return iz < 3;
    case South: return iz > 0;
  }
  return false;
}

void AddCarLanes(Town& town, SceneNode& group) {
  std::map<LaneKey, std::array<int, kNodesPerLane>> lanes;
  for (int ix = 0; ix < 4; ++ix)
    for (int iz = 0; iz < 4; ++iz)
      for (Heading h : {East, North, West, South}) {
        if (!StreetGoesOn(ix, iz, h)) continue;
        const glm::vec3 from{kStreetLines[ix], 0.0f, kStreetLines[iz]};
        const glm::vec3 forward = kForward[h];
        const glm::vec3 right{forward.z, 0.0f, -forward.x};  // traffic keeps to the right
        const float length = kStreetLines[1] - kStreetLines[0];
        std::array<int, kNodesPerLane> ids{};
        for (int n = 0; n < kNodesPerLane; ++n) {
          const float along = kStopLine + (length - 2 * kStopLine) * static_cast<float>(n) / (kNodesPerLane - 1);
          const glm::vec3 p = from + forward * along + right * kLaneOffset;
          // Cars start mid-street, never on a node that leads straight into a crossing.
          const bool spawn = n > 0 && n < kNodesPerLane - 1;
          ids[static_cast<std::size_t>(n)] =
              town.carLanes.AddNode(Numbered("Car", static_cast<int>(town.carLanes.nodes.size())), p, spawn);
          if (n > 0) town.carLanes.Link(ids[static_cast<std::size_t>(n - 1)], ids[static_cast<std::size_t>(n)]);
        }
        lanes[{ix, iz, h}] = ids;
      }
  // At the far intersection of each lane: straight on, left and right where streets go on.
  for (const auto& [key, ids] : lanes) {
    const int ix = key.ix + (key.heading == East) - (key.heading == West);
    const int iz = key.iz + (key.heading == North) - (key.heading == South);
    for (Heading next : {key.heading, LeftOf(key.heading), RightOf(key.heading)}) {
      auto onward = lanes.find({ix, iz, next});
      if (onward != lanes.end()) town.carLanes.Link(ids.back(), onward->second.front());
    }
  }
  for (const auto& node : town.carLanes.nodes) town.AddAnchor(group, Anchor(node.name, node.position));
}

void AddPavementLoops(Town& town, SceneNode& group) {
  constexpr int kPerSide = 4;  // segments per block side, about 9 units each
  std::map<std::tuple<int, int, int>, int> corners;  // (column, row, corner) -> node
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) {
      const float x0 = kStreetLines[column] + kWalkwayOffset, x1 = kStreetLines[column + 1] - kWalkwayOffset;
      const float z0 = kStreetLines[row] + kWalkwayOffset, z1 = kStreetLines[row + 1] - kWalkwayOffset;
      const glm::vec3 corner[4] = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
      int first = -1, previous = -1;
      for (int side = 0; side < 4; ++side)
        for (int n = 0; n < kPerSide; ++n) {
          const glm::vec3 p = glm::mix(corner[side], corner[(side + 1) % 4], static_cast<float>(n) / kPerSide);
          const int id = town.pavements.AddNode(Numbered("Walk", static_cast<int>(town.pavements.nodes.size())), p, true);
          if (n == 0) corners[{column, row, side}] = id;
          if (previous >= 0) town.pavements.LinkBothWays(previous, id);
          if (first < 0) first = id;
          previous = id;
        }
      town.pavements.LinkBothWays(previous, first);
    }
  // Crossings: corner 1 (x1, z0) and 2 (x1, z1) meet corners 0 and 3 of the block to the east;
  // corners 3 and 2 meet corners 0 and 1 of the block to the north.
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) {
      if (column < 2) {
        town.pavements.LinkBothWays(corners[{column, row, 1}], corners[{column + 1, row, 0}]);
        town.pavements.LinkBothWays(corners[{column, row, 2}], corners[{column + 1, row, 3}]);
      }
      if (row < 2) {
        town.pavements.LinkBothWays(corners[{column, row, 3}], corners[{column, row + 1, 0}]);
        town.pavements.LinkBothWays(corners[{column, row, 2}], corners[{column, row + 1, 1}]);
      }
    }
  for (const auto& node : town.pavements.nodes) {
    SceneNode& point = town.AddAnchor(group, Anchor(node.name, node.position));
    point.layer = "PedestrianPoints";
  }
}

}  // namespace

void AddRoutes(Town& town) {
  SceneNode& routes = town.Group("Routes");
  SceneNode cars;
  cars.name = "CarLanes";
  SceneNode walks;
  walks.name = "Pavements";
  AddCarLanes(town, cars);
  AddPavementLoops(town, walks);
  routes.Add(std::move(cars));
  routes.Add(std::move(walks));
}

}  // namespace towngen
