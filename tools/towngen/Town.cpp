/*
 * Builds the whole town in one Town value that a fixed series of builder steps fills in turn.
 * Town's helpers put each object in the scene tree and note its box or point beside it, so the
 * checks need not search the tree. The generator is seeded before the first step, and the ground
 * groups are moved to the end after the last.
 */
#include "Town.h"

#include <algorithm>

#include "Builders.h"
#include "engine/math/Random.h"

namespace towngen {

bool Box3::Contains(const glm::vec3& p, float margin) const {
  return p.x > min.x - margin && p.x < max.x + margin && p.y > min.y - margin && p.y < max.y + margin &&
         p.z > min.z - margin && p.z < max.z + margin;
}

// Here the margin forgives overlap, whereas in Contains it widens the box. Spans 0 to 1 and 0.9 to
// 2 overlap by 0.1, so a margin of 0.2 lets them pass. Boxes that only touch do not overlap.
bool Box3::Overlaps(const Box3& o, float margin) const {
  return min.x < o.max.x - margin && o.min.x < max.x - margin && min.y < o.max.y - margin && o.min.y < max.y - margin &&
         min.z < o.max.z - margin && o.min.z < max.z - margin;
}

bool Box3::CoversXZ(const glm::vec3& p) const { return p.x >= min.x && p.x <= max.x && p.z >= min.z && p.z <= max.z; }

int RouteGraph::AddNode(Node node) {
  nodes.push_back(std::move(node));
  return static_cast<int>(nodes.size()) - 1;
}

void RouteGraph::Chain(int a, int b) {
  nodes[static_cast<std::size_t>(a)].next = b;
  nodes[static_cast<std::size_t>(b)].previous = a;
}

SceneNode& Town::Group(const std::string& name) {
  for (auto& root : roots)
    if (root.name == name) return root;
  SceneNode group;
  group.name = name;
  roots.push_back(std::move(group));
  return roots.back();
}

// The second component, if it has a "size", is taken as the collider and multiplies the scale;
// otherwise the scale alone is the size. The box is recorded before the part is moved from.
SceneNode& Town::AddSolid(SceneNode& parent, SceneNode part, SolidKind kind) {
  const glm::vec3 size = part.scale * (part.components.size() > 1 && part.components[1].contains("size")
                                           ? glm::vec3(part.components[1]["size"][0].get<float>(),
                                                       part.components[1]["size"][1].get<float>(),
                                                       part.components[1]["size"][2].get<float>())
                                           : glm::vec3(1.0f));
  RecordSolid(parent.name + "/" + part.name, Box3::FromCenter(part.position, size), kind);
  return parent.Add(std::move(part));
}

void Town::RecordSolid(std::string name, const Box3& box, SolidKind kind) {
  solids.push_back({std::move(name), box, kind});
}

SceneNode& Town::AddAnchor(SceneNode& parent, SceneNode anchor) {
  anchors.push_back({parent.name + "/" + anchor.name, anchor.position});
  return parent.Add(std::move(anchor));
}

Box3 BlockArea(int column, int row) {
  const float x0 = kStreetLines[column] + kPavementOuter;
  const float x1 = kStreetLines[column + 1] - kPavementOuter;
  const float z0 = kStreetLines[row] + kPavementOuter;
  const float z1 = kStreetLines[row + 1] - kPavementOuter;
  return {{x0, 0.0f, z0}, {x1, 0.0f, z1}};
}

Town BuildTown(unsigned seed) {
  engine::Random::InitState(seed);
  Town town;
  AddPropTemplates(town);
  AddEnvironment(town);
  AddStreets(town);
  AddRoutes(town);
  AddBlocks(town);
  AddOutskirts(town);
  AddAnchors(town);
  AddGameplay(town);
  AddQuestObjects(town);
  AddInterface(town);
  AddTraffic(town);
  AddTutorialGuide(town);
  AddSoundscape(town);
  // Drawn in scene order: the lawns, yards and pavements that lie on the ground go before
  // it, so that the depth test spares the ground's pixels under them.
  for (const char* last : {"Streets", "Ground"}) {
    // Each pass moves one group to the end and keeps the others in order, so Ground finishes last.
    // AddStreets must have created both.
    auto it = std::find_if(town.roots.begin(), town.roots.end(), [&](const SceneNode& n) { return n.name == last; });
    std::rotate(it, it + 1, town.roots.end());
  }
  return town;
}

}  // namespace towngen
