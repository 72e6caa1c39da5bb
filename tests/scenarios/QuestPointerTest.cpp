// The quest pointer in the real town leads over the roads only at the zebra crossings: a
// player who follows it is never led out into the traffic between them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAreaVolume.h"
#include "game/quests/QuestManager.h"
#include "game/traffic/StreetAreas.h"
#include "scenarios/PlayerDriver.h"

namespace {

// The town's roads and crossings, as its navigation areas mark them.
class StreetMap {
 public:
  explicit StreetMap(engine::World& world) {
    for (const auto* volume : world.FindObjectsOfType<engine::NavMeshAreaVolume>()) {
      if (volume->area == StreetAreas::kRoad) roads_.push_back(volume->WorldBox());
      if (volume->area == StreetAreas::kCrossing) crossings_.push_back(volume->WorldBox());
    }
  }
  // Give or take the mesh's cells: a route hugs the kerb and turns at a crossing's corner as
  // closely as they allow.
  bool OnRoad(const glm::vec3& p) const { return InAny(roads_, p, -kCellMargin); }
  bool OnCrossing(const glm::vec3& p) const { return InAny(crossings_, p, kCellMargin); }
  std::size_t crossings() const { return crossings_.size(); }

 private:
  static constexpr float kCellMargin = 0.3f;

  static bool InAny(const std::vector<engine::NavMeshAreaBox>& boxes, const glm::vec3& p, float margin) {
    for (const auto& box : boxes)
      if (Inside(box, {p.x, p.z}, margin)) return true;
    return false;
  }
  // Within `margin` of the inside of every edge of the footprint (at least -margin inside
  // when it is negative), whichever way round the footprint runs.
  static bool Inside(const engine::NavMeshAreaBox& box, const glm::vec2& p, float margin) {
    const auto& f = box.footprint;
    const float turn = Cross(f[1] - f[0], f[2] - f[1]) > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < f.size(); ++i) {
      const glm::vec2 a = f[i], b = f[(i + 1) % f.size()];
      if (turn * Cross(b - a, p - a) / glm::length(b - a) < -margin) return false;
    }
    return true;
  }
  static float Cross(const glm::vec2& a, const glm::vec2& b) { return a.x * b.y - a.y * b.x; }

  std::vector<engine::NavMeshAreaBox> roads_;
  std::vector<engine::NavMeshAreaBox> crossings_;
};

// Where a route runs, every 10 cm along its corners: how much of it lies on a crossing, and
// where it lies on a road away from any.
struct RouteOverStreets {
  int onCrossings = 0;
  std::vector<glm::vec3> offCrossings;

  RouteOverStreets(const StreetMap& streets, const nlohmann::json& corners) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
      const glm::vec3 a{corners[i - 1][0], corners[i - 1][1], corners[i - 1][2]};
      const glm::vec3 b{corners[i][0], corners[i][1], corners[i][2]};
      const int steps = static_cast<int>(glm::distance(a, b) / 0.1f) + 1;
      for (int s = 0; s <= steps; ++s) {
        const glm::vec3 p = glm::mix(a, b, static_cast<float>(s) / static_cast<float>(steps));
        if (streets.OnCrossing(p))
          ++onCrossings;
        else if (streets.OnRoad(p))
          offCrossings.push_back(p);
      }
    }
  }
};

struct PointerCase {
  const char* name;
  int quest;  // index in the list, taken where the cat starts
};
void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.name; }

class QuestPointerRoute : public testing::TestWithParam<PointerCase> {};

TEST_P(QuestPointerRoute, CrossesTheRoadsOnlyAtCrossings) {
  UserData record;
  record.CurrentQuest = GetParam().quest;
  scenario::PlayerDriver driver(record);
  driver.TakeQuest();
  driver.Wait(1.0);
  const nlohmann::json navigator = driver.Report()["navigator"];
  ASSERT_TRUE(navigator["visible"].get<bool>());
  const StreetMap streets(driver.world());
  ASSERT_GT(streets.crossings(), 0u);
  const RouteOverStreets route(streets, navigator["corners"]);
  EXPECT_GT(route.onCrossings, 0) << "the goal lies across a road";
  if (!route.offCrossings.empty())
    ADD_FAILURE() << "out on the road at " << route.offCrossings.front().x << ", " << route.offCrossings.front().z
                  << " and " << route.offCrossings.size() - 1 << " more points 10 cm apart; corners "
                  << navigator["corners"].dump();
}

// The quests whose goal lies across a road from where the cat starts (the others lie in its
// own block). Across the streets west, south-west, east and south, and the ring street.
const PointerCase kPointerCases[] = {
    {"MiceInTheBackYard", 0}, {"WalkToTheShops", 1}, {"RivalCat", 6}, {"StealFoodAtTheMarket", 7}, {"GoatPen", 9},
};
INSTANTIATE_TEST_SUITE_P(Town, QuestPointerRoute, testing::ValuesIn(kPointerCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A roof is out of the mesh's reach, so the route to it starts from the street nearest the
// cat: the street it stands on, not the ground's underside, where nothing stands in the way.
TEST(QuestPointer, TheRouteToACarRoofRunsOnTheStreet) {
  UserData record;
  record.CurrentQuest = 8;  // the car roofs
  scenario::PlayerDriver driver(record);
  driver.TakeQuest();
  driver.Wait(1.0);
  const nlohmann::json corners = driver.Report()["navigator"]["corners"];
  ASSERT_GE(corners.size(), 2u);
  for (const auto& corner : corners) EXPECT_NEAR(corner[1].get<float>(), 0.0f, 0.1f) << corner.dump();
}

}  // namespace
