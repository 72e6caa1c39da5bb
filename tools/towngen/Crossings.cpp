// Zebra crossings over the streets, and the navigation areas that tell a walker minding the
// traffic where the roads are and where to go over them: the roads are one area, the
// crossings another that wins over the road beneath.
#include <cmath>
#include <string>

#include "Builders.h"
#include "Palette.h"
#include "game/traffic/StreetAreas.h"

namespace towngen {
namespace {

constexpr int kStripes = 5;
constexpr float kStripeWidth = 0.7f;
constexpr float kStripeGap = 0.55f;
constexpr float kStripeTop = 0.015f;  // over the road's surface, under the centre-line dashes
constexpr float kAreaHeight = 1.0f;   // about the ground's top: the walkable surface lies within
// The crossing's area keeps this far inside its stripes: a route that hugs its edge still
// walks on the zebra.
constexpr float kAreaInset = 0.5f;

Json AreaVolume(int area, const glm::vec3& size) {
  return Json{{"type", "NavMeshAreaVolume"}, {"area", area}, {"size", Number3(size)}};
}

// A crossing over the street at `centre`, running along x (alongX) or z.
SceneNode Crossing(const std::string& name, const glm::vec3& centre, bool alongX) {
  const float areaWidth = kCrossingWidth - 2 * kAreaInset;
  const glm::vec3 size = alongX ? glm::vec3(areaWidth, kAreaHeight, 2 * kRoadHalfWidth)
                                : glm::vec3(2 * kRoadHalfWidth, kAreaHeight, areaWidth);
  SceneNode crossing = Anchor(name, centre);
  crossing.components.push_back(AreaVolume(StreetAreas::kCrossing, size));
  // Stripes run with the traffic, side by side across the road.
  const float span = kStripes * kStripeWidth + (kStripes - 1) * kStripeGap;
  for (int i = 0; i < kStripes; ++i) {
    const float across = -span * 0.5f + kStripeWidth * 0.5f + static_cast<float>(i) * (kStripeWidth + kStripeGap);
    const float halfAlong = kCrossingWidth * 0.5f, halfAcross = kStripeWidth * 0.5f;
    crossing.Add(alongX ? Decal(Numbered("Stripe", i), -halfAlong, halfAlong, across - halfAcross, across + halfAcross,
                                kStripeTop, palette::kLaneMark)
                        : Decal(Numbered("Stripe", i), across - halfAcross, across + halfAcross, -halfAlong, halfAlong,
                                kStripeTop, palette::kLaneMark));
  }
  return crossing;
}

}  // namespace

void AddCrossings(SceneNode& streets) {
  int crossing = 0;
  for (const float x : kStreetLines)
    for (const float z : kStreetLines)
      for (const float side : {-1.0f, 1.0f}) {
        // Over the north-south street beside the intersection (x, z), and over the east-west one.
        const float alongNorthSouth = z + side * kCrossingFromCentre;
        const float alongEastWest = x + side * kCrossingFromCentre;
        if (std::abs(alongNorthSouth) < kStreetEnd)
          streets.Add(Crossing(Numbered("Crossing", crossing++), {x, 0.0f, alongNorthSouth}, false));
        if (std::abs(alongEastWest) < kStreetEnd)
          streets.Add(Crossing(Numbered("Crossing", crossing++), {alongEastWest, 0.0f, z}, true));
      }
  // The roads, whole: where two meet, the same area twice.
  const float length = 2 * kStreetEnd;
  for (int i = 0; i < 4; ++i) {
    const float c = kStreetLines[i];
    SceneNode eastWest = Anchor(Numbered("RoadAreaEastWest", i), {0.0f, 0.0f, c});
    eastWest.components.push_back(AreaVolume(StreetAreas::kRoad, {length, kAreaHeight, 2 * kRoadHalfWidth}));
    streets.Add(std::move(eastWest));
    SceneNode northSouth = Anchor(Numbered("RoadAreaNorthSouth", i), {c, 0.0f, 0.0f});
    northSouth.components.push_back(AreaVolume(StreetAreas::kRoad, {2 * kRoadHalfWidth, kAreaHeight, length}));
    streets.Add(std::move(northSouth));
  }
}

}  // namespace towngen
