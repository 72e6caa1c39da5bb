// The ground, the street grid and its pavements. Pavements and kerbs are drawn only:
// the one ground collider keeps the cat from snagging on kerb edges.
#include <string>

#include "Builders.h"
#include "Palette.h"

namespace towngen {
namespace {

using namespace palette;

constexpr float kStreetEnd = 75.0f + kRoadHalfWidth;  // the ring streets' outer edge
constexpr float kDash = 2.5f;
constexpr float kDashGap = 4.0f;

void AddRoads(Town& town, SceneNode& streets) {
  int dash = 0;
  for (int i = 0; i < 4; ++i) {
    const float c = kStreetLines[i];
    streets.Add(Decal(Numbered("RoadEastWest", i), -kStreetEnd, kStreetEnd, c - kRoadHalfWidth, c + kRoadHalfWidth, 0.01f,
                      kAsphalt));
    streets.Add(Decal(Numbered("RoadNorthSouth", i), c - kRoadHalfWidth, c + kRoadHalfWidth, -kStreetEnd, kStreetEnd,
                      0.011f, kAsphalt));
    town.keepClear.push_back({Numbered("RoadEastWest", i), {{-kStreetEnd, 0, c - kRoadHalfWidth}, {kStreetEnd, 3, c + kRoadHalfWidth}}});
    town.keepClear.push_back({Numbered("RoadNorthSouth", i), {{c - kRoadHalfWidth, 0, -kStreetEnd}, {c + kRoadHalfWidth, 3, kStreetEnd}}});
    // Centre-line dashes between the intersections.
    for (int s = 0; s < 3; ++s) {
      const float from = kStreetLines[s] + kPavementOuter + 1.0f;
      const float to = kStreetLines[s + 1] - kPavementOuter - 1.0f;
      for (float t = from; t + kDash <= to; t += kDash + kDashGap) {
        streets.Add(Decal(Numbered("Dash", dash++), t, t + kDash, c - 0.08f, c + 0.08f, 0.017f, kLaneMark));
        streets.Add(Decal(Numbered("Dash", dash++), c - 0.08f, c + 0.08f, t, t + kDash, 0.017f, kLaneMark));
      }
    }
  }
}

void AddPavements(SceneNode& streets) {
  int kerb = 0;
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) {
      const float x0 = kStreetLines[column] + kRoadHalfWidth, x1 = kStreetLines[column + 1] - kRoadHalfWidth;
      const float z0 = kStreetLines[row] + kRoadHalfWidth, z1 = kStreetLines[row + 1] - kRoadHalfWidth;
      streets.Add(Decal("Pavement_" + std::to_string(column) + std::to_string(row), x0, x1, z0, z1, 0.02f, kPavement));
      const float w = 0.2f, h = 0.12f;
      streets.Add(Part(Numbered("Kerb", kerb++), "Box", {(x0 + x1) * 0.5f, h * 0.5f, z0 + w * 0.5f}, {x1 - x0, h, w}, kKerb, false));
      streets.Add(Part(Numbered("Kerb", kerb++), "Box", {(x0 + x1) * 0.5f, h * 0.5f, z1 - w * 0.5f}, {x1 - x0, h, w}, kKerb, false));
      streets.Add(Part(Numbered("Kerb", kerb++), "Box", {x0 + w * 0.5f, h * 0.5f, (z0 + z1) * 0.5f}, {w, h, z1 - z0}, kKerb, false));
      streets.Add(Part(Numbered("Kerb", kerb++), "Box", {x1 - w * 0.5f, h * 0.5f, (z0 + z1) * 0.5f}, {w, h, z1 - z0}, kKerb, false));
    }
  // The pavement outside the ring street.
  const float in = kStreetEnd, out = 75.0f + kPavementOuter;
  streets.Add(Decal("OuterPavement_North", -out, out, in, out, 0.02f, kPavement));
  streets.Add(Decal("OuterPavement_South", -out, out, -out, -in, 0.02f, kPavement));
  streets.Add(Decal("OuterPavement_East", in, out, -in, in, 0.02f, kPavement));
  streets.Add(Decal("OuterPavement_West", -out, -in, -in, in, 0.02f, kPavement));
}

}  // namespace

void AddStreets(Town& town) {
  SceneNode& ground = town.Group("Ground");
  ground.layer = "Ground";
  ground.position = {0.0f, -0.5f, 0.0f};
  ground.scale = {2.0f * kTownHalfSize, 1.0f, 2.0f * kTownHalfSize};
  ground.components.push_back(MeshRenderer("Box", kGrass));
  ground.components.push_back(BoxCollider());

  SceneNode& streets = town.Group("Streets");
  AddRoads(town, streets);
  AddPavements(streets);
}

}  // namespace towngen
