#include "Checks.h"

#include <cstdio>

namespace towngen {
namespace {

std::string Where(const glm::vec3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

void CheckRoutes(const RouteGraph& graph, const std::string& what, bool directed, std::vector<std::string>& problems) {
  const int count = static_cast<int>(graph.nodes.size());
  for (const auto& node : graph.nodes) {
    for (int link : node.links)
      if (link < 0 || link >= count) problems.push_back(what + " node " + node.name + " links to a missing node");
    if (node.links.empty()) problems.push_back(what + " node " + node.name + " leads nowhere");
  }
  if (!directed) return;
  for (const auto& node : graph.nodes)
    if (node.spawn && node.links.empty()) problems.push_back(what + " spawn node " + node.name + " has no next node");
}

bool InsideTown(const glm::vec3& p) {
  const float inner = kTownHalfSize - 0.6f;  // the wall's inner face
  return p.x > -inner && p.x < inner && p.z > -inner && p.z < inner;
}

}  // namespace

std::vector<std::string> CheckTown(const Town& town) {
  std::vector<std::string> problems;
  CheckRoutes(town.carLanes, "car lane", true, problems);
  CheckRoutes(town.pavements, "pavement", false, problems);

  // Anchors stand on the ground or on top of something, never inside anything solid.
  for (const auto& anchor : town.anchors) {
    if (anchor.position.y < -0.01f || !InsideTown(anchor.position))
      problems.push_back("anchor " + anchor.name + " at " + Where(anchor.position) + " is not above the town's ground");
    for (const auto& solid : town.solids)
      if (solid.box.Contains(anchor.position, -0.01f))
        problems.push_back("anchor " + anchor.name + " at " + Where(anchor.position) + " is inside " + solid.name);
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
  if (pavementSpawns < 30) problems.push_back("only " + std::to_string(pavementSpawns) + " pedestrian spawn points (30 wanted)");
  return problems;
}

}  // namespace towngen
