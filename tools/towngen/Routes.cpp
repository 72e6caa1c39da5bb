// Route data for traffic, as Waypoint nodes: one car lane per direction on every street
// with a node about every 10 units and branches into each onward street at intersections,
// and pavement loops round every block for pedestrians, whose corners branch across the
// streets to the facing corners. Pavement nodes carry a small trigger volume on the layer
// "PedestrianPoints", where pedestrians are spawned.
#include <array>
#include <map>
#include <tuple>

#include "Builders.h"

namespace towngen {
namespace {

enum Heading { East, North, West, South };
constexpr glm::vec3 kForward[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
constexpr float kYaw[] = {90.0f, 0.0f, 270.0f, 180.0f};
constexpr float kStopLine = kPavementOuter + 1.0f;  // lanes end this far before a crossing's centre
constexpr int kNodesPerLane = 4;
constexpr float kLaneWidth = kRoadHalfWidth;  // two lanes to a street
constexpr float kRightTurnCut = 3.2f;         // a right turn passes this far back and right of the centre
constexpr float kLeftTurnCut = 0.5f;          // a left turn just past the centre, still on its own side
constexpr float kWalkwayWidth = 1.6f;         // walkers keep off the kerb and the house fronts
constexpr float kCornerBranchRatio = 0.3f;    // how often a walker crosses at a corner
constexpr float kPointRadius = 0.5f;
constexpr float kPointHeight = 2.5f;  // above heads and the cat's rays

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
    case East:
      return ix < 3;
    case West:
      return ix > 0;
    case North:
      return iz < 3;
    case South:
      return iz > 0;
  }
  return false;
}

void AddCarLanes(RouteGraph& lanes) {
  std::map<LaneKey, std::array<int, kNodesPerLane>> byKey;
  int route = 0;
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
          RouteGraph::Node node;
          node.name = Numbered("Car", static_cast<int>(lanes.nodes.size()));
          node.position = from + forward * along + right * kLaneOffset;
          node.yaw = kYaw[h];
          node.route = route;
          node.width = kLaneWidth;
          // Cars start mid-street, never on a node that leads straight into a crossing.
          node.spawn = n > 0 && n < kNodesPerLane - 1;
          ids[static_cast<std::size_t>(n)] = lanes.AddNode(std::move(node));
          if (n > 0) lanes.Chain(ids[static_cast<std::size_t>(n - 1)], ids[static_cast<std::size_t>(n)]);
        }
        byKey[{ix, iz, h}] = ids;
        ++route;
      }
  // At the far intersection of each lane: straight on where the street goes on (else the
  // first turn) is the next node, the other turns are branches. A turn goes through a node
  // of its own inside the crossing, which keeps the car off the pavement corners and, turning
  // left, out of the oncoming lane until it crosses it (else it stops nose to nose with an
  // oncoming car, each braking for the other).
  for (const auto& [key, ids] : byKey) {
    const int ix = key.ix + (key.heading == East) - (key.heading == West);
    const int iz = key.iz + (key.heading == North) - (key.heading == South);
    const glm::vec3 centre{kStreetLines[ix], 0.0f, kStreetLines[iz]};
    const glm::vec3 forward = kForward[key.heading];
    const glm::vec3 right{forward.z, 0.0f, -forward.x};
    for (Heading onward : {key.heading, LeftOf(key.heading), RightOf(key.heading)}) {
      auto lane = byKey.find({ix, iz, onward});
      if (lane == byKey.end()) continue;
      int entry = lane->second.front();
      if (onward != key.heading) {
        RouteGraph::Node turn;
        turn.name = Numbered("Car", static_cast<int>(lanes.nodes.size()));
        turn.position = centre + (onward == RightOf(key.heading) ? forward * -kRightTurnCut + right * kRightTurnCut
                                                                 : forward * kLeftTurnCut + right * kLeftTurnCut);
        turn.yaw = kYaw[onward];
        turn.route = route++;
        turn.width = kLaneWidth;
        const int id = lanes.AddNode(std::move(turn));
        lanes.nodes[static_cast<std::size_t>(id)].previous = ids.back();
        lanes.nodes[static_cast<std::size_t>(id)].next = entry;
        entry = id;
      }
      RouteGraph::Node& end = lanes.nodes[static_cast<std::size_t>(ids.back())];
      if (end.next < 0)
        end.next = entry;
      else
        end.branches.push_back(entry);
    }
  }
}

