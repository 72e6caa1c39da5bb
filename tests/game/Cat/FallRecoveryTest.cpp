// A cat that falls far below the world is put back where it stood a moment before.
#include <algorithm>
#include <string>
#include <vector>

#include "CatFixture.h"
#include "engine/platform/Log.h"
#include "game/cat/FallRecovery.h"

namespace cattest {
namespace {

class Falling : public CatWorld {
 protected:
  void SetUp() override {
    CatWorld::SetUp();
    sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    recovery = cat->gameObject().AddComponent<FallRecovery>();
  }
  void TearDown() override { engine::Log::RemoveSink(sink_); }

  // Walks forward (+z) until something is logged or the time is up; returns the lowest
  // height the body reached.
  float WalkUntilLogged(float seconds) {
    float lowest = body->position().y;
    for (float t = 0; t < seconds && log.empty(); t += kDt) {
      cat->ApplyInput(0, 1, false, false, false);
      Step();
      lowest = std::min(lowest, body->position().y);
    }
    return lowest;
  }

  FallRecovery* recovery = nullptr;
  std::vector<std::string> log;
  int sink_ = 0;
};

TEST_F(Falling, OffTheEdgeTheCatIsPutBackOnTheGroundItLeft) {
  body->SetPosition({0, 0, 24});  // 6 m from the ground's far edge
  Settle();
  const float lowest = WalkUntilLogged(6);  // 1.5 s to the edge, then a long fall
  EXPECT_LT(lowest, recovery->fallLimit) << "fell below the limit first";
  const glm::vec3 at = body->position();
  EXPECT_GT(body->velocity().y, -1.0f) << "the speed of the fall is gone";
  EXPECT_GT(at.y, -0.2f) << "back on the ground";
  EXPECT_GT(at.z, 20.0f);
  EXPECT_LT(at.z, 29.0f) << "back from the edge it walked off";
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("fell below the world"), std::string::npos) << log[0];
}

TEST_F(Falling, ACatOnTheGroundIsLeftAlone) {
  const glm::vec3 start = body->position();
  Step(300);
  EXPECT_LT(glm::distance(body->position(), start), 0.01f);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace cattest
