#include "engine/navigation/NavMesh.h"

#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/navigation/NavTestGeometry.h"

namespace {

using engine::NavMeshPathStatus;

// A 40 x 40 m yard: a house, a parked car, a crate too small to stand on, a platform
// up a gentle ramp and one up a steep ramp, a kerb, and a step too high to climb.
struct Yard {
  // Shared by the geometry, InsideHouse and the wall test, but the paths round the house use
  // literal points such as {7, 0, 2}, which do not follow if these change.
  static constexpr glm::vec3 kHouseMin{4, 0, 4};
  static constexpr glm::vec3 kHouseMax{10, 3, 10};

  static std::vector<glm::vec3> Triangles() {
    std::vector<glm::vec3> t;
    navtest::AppendBox(t, {-20, -0.2f, -20}, {20, 0, 20});
    navtest::AppendBox(t, kHouseMin, kHouseMax);
    navtest::AppendBox(t, {-10, 0, 4}, {-8, 1.5f, 8});                                        // car
    navtest::AppendBox(t, {-10, 0, -10}, {-9.5f, 0.5f, -9.5f});                               // crate
    navtest::AppendBox(t, {10, 0, -10}, {16, 1, -4});                                         // platform ...
    navtest::AppendRamp(t, {13, 0, -10 - std::sqrt(3.0f)}, 4, 2, 30);                         // ... up 30 degrees
    navtest::AppendBox(t, {-16, 0, -10}, {-10, 1, -4});                                       // platform ...
    navtest::AppendRamp(t, {-13, 0, -10 - 1 / std::sqrt(3.0f)}, 4, 2 / std::sqrt(3.0f), 60);  // ... up 60
    navtest::AppendBox(t, {-4, 0, -16}, {4, 0.15f, -12});                                     // kerb
    navtest::AppendBox(t, {-4, 0, 12}, {4, 0.3f, 16});                                        // step
    return t;
  }
};

// Height is ignored and the bounds are strict, so a point exactly on a wall counts as outside.
bool InsideHouse(const glm::vec3& p) {
  return p.x > Yard::kHouseMin.x && p.x < Yard::kHouseMax.x && p.z > Yard::kHouseMin.z && p.z < Yard::kHouseMax.z;
}

float Horizontal(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

class NavMeshPathTest : public ::testing::TestWithParam<bool> {
 protected:
  // A failed assertion here keeps the test body from running, so the queries can rely on a built
  // mesh.
  void SetUp() override {
    const auto triangles = Yard::Triangles();
    ASSERT_TRUE(mesh.Build(GetParam() ? navtest::Reversed(triangles) : triangles));
  }
  engine::World world;
  // Must stay below world, since members are initialised in order of declaration.
  engine::NavMesh& mesh = world.Get<engine::NavMesh>();
};

struct PathCase {
  const char* name;
  glm::vec3 from;
  glm::vec3 to;
  NavMeshPathStatus status;
  float endHeight;                        // of the last corner
  std::optional<glm::vec3> nearest = {};  // where a partial path must end, when that is known
};

TEST_P(NavMeshPathTest, StatusAndEndOfEachPath) {
  const PathCase cases[] = {
      {"across open ground", {-15, 0, 0}, {15, 0, 0}, NavMeshPathStatus::PathComplete, 0},
      {"round the house", {7, 0, 2}, {7, 0, 12}, NavMeshPathStatus::PathComplete, 0},
      {"next to the house wall", {7, 0, 2}, {7, 0, 3.9f}, NavMeshPathStatus::PathComplete, 0},
      {"onto the kerb", {0, 0, -8}, {0, 0.15f, -14}, NavMeshPathStatus::PathComplete, 0.15f},
      {"up the gentle ramp", {13, 0, -16}, {13, 1, -7}, NavMeshPathStatus::PathComplete, 1},
      {"up the steep ramp", {-13, 0, -16}, {-13, 1, -7}, NavMeshPathStatus::PathPartial, 0},
      {"onto the high step", {0, 0, 8}, {0, 0.3f, 14}, NavMeshPathStatus::PathPartial, 0},
      {"onto the roof", {7, 0, 2}, {7, 3, 7}, NavMeshPathStatus::PathPartial, 0},
      {"onto the car", {-12, 0, 6}, {-9, 1.5f, 6}, NavMeshPathStatus::PathPartial, 0},
      {"onto the crate", {-12, 0, -9.75f}, {-9.75f, 0.5f, -9.75f}, NavMeshPathStatus::PathPartial, 0},
      {"into the air", {0, 0, 0}, {0, 1.5f, 0}, NavMeshPathStatus::PathPartial, 0},
      {"far off the yard", {0, 0, 0}, {26, 0, 3}, NavMeshPathStatus::PathPartial, 0, glm::vec3{20, 0, 3}},
  };
  for (const PathCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath(c.from, c.to, path));
    EXPECT_EQ(path.status, c.status);
    ASSERT_FALSE(path.corners.empty());  // one corner when the end lies straight below the target
    EXPECT_LT(Horizontal(path.corners.front(), c.from), 0.3f);
    EXPECT_NEAR(path.corners.back().y, c.endHeight, 0.1f);
    if (c.status == NavMeshPathStatus::PathComplete)
      EXPECT_LT(Horizontal(path.corners.back(), c.to), 0.5f);
    else
      EXPECT_GT(Horizontal(path.corners.back(), c.to) + std::fabs(path.corners.back().y - c.to.y), 0.4f);
    if (c.nearest) {
      EXPECT_LT(Horizontal(path.corners.back(), *c.nearest), 0.6f);
    }
  }
}

// Where a cat up on a roof or a platform up a steep ramp comes down: the yard's ground, the
// largest island, beside the edge nearest it; a point on the ground stays where it is.
TEST_P(NavMeshPathTest, TheMainlandNearestAPointIsTheGroundBesideIt) {
  const struct {
    const char* name;
    glm::vec3 from, ground;
  } cases[] = {
      {"from the house roof", {9, 3, 7}, {10.3f, 0, 7}},
      {"from the steep ramp's platform", {-15, 1, -7}, {-16.3f, 0, -7}},
      {"from the ground", {0, 0, 0}, {0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    glm::vec3 ground;
    ASSERT_TRUE(mesh.NearestOnMainland(c.from, ground));
    EXPECT_NEAR(ground.y, 0, 0.1f);
    EXPECT_LT(Horizontal(ground, c.ground), 0.4f);
  }
}

TEST_P(NavMeshPathTest, PathRoundTheHouseTurnsItsCornersOutside) {
  engine::NavMeshPath path;
  ASSERT_TRUE(mesh.CalculatePath({7, 0, 2}, {7, 0, 12}, path));
  EXPECT_GE(path.corners.size(), 4u);  // two turns at least
  float length = 0;
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    const glm::vec3 a = path.corners[i - 1];
    const glm::vec3 b = path.corners[i];
    length += glm::distance(a, b);
    // Both ends of a segment can be outside while its middle cuts a corner of the house, so points
    // are sampled along its whole length.
    for (float t = 0; t <= 1; t += 0.01f) EXPECT_FALSE(InsideHouse(a + (b - a) * t)) << "segment " << i;
  }
  // Hugging one side: two diagonals of about 3.7 m and the 6.4 m along the wall.
  EXPECT_LT(length, 15.0f);
}

TEST_P(NavMeshPathTest, PointsTooFarFromTheMeshGiveNoPath) {
  engine::NavMeshPath path;
  EXPECT_FALSE(mesh.CalculatePath({0, 0, 0}, {500, 0, 500}, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners.empty());
  // Here the start is the far point, while above it was the end; either one alone is enough to
  // fail.
  EXPECT_FALSE(mesh.CalculatePath({0, 0, 500}, {0, 0, 0}, path));
  EXPECT_FALSE(mesh.CalculatePath({0, 50, 0}, {1, 0, 0}, path));
}

TEST_P(NavMeshPathTest, SamplePositionFindsTheSurfaceWithinTheDistance) {
  engine::NavMeshHit hit;
  ASSERT_TRUE(mesh.SamplePosition({0, 0.3f, 0}, 1, hit));
  EXPECT_NEAR(hit.position.y, 0, 0.05f);
  EXPECT_NEAR(hit.distance, 0.3f, 0.05f);
  ASSERT_TRUE(mesh.SamplePosition({7, 3.2f, 7}, 1, hit));
  EXPECT_NEAR(hit.position.y, 3, 0.1f);  // the roof, not the street
  EXPECT_FALSE(mesh.SamplePosition({0, 2, 0}, 1, hit));
  // The lookups above filled this same hit, so a miss has to leave the flag false rather than keep
  // the earlier result.
  EXPECT_FALSE(hit.hit);
  // At mid-height both the ground at 0 and the roof at 3 are 1.5 m away, more than the limit of 1.
  EXPECT_FALSE(mesh.SamplePosition({7, 1.5f, 7}, 1, hit));  // inside the house
}

TEST_P(NavMeshPathTest, MoveAlongSurfaceStopsAtTheWall) {
  glm::vec3 result;
  ASSERT_TRUE(mesh.MoveAlongSurface({7, 0, 2}, {7, 0, 6}, result));
  // The wall's face is at z = 4, so the slide has to end between 3.4 and 3.9: short of the wall by
  // the agent's clearance, yet not stopped early.
  EXPECT_LT(result.z, Yard::kHouseMin.z - 0.1f);
  EXPECT_GT(result.z, Yard::kHouseMin.z - 0.6f);
  EXPECT_NEAR(result.y, 0, 0.05f);
  EXPECT_FALSE(mesh.MoveAlongSurface({7, 1.5f, 7}, {7, 0, 12}, result));
}

INSTANTIATE_TEST_SUITE_P(EitherWinding, NavMeshPathTest, ::testing::Bool(),
                         [](const auto& paramInfo) { return paramInfo.param ? "Reversed" : "AsGiven"; });

// A 40 x 40 m yard with a road down its middle and a crossing over it well to one side of
// a walk from west to east.
constexpr int kRoad = 1;
constexpr int kCrossing = 2;
constexpr float kRoadHalfWidth = 3.5f;
constexpr float kCrossingFrom = 8.0f, kCrossingTo = 11.0f;  // z

engine::NavMeshAreaBox AreaBox(glm::vec2 min, glm::vec2 max, int area) {
  return {{glm::vec2{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}}, -1.0f, 1.0f, area};
}

// The z of every point, 5 cm apart, where the path's line runs over the road.
std::vector<float> WhereItIsOnTheRoad(const engine::NavMeshPath& path) {
  std::vector<float> on;
  for (std::size_t i = 1; i < path.corners.size(); ++i) {
    const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
    const int steps = static_cast<int>(glm::distance(a, b) / 0.05f) + 1;
    for (int s = 0; s <= steps; ++s) {
      const glm::vec3 p = glm::mix(a, b, static_cast<float>(s) / static_cast<float>(steps));
      if (std::fabs(p.x) < kRoadHalfWidth) on.push_back(p.z);
    }
  }
  return on;
}

struct AreaCostCase {
  const char* name;
  float roadCost;
  float crossingCost;
  bool atTheCrossing;  // else straight over
};
void PrintTo(const AreaCostCase& c, std::ostream* os) { *os << c.name; }

class NavMeshAreaTest : public ::testing::TestWithParam<AreaCostCase> {};

TEST_P(NavMeshAreaTest, APathWeighsEachAreaByItsCost) {
  const AreaCostCase& c = GetParam();
  std::vector<glm::vec3> ground;
  navtest::AppendBox(ground, {-20, -0.2f, -20}, {20, 0, 20});
  // The crossing first: the higher area wins however the boxes come.
  const std::vector<engine::NavMeshAreaBox> boxes = {
      AreaBox({-kRoadHalfWidth, kCrossingFrom}, {kRoadHalfWidth, kCrossingTo}, kCrossing),
      AreaBox({-kRoadHalfWidth, -20}, {kRoadHalfWidth, 20}, kRoad)};
  engine::World world;
  engine::NavMesh& mesh = world.Get<engine::NavMesh>();
  ASSERT_TRUE(mesh.Build(ground, {}, boxes));
  engine::NavMeshAreaCosts costs;
  costs.Set(kRoad, c.roadCost);
  costs.Set(kCrossing, c.crossingCost);

  engine::NavMeshPath path;
  ASSERT_TRUE(mesh.CalculatePath({-10, 0, -5}, {10, 0, -5}, path, costs));
  EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
  const std::vector<float> onRoad = WhereItIsOnTheRoad(path);
  ASSERT_FALSE(onRoad.empty());
  for (float z : onRoad) {
    if (c.atTheCrossing) {
      ASSERT_GT(z, kCrossingFrom - 0.2f);
      ASSERT_LT(z, kCrossingTo + 0.2f);
    } else {
      ASSERT_NEAR(z, -5.0f, 0.2f);
    }
  }
  // Without costs the query walks every area as plain ground.
  engine::NavMeshPath plain;
  ASSERT_TRUE(mesh.CalculatePath({-10, 0, -5}, {10, 0, -5}, plain));
  EXPECT_EQ(plain.corners.size(), 2u);
}

const AreaCostCase kAreaCostCases[] = {
    {"AllAtOneStraightOver", 1, 1, false},
    {"DearRoadOverAtTheCrossing", 10, 1, true},
    {"CrossingAsDearAsTheRoadStraightOver", 10, 10, false},
    {"RoadCheaperThanTheWayRoundStraightOver", 2, 1, false},
};
INSTANTIATE_TEST_SUITE_P(Navigation, NavMeshAreaTest, ::testing::ValuesIn(kAreaCostCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(NavMeshTest, NothingUsableMeansNoMesh) {
  std::vector<glm::vec3> wall;
  navtest::AppendBox(wall, {0, 0, 0}, {0.1f, 3, 5});  // too thin to stand on
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<glm::vec3> floorOfNan;
  // One NaN is enough: AppendBox turns the bounds into a matrix, which carries it into every
  // corner.
  navtest::AppendBox(floorOfNan, {0, -0.2f, 0}, {nan, 0, 10});
  std::vector<glm::vec3> farApart;  // a floor with a speck a continent away
  navtest::AppendBox(farApart, {0, -0.2f, 0}, {10, 0, 10});
  // Near 1e7 neighbouring floats are 1 apart, so the speck still has a width of 1 and does not
  // collapse.
  navtest::AppendBox(farApart, {1e7f, 0, 0}, {1e7f + 1, 1, 1});
  engine::NavMeshBuildSettings flatCells;
  flatCells.cellHeight = 0;

  const struct {
    const char* name;
    std::vector<glm::vec3> triangles;
    engine::NavMeshBuildSettings settings;
  } cases[] = {
      {"nothing", {}, {}},
      {"a thin wall", wall, {}},
      {"coordinates not numbers", floorOfNan, {}},
      {"too far apart", farApart, {}},
      {"cells without height", Yard::Triangles(), flatCells},
  };
  engine::World world;
  engine::NavMesh& mesh = world.Get<engine::NavMesh>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A good mesh comes first in each case, so the checks below also prove that a failed build
    // drops the old mesh instead of leaving it in use.
    ASSERT_TRUE(mesh.Build(Yard::Triangles()));
    EXPECT_FALSE(mesh.Build(c.triangles, c.settings));
    EXPECT_FALSE(mesh.isBuilt());
    engine::NavMeshPath path;
    EXPECT_FALSE(mesh.CalculatePath({1, 0, 1}, {2, 0, 2}, path));
  }
}

}  // namespace
