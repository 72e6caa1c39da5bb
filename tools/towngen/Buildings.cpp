/*
 * Turns a BuildingPlan into a scene node of simple parts and records its footprint as one solid.
 * OutwardOf and AlongOf give the two axes of the facade, and AddBuilding places door, windows,
 * awning and sign relative to its foot, so one piece of code serves four directions. Only the
 * walls are solid; the rest is decoration. A shop gets an awning and a sign, any other building a
 * roof.
 */
#include "Buildings.h"

#include <cmath>

#include "Palette.h"

namespace towngen {
namespace {

constexpr float kStorey = 3.0f;
constexpr float kWindowSpacing = 3.0f;

// Size of a slab lying on the facade: `along` wide, `height` high, `thickness` deep.
glm::vec3 FacadeSize(Facing facing, float along, float height, float thickness) {
  // Absolute values because a size must not be negative: West points to -x. Facing east or west,
  // the result is (thickness, height, along).
  const glm::vec3 a = glm::abs(AlongOf(facing));
  const glm::vec3 n = glm::abs(OutwardOf(facing));
  return a * along + glm::vec3(0.0f, height, 0.0f) + n * thickness;
}

}  // namespace

glm::vec3 OutwardOf(Facing facing) {
  switch (facing) {
    case Facing::North:
      return {0, 0, 1};
    case Facing::South:
      return {0, 0, -1};
    case Facing::East:
      return {1, 0, 0};
    case Facing::West:
      return {-1, 0, 0};
  }
  return {0, 0, 1};
}

glm::vec3 AlongOf(Facing facing) {
  return facing == Facing::North || facing == Facing::South ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
}

void AddBuilding(Town& town, SceneNode& parent, const BuildingPlan& plan) {
  using namespace palette;
  const Box3& box = plan.footprint;
  const glm::vec3 size = box.max - box.min;
  const glm::vec3 center = (box.min + box.max) * 0.5f;
  const glm::vec3 n = OutwardOf(plan.facing);
  const glm::vec3 a = AlongOf(plan.facing);
  // The dot product picks the extent on that axis: a footprint of 9 by 20 in x and z, facing east,
  // is 20 wide and 9 deep.
  const float width = glm::dot(size, glm::abs(a));
  const float depth = glm::dot(size, glm::abs(n));
  const glm::vec3 facade{center.x + n.x * depth * 0.5f, 0.0f, center.z + n.z * depth * 0.5f};

  SceneNode building;
  building.name = plan.name;
  building.Add(Part("Walls", "Box", center, size, plan.wall, true));
  town.RecordSolid(parent.name + "/" + plan.name, box, SolidKind::Building);

  building.Add(Part("Door", "Box", facade + n * 0.05f + glm::vec3(0, 1.1f, 0),
                    FacadeSize(plan.facing, 1.2f, 2.2f, 0.1f), kDoor, false));
  const int storeys = std::max(1, static_cast<int>(size.y / kStorey));
  const int columns = std::max(1, static_cast<int>(width / kWindowSpacing));
  for (int s = 0; s < storeys; ++s)
    for (int c = 0; c < columns; ++c) {
      // Window centres from the facade's middle: a width of 9 has three columns, at -3, 0 and 3.
      const float t = (static_cast<float>(c) + 0.5f) * width / static_cast<float>(columns) - width * 0.5f;
      // Half a door and half a window need 1.15, so 1.4 leaves a margin. Skipped windows leave
      // holes in the numbering.
      if (s == 0 && std::abs(t) < 1.4f) continue;  // the door is there
      const glm::vec3 p = facade + n * 0.05f + a * t + glm::vec3(0, 1.7f + kStorey * static_cast<float>(s), 0);
      building.Add(InSlot(Part(Numbered("Window", s * columns + c), "Box", p, FacadeSize(plan.facing, 1.1f, 1.2f, 0.1f),
                               kWindow, false),
                          "window"));
    }

  if (plan.shop) {
    building.Add(Part("Awning", "Box", facade + n * 0.8f + glm::vec3(0, 2.9f, 0),
                      FacadeSize(plan.facing, width * 0.85f, 0.12f, 1.6f), plan.accent, false));
    building.Add(InSlot(Part("Sign", "Box", facade + n * 0.06f + glm::vec3(0, std::min(size.y - 0.6f, 3.7f), 0),
                             FacadeSize(plan.facing, width * 0.6f, 0.7f, 0.12f), plan.accent, false),
                        "nightGlow"));
  } else {
    // The roof's ridge runs along the facade.
    const float roofHeight = 2.2f;
    SceneNode roof = Part("Roof", "Roof", {center.x, size.y + roofHeight * 0.5f, center.z},
                          {width + 0.4f, roofHeight, depth + 0.4f}, plan.accent, false);
    // The roof is sized with its width on x, so a facade running along z needs the quarter turn.
    if (a.z != 0.0f) roof.rotation = {0.0f, 90.0f, 0.0f};
    building.Add(std::move(roof));
  }
  parent.Add(std::move(building));
}

}  // namespace towngen
