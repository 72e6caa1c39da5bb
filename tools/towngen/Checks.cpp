#include "Checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace towngen {
namespace {

std::string Where(const glm::vec3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

// Every link resolves, every node leads somewhere, car spawn nodes have a next node,
// branches lead to other routes, and no point across a node's lane lies inside a solid.
void CheckRoutes(const Town& town, const RouteGraph& graph, const std::string& what, bool driven,
                 std::vector<std::string>& problems) {
  const int count = static_cast<int>(graph.nodes.size());
  const auto resolves = [&](int link) { return link >= -1 && link < count; };
  for (const auto& node : graph.nodes) {
    const std::string name = what + " node " + node.name;
    bool linksResolve = resolves(node.previous) && resolves(node.next);
    for (int branch : node.branches) {
      linksResolve = linksResolve && branch >= 0 && branch < count;
      if (branch >= 0 && branch < count && graph.nodes[static_cast<std::size_t>(branch)].route == node.route)
        problems.push_back(name + " branches into its own route");
    }
    if (!linksResolve) problems.push_back(name + " links to a missing node");
    if (node.previous < 0 && node.next < 0 && node.branches.empty()) problems.push_back(name + " leads nowhere");
    if (driven && node.spawn && node.next < 0)
      problems.push_back(what + " spawn node " + node.name + " has no next node");
    if (node.branchRatio < 0.0f || node.branchRatio > 1.0f)
      problems.push_back(name + " has a branch ratio outside [0, 1]");
    const float yaw = glm::radians(node.yaw);
    const glm::vec3 across = glm::vec3(std::cos(yaw), 0.0f, -std::sin(yaw)) * (node.width * 0.5f);
    for (const glm::vec3& end : {node.position + across, node.position - across})
      for (const auto& solid : town.solids)
        if (solid.box.Contains(end + glm::vec3(0, 0.1f, 0), 0.0f))
          problems.push_back(name + " reaches into " + solid.name + " at " + Where(end));
  }
}

bool InsideTown(const glm::vec3& p) {
  const float inner = kTownHalfSize - 0.6f;  // the wall's inner face
  return p.x > -inner && p.x < inner && p.z > -inner && p.z < inner;
}

bool IsDrawnBox(const SceneNode& node) {
  for (const Json& component : node.components)
    if (component.value("type", "") == "MeshRenderer" && component.value("mesh", "") == "Box") return true;
  return false;
}

// The rectangles (x and z of min and max) of the drawn boxes on the layer "Ground": the
// ground, roads, pavements, lawns, yards. Placed without rotation, as the generator lays them.
void CollectGroundSurfaces(const SceneNode& node, const glm::vec3& origin, const glm::vec3& scale,
                           std::vector<glm::vec4>& out) {
  const glm::vec3 center = origin + scale * node.position, size = scale * node.scale;
  if (node.layer == "Ground" && IsDrawnBox(node))
    out.push_back(
        {center.x - size.x * 0.5f, center.z - size.z * 0.5f, center.x + size.x * 0.5f, center.z + size.z * 0.5f});
  for (const SceneNode& child : node.children) CollectGroundSurfaces(child, center, size, out);
}

// Every point inside the town's wall lies on a drawn ground surface: the ground is not
// drawn under the roads and pavements, so a gap between surfaces would show the sky.
void CheckFloorIsCovered(const Town& town, std::vector<std::string>& problems) {
  std::vector<glm::vec4> surfaces;
  for (const SceneNode& root : town.roots) CollectGroundSurfaces(root, glm::vec3(0.0f), glm::vec3(1.0f), surfaces);
  constexpr float kStep = 0.25f;
  const float inner = kTownHalfSize - 0.6f;
  int holes = 0;
  for (float x = -inner + 0.07f; x < inner; x += kStep)
    for (float z = -inner + 0.07f; z < inner; z += kStep) {
      const bool covered = std::any_of(surfaces.begin(), surfaces.end(), [&](const glm::vec4& r) {
        return x >= r.x && x <= r.z && z >= r.y && z <= r.w;
      });
      if (!covered && holes++ < 5) problems.push_back("nothing is drawn on the ground at " + Where({x, 0.0f, z}));
    }
}

}  // namespace

std::vector<std::string> CheckTown(const Town& town) {
  std::vector<std::string> problems;
  CheckRoutes(town, town.carLanes, "car lane", true, problems);
  CheckRoutes(town, town.pavements, "pavement", false, problems);
  CheckFloorIsCovered(town, problems);

  // Anchors stand on the ground or on top of something, never inside anything solid.
  for (const auto& anchor : town.anchors) {
    if (anchor.position.y < -0.01f || !InsideTown(anchor.position))
      problems.push_back("anchor " + anchor.name + " at " + Where(anchor.position) + " is not above the town's ground");
    for (const auto& solid : town.solids)
      if (solid.box.Contains(anchor.position, -0.01f))
        problems.push_back("anchor " + anchor.name + " at " + Where(anchor.position) + " is inside " + solid.name);
  }

  // A coin lies clear of every other place (a bowl, a bed, a zone's middle): a coin in a
  // bowl hides the bowl and is picked up by the cat that eats there.
  for (const auto& coin : town.anchors) {
    if (coin.name.rfind("Coins/", 0) != 0) continue;
    for (const auto& other : town.anchors)
      if (&other != &coin && other.name.rfind("Coins/", 0) != 0 &&
          glm::distance(glm::vec2(coin.position.x, coin.position.z), glm::vec2(other.position.x, other.position.z)) <
              1.0f)
        problems.push_back("coin " + coin.name + " at " + Where(coin.position) + " lies on " + other.name);
  }

  // Solids keep off the roads and each other.
  for (std::size_t i = 0; i < town.solids.size(); ++i) {
    const Solid& a = town.solids[i];
    for (const auto& clear : town.keepClear)
      if (a.box.Overlaps(clear.box, 0.01f)) problems.push_back(a.name + " stands on " + clear.name);
    for (std::size_t j = i + 1; j < town.solids.size(); ++j) {
      const Solid& b = town.solids[j];
      if (a.box.Overlaps(b.box, 0.01f)) problems.push_back(a.name + " overlaps " + b.name);
    }
  }

  int carSpawns = 0, pavementSpawns = 0;
  for (const auto& node : town.carLanes.nodes) carSpawns += node.spawn;
  for (const auto& node : town.pavements.nodes) pavementSpawns += node.spawn;
  if (carSpawns < 60) problems.push_back("only " + std::to_string(carSpawns) + " car spawn nodes (60 wanted)");
  if (pavementSpawns < 30)
    problems.push_back("only " + std::to_string(pavementSpawns) + " pedestrian spawn points (30 wanted)");
  return problems;
}

}  // namespace towngen
