// The ground, the street grid and its pavements. Pavements and kerbs are drawn only:
// the one ground collider keeps the cat from snagging on kerb edges.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Builders.h"
#include "Palette.h"

namespace towngen {
namespace {

using namespace palette;

constexpr float kDash = 2.5f;
constexpr float kDashGap = 4.0f;

void AddRoads(Town& town, SceneNode& streets) {
  int dash = 0;
  for (int i = 0; i < 4; ++i) {
    const float c = kStreetLines[i];
    // Roads reach under the pavements beside them (no ground is drawn under either).
    const float side = kRoadHalfWidth + kUnderCover;
    streets.Add(Decal(Numbered("RoadEastWest", i), -kStreetEnd - kUnderCover, kStreetEnd + kUnderCover, c - side,
                      c + side, 0.01f, kAsphalt));
    // North-south roads stop at the crossings, which the east-west roads cover: two
    // surfaces a millimetre apart would fight over the depth there.
    for (int s = 0; s < 3; ++s)
      streets.Add(Decal(Numbered("RoadNorthSouth", i * 3 + s), c - side, c + side, kStreetLines[s] + kRoadHalfWidth,
                        kStreetLines[s + 1] - kRoadHalfWidth, 0.01f, kAsphalt));
    town.keepClear.push_back(
        {Numbered("RoadEastWest", i), {{-kStreetEnd, 0, c - kRoadHalfWidth}, {kStreetEnd, 3, c + kRoadHalfWidth}}});
    town.keepClear.push_back(
        {Numbered("RoadNorthSouth", i), {{c - kRoadHalfWidth, 0, -kStreetEnd}, {c + kRoadHalfWidth, 3, kStreetEnd}}});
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

// A kerb along a block's edge, [from, to] along the street, broken where a bay drops it;
// the bay gets a kerb round its back and ends instead.
void AddKerb(SceneNode& streets, int& kerb, bool alongX, float from, float to, float inner, float outer) {
  const float h = 0.12f;
  const auto piece = [&](float a0, float a1, float c0, float c1) {
    if (a1 - a0 <= 0.01f) return;
    const float mid = (a0 + a1) * 0.5f, cross = (c0 + c1) * 0.5f;
    const glm::vec3 size = alongX ? glm::vec3(a1 - a0, h, c1 - c0) : glm::vec3(c1 - c0, h, a1 - a0);
    streets.Add(Part(Numbered("Kerb", kerb++), "Box",
                     alongX ? glm::vec3(mid, h * 0.5f, cross) : glm::vec3(cross, h * 0.5f, mid), size, kKerb, false));
  };
  const float c0 = std::min(inner, outer), c1 = std::max(inner, outer);
  float start = from;
  for (const ParkingBay& bay : kParkingBays) {
    const float edge = bay.street + static_cast<float>(bay.side) * kRoadHalfWidth;
    if (bay.eastWest != alongX || std::abs(edge - inner) > 0.01f || BayEnd(bay) < from || BayStart(bay) > to) continue;
    piece(start, BayStart(bay), c0, c1);
    const float side = outer > inner ? 1.0f : -1.0f, back = edge + side * kBayDepth;
    piece(BayStart(bay), BayEnd(bay), std::min(back, back + side * (c1 - c0)), std::max(back, back + side * (c1 - c0)));
    piece(BayStart(bay) - (c1 - c0), BayStart(bay), std::min(edge, back), std::max(edge, back));
    piece(BayEnd(bay), BayEnd(bay) + (c1 - c0), std::min(edge, back), std::max(edge, back));
    start = BayEnd(bay);
  }
  piece(start, to, c0, c1);
}

// The kerbs round every block (its pavement comes with the block: AddBlockPavement) and
// the pavement outside the ring street.
void AddPavements(SceneNode& streets) {
  int kerb = 0;
  for (int column = 0; column < 3; ++column)
    for (int row = 0; row < 3; ++row) {
      const float x0 = kStreetLines[column] + kRoadHalfWidth, x1 = kStreetLines[column + 1] - kRoadHalfWidth;
      const float z0 = kStreetLines[row] + kRoadHalfWidth, z1 = kStreetLines[row + 1] - kRoadHalfWidth;
      const float w = 0.2f;
      AddKerb(streets, kerb, true, x0, x1, z0, z0 + w);
      AddKerb(streets, kerb, true, x0, x1, z1, z1 - w);
      AddKerb(streets, kerb, false, z0, z1, x0, x0 + w);
      AddKerb(streets, kerb, false, z0, z1, x1, x1 - w);
    }
  // The pavement outside the ring street.
  const float in = kStreetEnd, out = 75.0f + kPavementOuter;
  streets.Add(Decal("OuterPavement_North", -out, out, in, out, 0.02f, kPavement));
  streets.Add(Decal("OuterPavement_South", -out, out, -out, -in, 0.02f, kPavement));
  streets.Add(Decal("OuterPavement_East", in, out, -in, in, 0.02f, kPavement));
  streets.Add(Decal("OuterPavement_West", -out, -in, -in, in, 0.02f, kPavement));
}

// Street lamps on the pavement near the kerb, two to each side of a street between two
// crossings, clear of the parking bays (which lie mid-segment).
void AddStreetLamps(Town& town, SceneNode& streets) {
  constexpr float kFromKerb = 0.9f, kFromCrossing = 5.0f;
  int lamp = 0;
  for (const float c : kStreetLines)
    for (int s = 0; s < 3; ++s)
      for (const float side : {-1.0f, 1.0f})
        for (const float along : {kStreetLines[s] + kPavementOuter - 2.0f + kFromCrossing,
                                  kStreetLines[s + 1] - kPavementOuter + 2.0f - kFromCrossing}) {
          const float across = c + side * (kRoadHalfWidth + kFromKerb);
          if (std::abs(across) > kStreetEnd) continue;  // beyond the ring street: the outer pavement has none
          PlaceProp(town, streets, Numbered("StreetLamp", lamp), "Town/StreetLamp", {across, 0.0f, along});
          PlaceProp(town, streets, Numbered("StreetLamp", lamp + 1), "Town/StreetLamp", {along, 0.0f, across});
          lamp += 2;
        }
}

// What of the ground is drawn: thin slabs at the collider's top (it is drawn in cells for
// the fog, and the sides of cells a metre deep would hide under it), only outside the outer
// pavement: inside, the roads and pavements cover it all. It reaches half a metre under
// the outer pavement, and lies under the seams where north-south roads meet the east-west
// ones, so no seam can show the sky.
void AddGroundSurface(SceneNode& ground) {
  constexpr float kUnder = 0.5f;
  const float size = 2.0f * kTownHalfSize;  // the ground's scale: children are placed in its units
  int piece = 0;
  const auto add = [&](float x0, float x1, float z0, float z1) {
    SceneNode& slab =
        ground.Add(Part(Numbered("Surface", piece++), "Box", {(x0 + x1) * 0.5f / size, 0.495f, (z0 + z1) * 0.5f / size},
                        {(x1 - x0) / size, 0.01f, (z1 - z0) / size}, kGrass, false));
    slab.layer = "Ground";
  };
  const float town = kStreetLines[3] + kPavementOuter - kUnder, edge = kTownHalfSize;
  add(-edge, edge, town, edge);
  add(-edge, edge, -edge, -town);
  add(town, edge, -town, town);
  add(-edge, -town, -town, town);
  for (const float eastWest : kStreetLines)
    for (const float seam : {eastWest - kRoadHalfWidth, eastWest + kRoadHalfWidth}) {
      if (std::abs(seam) > kStreetLines[3]) continue;  // the ring street's outer edge meets the outer pavement
      for (const float northSouth : kStreetLines)
        add(northSouth - kRoadHalfWidth, northSouth + kRoadHalfWidth, seam - kUnder, seam + kUnder);
    }
}

}  // namespace

void AddStreets(Town& town) {
  SceneNode& ground = town.Group("Ground");
  ground.layer = "Ground";
  ground.position = {0.0f, -0.5f, 0.0f};
  ground.scale = {2.0f * kTownHalfSize, 1.0f, 2.0f * kTownHalfSize};
  ground.components.push_back(BoxCollider());
  AddGroundSurface(ground);

  SceneNode& streets = town.Group("Streets");
  AddCrossings(streets);  // before the roads they lie on: drawn first, they spare the road's pixels under them
  AddRoads(town, streets);
  AddPavements(streets);
  AddStreetLamps(town, streets);
}

void AddBlockPavement(Town& town, int column, int row, const Box3& cover) {
  SceneNode& streets = town.Group("Streets");
  const float x0 = kStreetLines[column] + kRoadHalfWidth, x1 = kStreetLines[column + 1] - kRoadHalfWidth;
  const float z0 = kStreetLines[row] + kRoadHalfWidth, z1 = kStreetLines[row + 1] - kRoadHalfWidth;
  const float hx0 = cover.min.x + kUnderCover, hx1 = cover.max.x - kUnderCover;
  const float hz0 = cover.min.z + kUnderCover, hz1 = cover.max.z - kUnderCover;
  const std::string name = "Pavement_" + std::to_string(column) + std::to_string(row);
  streets.Add(Decal(name + "_South", x0, x1, z0, hz0, 0.02f, palette::kPavement));
  streets.Add(Decal(name + "_North", x0, x1, hz1, z1, 0.02f, palette::kPavement));
  streets.Add(Decal(name + "_West", x0, hx0, hz0, hz1, 0.02f, palette::kPavement));
  streets.Add(Decal(name + "_East", hx1, x1, hz0, hz1, 0.02f, palette::kPavement));
}

}  // namespace towngen
