// Round the street grid: the town wall, the goat pen in the south meadow, trees, and the
// cars parked in bays along some kerbs (whose roofs the cat can reach).
#include <algorithm>

#include "Builders.h"
#include "Palette.h"

namespace towngen {
namespace {

using namespace palette;

// How far out from a parked car's middle its roof's run-up reaches: a jump from 2.4 out
// with a stride before it.
constexpr float kRoofRunUp = 3.6f;

void AddTownWall(Town& town, SceneNode& group) {
  const float h = 3.0f, t = 0.6f, edge = kTownHalfSize - t * 0.5f;
  town.AddSolid(group, Part("WallNorth", "Box", {0, h * 0.5f, edge}, {2 * kTownHalfSize, h, t}, kStone, true),
                SolidKind::Fence);
  town.AddSolid(group, Part("WallSouth", "Box", {0, h * 0.5f, -edge}, {2 * kTownHalfSize, h, t}, kStone, true),
                SolidKind::Fence);
  town.AddSolid(group, Part("WallEast", "Box", {edge, h * 0.5f, 0}, {t, h, 2 * kTownHalfSize - 2 * t}, kStone, true),
                SolidKind::Fence);
  town.AddSolid(group, Part("WallWest", "Box", {-edge, h * 0.5f, 0}, {t, h, 2 * kTownHalfSize - 2 * t}, kStone, true),
                SolidKind::Fence);
}

// Low enough for a cat to jump, too high for a goat; the gate gap faces the town.
void AddGoatPen(Town& town, SceneNode& group) {
  const float x0 = -12.0f, x1 = 12.0f, z0 = -97.0f, z1 = -87.0f, h = 1.1f, t = 0.15f, gate = 1.5f;
  SceneNode pen;
  pen.name = "GoatPen";
  town.AddSolid(pen, Part("FenceSouth", "Box", {0, h * 0.5f, z0}, {x1 - x0, h, t}, kFence, true), SolidKind::Fence);
  town.AddSolid(pen, Part("FenceEast", "Box", {x1, h * 0.5f, (z0 + z1) * 0.5f}, {t, h, z1 - z0 - t}, kFence, true),
                SolidKind::Fence);
  town.AddSolid(pen, Part("FenceWest", "Box", {x0, h * 0.5f, (z0 + z1) * 0.5f}, {t, h, z1 - z0 - t}, kFence, true),
                SolidKind::Fence);
  const float leftEnd = -gate, rightStart = gate;
  town.AddSolid(
      pen, Part("FenceNorthWest", "Box", {(x0 + leftEnd) * 0.5f, h * 0.5f, z1}, {leftEnd - x0, h, t}, kFence, true),
      SolidKind::Fence);
  town.AddSolid(
      pen,
      Part("FenceNorthEast", "Box", {(rightStart + x1) * 0.5f, h * 0.5f, z1}, {x1 - rightStart, h, t}, kFence, true),
      SolidKind::Fence);
  town.keepClear.push_back({"GoatPen/Gate", {{-gate, 0, z1 - 2.0f}, {gate, 2, z1 + 2.0f}}});
  pen.Add(Decal("Mud", x0, x1, z0, z1, 0.025f, kYard));
  town.AddSolid(pen, Part("HayBale", "Cylinder", {-8.0f, 0.45f, -94.0f}, {1.2f, 0.9f, 1.2f}, kHay, true),
                SolidKind::Prop);
  town.AddSolid(pen, Part("Trough", "Box", {7.5f, 0.3f, -95.5f}, {2.4f, 0.6f, 0.7f}, kWood, true), SolidKind::Prop);
  group.Add(std::move(pen));
  town.spots["GoatSpawn"] = {{0.0f, 0.0f, -93.0f}};
  town.spots["GoatPenRect"] = {{x0, 0, z0}, {x1, 0, z1}};
}

void AddMeadowTrees(Town& town, SceneNode& group) {
  const glm::vec3 spots[] = {{-60, 0, -92}, {-45, 0, -90}, {35, 0, -92}, {60, 0, -90}, {-92, 0, -40},
                             {-91, 0, 20},  {-92, 0, 60},  {92, 0, -55}, {91, 0, 10},  {92, 0, 50},
                             {-50, 0, 92},  {0, 0, 91},    {45, 0, 92}};
  int n = 0;
  for (const auto& p : spots) PlaceProp(town, group, Numbered("Tree", n++), "Town/Tree", p);
}

// A parked car along a street: along the x axis when alongX, else along z; the pavement lies
// on its `pavementSide` (+1 or -1 across).
void AddParkedCar(Town& town, SceneNode& group, int index, const glm::vec3& at, bool alongX, int pavementSide) {
  const auto sized = [&](float lengthwise, float height, float crosswise) {
    return alongX ? glm::vec3(lengthwise, height, crosswise) : glm::vec3(crosswise, height, lengthwise);
  };
  const auto offset = [&](float lengthwise, float y, float crosswise) {
    return at + (alongX ? glm::vec3(lengthwise, y, crosswise) : glm::vec3(crosswise, y, lengthwise));
  };
  const glm::vec4& paint = kCars[static_cast<std::size_t>(index) % std::size(kCars)];
  SceneNode car;
  car.name = Numbered("ParkedCar", index);
  town.AddSolid(car, Part("Body", "Box", offset(0, 0.675f, 0), sized(4.2f, 0.75f, 1.8f), paint, true), SolidKind::Car);
  town.AddSolid(car, Part("Cabin", "Box", offset(-0.2f, 1.325f, 0), sized(2.3f, 0.55f, 1.6f), paint, true),
                SolidKind::Car);
  car.Add(Part("Windows", "Box", offset(-0.2f, 1.3f, 0), sized(2.34f, 0.3f, 1.64f), kCarGlass, false));
  int w = 0;
  for (const float l : {-1.35f, 1.35f})
    for (const float c : {-0.8f, 0.8f}) {
      SceneNode wheel = Part(Numbered("Wheel", w++), "Cylinder", offset(l, 0.3f, c), {0.6f, 0.3f, 0.6f}, kTyre, false);
      wheel.rotation = alongX ? glm::vec3(90, 0, 0) : glm::vec3(0, 0, 90);
      car.Add(std::move(wheel));
    }
  // A cat gets up on the roof with a running jump across the car from the pavement: that
  // strip beside the cabin stays clear of lamps, bins and walls.
  const float side = static_cast<float>(pavementSide);
  const glm::vec3 runUpFrom = offset(-1.35f, 0, side * 0.95f), runUpTo = offset(0.95f, 2, side * kRoofRunUp);
  town.keepClear.push_back({car.name + "/RoofRunUp", {glm::min(runUpFrom, runUpTo), glm::max(runUpFrom, runUpTo)}});
  group.Add(std::move(car));
  town.spots["CarRoof"].push_back(offset(-0.2f, 1.6f, 0));
  town.spots["CarRoofYaw"].push_back({alongX ? 0.0f : 90.0f, 0.0f, 0.0f});  // the roof's length along the car
}

// In each bay (its asphalt drawn over the pavement), cars nose to tail.
void AddParkedCars(Town& town, SceneNode& group) {
  int index = 0, bayIndex = 0;
  for (const ParkingBay& bay : kParkingBays) {
    const float edge = bay.street + static_cast<float>(bay.side) * kRoadHalfWidth;
    const float back = edge + static_cast<float>(bay.side) * kBayDepth;
    const float a0 = BayStart(bay), a1 = BayEnd(bay), c0 = std::min(edge, back), c1 = std::max(edge, back);
    group.Add(bay.eastWest ? Decal(Numbered("Bay", bayIndex++), a0, a1, c0, c1, 0.03f, kAsphalt)
                           : Decal(Numbered("Bay", bayIndex++), c0, c1, a0, a1, 0.03f, kAsphalt));
    for (int i = 0; i < bay.cars; ++i) {
      const float along = FirstCarAlong(bay) + kCarSpacing * static_cast<float>(i);
      const float across = bay.street + static_cast<float>(bay.side) * kParkingOffset;
      AddParkedCar(town, group, index++, bay.eastWest ? glm::vec3(along, 0, across) : glm::vec3(across, 0, along),
                   bay.eastWest, bay.side);
    }
  }
}

}  // namespace

void AddOutskirts(Town& town) {
  SceneNode& outskirts = town.Group("Outskirts");
  AddTownWall(town, outskirts);
  AddGoatPen(town, outskirts);
  AddMeadowTrees(town, outskirts);
  // The outskirts reference is no longer used once this second group is requested.
  SceneNode& cars = town.Group("ParkedCars");
  AddParkedCars(town, cars);
}

}  // namespace towngen
