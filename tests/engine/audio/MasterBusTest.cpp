// The output's last stage keeps the run's figures the report carries: the largest sample
// and how many samples reached full scale after the headroom.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/MasterBus.h"

namespace engine {
namespace {

TEST(MasterBusFigures, CountsTheSamplesThatReachFullScaleAfterTheHeadroom) {
  MasterBus bus;
  // Left, right: a frame the headroom keeps below full scale, one it cannot, one quiet.
  const float over = 1.2f / MasterBus::kHeadroom;
  std::vector<float> block = {1.0f, -0.5f, over, -over, 0.1f, 0.0f};
  bus.Process(block.data(), 3, false, false);
  EXPECT_EQ(bus.clipped(), 2);
  EXPECT_FLOAT_EQ(bus.peak(), 1.2f);
  EXPECT_FLOAT_EQ(block[0], MasterBus::kHeadroom) << "scaled in place";

  std::vector<float> again = {over, 0.0f};
  bus.Process(again.data(), 1, false, false);
  EXPECT_EQ(bus.clipped(), 3) << "over the whole run";
  EXPECT_EQ(bus.frames(), 4);
}

}  // namespace
}  // namespace engine
