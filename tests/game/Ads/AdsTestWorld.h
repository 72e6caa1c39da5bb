#pragma once
// A world whose advertising stand-in answers loads in the next frame and shows each
// advertisement for a tenth of a second, with the settings a test scripts on top.
#include <gtest/gtest.h>

#include "engine/ads/AdService.h"
#include "engine/core/World.h"

namespace adstest {

inline constexpr float kFrame = 1.0f / 60.0f;
// Long enough for a load to arrive, a show to run its course and its close to arrive.
inline constexpr int kShowFrames = 12;

class AdsTestWorld : public testing::Test {
 protected:
  AdsTestWorld() {
    config.loadDelay = 0;
    config.showLength = 0.1f;
    Apply();
  }

  void Apply() { ads().SetConfig(config); }
  engine::AdService& ads() { return world.Get<engine::AdService>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }

  engine::World world;
  engine::AdsConfig config;
};

}  // namespace adstest
