// Route nodes: the point across a node's lane, and the node a walker or a car takes next.
#include <map>
#include <ostream>

#include "TrafficWorld.h"
#include "engine/math/Random.h"

namespace traffictest {
namespace {

// The axis is written out by hand, so the expected lane does not depend on the engine's own
// rotation code.
struct LaneCase {
  const char* name;
  float yaw;
  float width;
  glm::vec3 across;  // the node's right-hand axis
};
void PrintTo(const LaneCase& c, std::ostream* os) { *os << c.name; }

class WaypointLane : public TrafficWorld, public testing::WithParamInterface<LaneCase> {};

// GetPosition gives a different point on each call, so the test draws 2000 of them. Each offset is
// split into the part along the lane and a remainder, which must vanish.
TEST_P(WaypointLane, GetPositionLiesOnTheSegmentAcrossTheNode) {
  const LaneCase& c = GetParam();
  const glm::vec3 centre{10, 0, -4};
  Waypoint* node = Node("Node", centre, c.yaw, c.width);
  // Start beyond any possible offset, so the first draw replaces both.
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 2000; ++i) {
    const glm::vec3 offset = node->GetPosition() - centre;
    const float along = glm::dot(offset, c.across);
    EXPECT_NEAR(glm::length(offset - along * c.across), 0, 1e-4f) << "off the segment";
    lowest = std::min(lowest, along);
    highest = std::max(highest, along);
  }
  // Hard limits for every draw, with 1e-4 for rounding. At width 0 they hold all the points to the
  // centre.
  EXPECT_GE(lowest, -c.width / 2 - 1e-4f);
  EXPECT_LE(highest, c.width / 2 + 1e-4f);
  // For width 4 the tolerance is 0.02 + 0.04 = 0.06, or 1.5% of the lane. Evenly spread draws
  // would put about 30 of the 2000 in that strip, so missing it by chance is very unlikely.
  EXPECT_NEAR(lowest, -c.width / 2, 0.02f + c.width * 0.01f) << "reaches one end";
  EXPECT_NEAR(highest, c.width / 2, 0.02f + c.width * 0.01f) << "and the other";
}

// At yaw 0 the right-hand axis is +x. Turning by 90 degrees brings it to -z, and by 225 to (cos
// 225, 0, -sin 225), which is (-0.707, 0, 0.707).
INSTANTIATE_TEST_SUITE_P(Nodes, WaypointLane,
                         testing::Values(LaneCase{"NoWidthGivesTheCentre", 0, 0, {1, 0, 0}},
                                         LaneCase{"FacingNorth", 0, 4, {1, 0, 0}},
                                         LaneCase{"FacingEast", 90, 4, {0, 0, -1}},
                                         LaneCase{"FacingSouthWest", 225, 2, {-0.70710678f, 0, 0.70710678f}}),
                         [](const auto& p) { return std::string(p.param.name); });

class WaypointRoute : public TrafficWorld {
 protected:
  void SetUp() override {
    TrafficWorld::SetUp();
    // A fixed seed repeats the same draws on every run, so the counts below cannot pass one time
    // and fail the next.
    engine::Random::InitState(7);
    first = Node("First", {0, 0, 0});
    middle = Node("Middle", {0, 0, 10});
    last = Node("Last", {0, 0, 20});
    Chain(first, middle);
    Chain(middle, last);
  }
  // How often each node is taken from `from` in n draws by a walker going `direction`.
  std::map<Waypoint*, int> WalkerChoices(Waypoint* from, std::int32_t direction, int n = 3000) {
    std::map<Waypoint*, int> taken;
    for (int i = 0; i < n; ++i) {
      // NextNode may turn the direction round through its reference. A fresh copy makes every draw
      // start the same way.
      std::int32_t d = direction;
      // Indexing the map creates a missing entry at zero, which is also why the tests can read the
      // count of a node that was never taken.
      ++taken[PedestrianNavigator::NextNode(*from, d)];
    }
    return taken;
  }

  Waypoint* first = nullptr;
  Waypoint* middle = nullptr;
  Waypoint* last = nullptr;
};

// One direction variable runs through all the calls, so their order matters: middle to last, back
// through middle to first, then forwards again. It flips only where the route ends, not at the
// middle node.
TEST_F(WaypointRoute, AWalkerTurnsBackAtTheEndsOfItsRoute) {
  std::int32_t direction = PedestrianNavigator::kForwards;
  EXPECT_EQ(PedestrianNavigator::NextNode(*middle, direction), last);
  EXPECT_EQ(direction, PedestrianNavigator::kForwards);
  EXPECT_EQ(PedestrianNavigator::NextNode(*last, direction), middle) << "the last node forwards";
  EXPECT_EQ(direction, PedestrianNavigator::kBackwards);
  EXPECT_EQ(PedestrianNavigator::NextNode(*middle, direction), first);
  EXPECT_EQ(PedestrianNavigator::NextNode(*first, direction), middle) << "the first node backwards";
  EXPECT_EQ(direction, PedestrianNavigator::kForwards);
}

// A ratio of 1 shares 3000 draws among three branches, 1000 each, whichever way the walker goes.
// At 0.25 the branches get 750 together and the other 2250 go on to the next node. The tolerances
// are over four standard deviations wide.
TEST_F(WaypointRoute, BranchRatioOneSendsEveryWalkerIntoABranchEachEquallyOften) {
  Waypoint* branches[] = {Node("A", {5, 0, 10}), Node("B", {-5, 0, 10}), Node("C", {0, 0, 15})};
  for (Waypoint* b : branches) middle->branches.emplace_back(b);
  middle->branchRatio = 1;
  for (std::int32_t direction : {PedestrianNavigator::kForwards, PedestrianNavigator::kBackwards}) {
    auto taken = WalkerChoices(middle, direction);
    EXPECT_EQ(taken[first] + taken[last], 0);
    for (Waypoint* b : branches) EXPECT_NEAR(taken[b], 1000, 120) << b->gameObject().name;
  }
  middle->branchRatio = 0.25f;
  auto taken = WalkerChoices(middle, PedestrianNavigator::kForwards);
  EXPECT_NEAR(taken[branches[0]] + taken[branches[1]] + taken[branches[2]], 750, 100);
  EXPECT_NEAR(taken[last], 2250, 100);
}

// Half of 4000 draws go on to the next node and the rest are split between two branches, 1000
// each. The previous node must never turn up, although it is linked.
TEST_F(WaypointRoute, ACarTakesABranchHalfTheTimeAndNeverGoesBack) {
  Waypoint* left = Node("Left", {-5, 0, 10});
  Waypoint* right = Node("Right", {5, 0, 10});
  middle->branches = {left, right};
  middle->branchRatio = 0;  // cars do not read it
  std::map<Waypoint*, int> taken;
  for (int i = 0; i < 4000; ++i) ++taken[CarNavigator::NextNode(*middle)];
  EXPECT_NEAR(taken[last], 2000, 150);
  EXPECT_NEAR(taken[left], 1000, 120);
  EXPECT_NEAR(taken[right], 1000, 120);
  EXPECT_EQ(taken[first], 0);
  // The node itself is returned, not null, so a car at the end of a route still has a target.
  EXPECT_EQ(CarNavigator::NextNode(*last), last) << "a node without a next one stays the target";
}

}  // namespace
}  // namespace traffictest
