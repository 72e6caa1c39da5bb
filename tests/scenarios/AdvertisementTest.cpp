// Advertisements in a real game: a tap on "watch an ad" in the first moments, before one
// has loaded, is served when it has; while it covers the screen the game stands still.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scenarios/GameRun.h"

namespace {

TEST(Advertisement, AnEarlyTapIsServedAndTheGameWaitsUnderTheAdvertisement) {
  const auto watched = scenario::PlayFrom(UserData(), {6, "0.2 tap HUD/MoneyForAd\n"});
  const auto plain = scenario::PlayFrom(UserData(), {6, ""});
  ASSERT_TRUE(watched.is_object());
  ASSERT_TRUE(plain.is_object());
  EXPECT_EQ(watched["money"], 50 + 25) << "the tap before the advertisement had loaded was not lost";
  // The advertisement shows for 5 s of real time, 300 frames, in which no game time passes.
  EXPECT_GE(watched["frames"].get<int>(), plain["frames"].get<int>() + 290);
  EXPECT_EQ(watched["player"]["food"], plain["player"]["food"]) << "no need fell under the advertisement";
  EXPECT_EQ(watched["player"]["sleep"], plain["player"]["sleep"]);
}

}  // namespace