void AddPavementLoops(RouteGraph& walks) {
  constexpr int kPerSide = 4;                        // segments per block side, about 9 units each
  std::map<std::tuple<int, int, int>, int> corners;  // (column, row, corner) -> node
  int route = 0;
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row, ++route) {
      const float x0 = kStreetLines[column] + kWalkwayOffset, x1 = kStreetLines[column + 1] - kWalkwayOffset;
      const float z0 = kStreetLines[row] + kWalkwayOffset, z1 = kStreetLines[row + 1] - kWalkwayOffset;
      const glm::vec3 corner[4] = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
      const Heading along[4] = {East, North, West, South};
      int first = -1, previous = -1;
      for (int side = 0; side < 4; ++side)
        for (int n = 0; n < kPerSide; ++n) {
          RouteGraph::Node node;
          node.name = Numbered("Walk", static_cast<int>(walks.nodes.size()));
          node.position = glm::mix(corner[side], corner[(side + 1) % 4], static_cast<float>(n) / kPerSide);
          node.yaw = kYaw[along[side]];
          node.route = route;
          node.width = kWalkwayWidth;
          node.spawn = true;
          if (n == 0) node.branchRatio = kCornerBranchRatio;
          const int id = walks.AddNode(std::move(node));
          if (n == 0) corners[{column, row, side}] = id;
          if (previous >= 0) walks.Chain(previous, id);
          if (first < 0) first = id;
          previous = id;
        }
      walks.Chain(previous, first);
    }
  const auto cross = [&](int a, int b) {
    walks.nodes[static_cast<std::size_t>(a)].branches.push_back(b);
    walks.nodes[static_cast<std::size_t>(b)].branches.push_back(a);
  };
  // Crossings: corner 1 (x1, z0) and 2 (x1, z1) meet corners 0 and 3 of the block to the east;
  // corners 3 and 2 meet corners 0 and 1 of the block to the north.
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) {
      if (column < 2) {
        cross(corners[{column, row, 1}], corners[{column + 1, row, 0}]);
        cross(corners[{column, row, 2}], corners[{column + 1, row, 3}]);
      }
      if (row < 2) {
        cross(corners[{column, row, 3}], corners[{column, row + 1, 0}]);
        cross(corners[{column, row, 2}], corners[{column, row + 1, 1}]);
      }
    }
}

Json WaypointOf(const RouteGraph& graph, const RouteGraph::Node& node) {
  Json waypoint{{"type", "Waypoint"}};
  if (node.previous >= 0) waypoint["previousWaypoint"] = Ref(graph.PathOf(node.previous));
  if (node.next >= 0) waypoint["nextWaypoint"] = Ref(graph.PathOf(node.next));
  waypoint["width"] = Round(node.width);
  if (!node.branches.empty()) {
    waypoint["branches"] = Json::array();
    for (int branch : node.branches) waypoint["branches"].push_back(Ref(graph.PathOf(branch)));
    waypoint["branchRatio"] = Round(node.branchRatio);
  }
  return waypoint;
}

void AddNodes(Town& town, SceneNode& group, const RouteGraph& graph, const std::string& layer) {
  for (const auto& node : graph.nodes) {
    SceneNode& point = town.AddAnchor(group, Anchor(node.name, node.position, node.yaw));
    point.components.push_back(WaypointOf(graph, node));
    if (layer.empty()) continue;
    point.layer = layer;
    point.components.push_back(Json{{"type", "SphereCollider"},
                                    {"isTrigger", true},
                                    {"radius", kPointRadius},
                                    {"center", Number3({0, kPointHeight, 0})}});
  }
}

}  // namespace

void AddRoutes(Town& town) {
  SceneNode& routes = town.Group("Routes");
  SceneNode cars;
  cars.name = "CarLanes";
  SceneNode walks;
  walks.name = "Pavements";
  town.carLanes.path = "Routes/CarLanes";
  town.pavements.path = "Routes/Pavements";
  AddCarLanes(town.carLanes);
  AddPavementLoops(town.pavements);
  AddNodes(town, cars, town.carLanes, "");
  AddNodes(town, walks, town.pavements, "PedestrianPoints");
  routes.Add(std::move(cars));
  routes.Add(std::move(walks));
}

}  // namespace towngen
