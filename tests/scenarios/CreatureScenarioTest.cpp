// The hunting quests in the real town, headless, as a player plays them: the mice hunted
// down in their back yard, and the goat in its meadow pen catching a cat that stands still
// or losing one that jumps onto the hay bale.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "scenarios/GameRun.h"

namespace {

constexpr int kGoatQuest = 9;  // the last quest

// An input script written as a player's moves, each starting a tenth of a second after the
// one before: turns and walks (keys held for so long) and strikes (taps of F).
class Moves {
 public:
  Moves& At(double time, const std::string& event) {
    t_ = time;
    return Line(event);
  }
  Moves& Hold(const char* key, double seconds) {
    t_ += 0.1;
    Line(std::string("key down ") + key);
    t_ += seconds;
    return Line(std::string("key up ") + key);
  }
  // Strikes every 0.3 s, then a pause for the last one to land.
  Moves& Strikes(int count) {
    for (int i = 0; i < count; ++i) {
      t_ += 0.3;
      Line("key tap F");
    }
    t_ += 0.6;
    return *this;
  }
  Moves& Then(double pause, const std::string& event) { return At(t_ + pause, event); }
  double time() const { return t_; }
  const std::string& text() const { return text_; }

 private:
  Moves& Line(const std::string& event) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.3f ", t_);
    text_ += stamp + event + "\n";
    return *this;
  }
  double t_ = 0;
  std::string text_;
};

int Count(const nlohmann::json& report, const std::string& type) {
  int n = 0;
  for (const auto& creature : report["creatures"]) n += creature["type"] == type;
  return n;
}

const nlohmann::json* Find(const nlohmann::json& report, const std::string& type) {
  for (const auto& creature : report["creatures"])
    if (creature["type"] == type) return &creature;
  return nullptr;
}

// From the spawn: south along the park's west pavement, west through the gap between the
// houses into the back yard, then to each mouse's corner in turn, where one strike catches
// it. No strike may follow a catch: near the mouse's drop it would send the cat to eat it.
Moves HuntTheMice() {
  Moves m;
  m.At(0.5, "tap HUD/Quest/QuestButton");
  m.Hold("D", 1.0).Hold("W", 7.68).Hold("D", 1.0).Hold("W", 6.35).Strikes(1);  // by the gap
  m.Hold("A", 1.0).Hold("W", 0.43).Hold("D", 1.0).Hold("W", 3.2).Strikes(1);    // north-west
  m.Hold("A", 1.0).Hold("W", 2.9).Strikes(1);                                  // south-west
  m.Hold("A", 1.0).Hold("W", 3.0).Hold("A", 1.0).Hold("W", 0.5);               // past the crates
  m.Hold("D", 1.0).Hold("W", 0.6).Strikes(1);                                  // south-east
  return m;
}

TEST(CreatureScenario, TheMiceAreHuntedDownAndTheRewardIsPaid) {
  Moves hunt = HuntTheMice();
  const double caught = hunt.time();
  hunt.Then(1.5, "tap HUD/CompletePanel/Window/Ok");
  const auto report = scenario::PlayFrom(UserData(), {caught + 9, hunt.text()});
  ASSERT_TRUE(report.is_object());
  EXPECT_EQ(Count(report, "MouseAI"), 0);
  EXPECT_EQ(report["money"], 50 + 20) << "the hunt's reward";
  EXPECT_EQ(report["quest"]["index"], 1) << "the walk is offered next";
  EXPECT_TRUE(report["player"]["alive"]);
}

// From the spawn: south along the pavement into the meadow, east to the pen's gate and
// through it, facing south, the goat ahead.
Moves IntoThePen() {
  Moves m;
  m.At(0.5, "tap HUD/Quest/QuestButton");
  m.Hold("D", 1.0).Hold("W", 18.25).Hold("A", 1.0).Hold("W", 4.775).Hold("D", 1.0);
  return m;
}

TEST(CreatureScenario, TheGoatCatchesACatThatStandsStill) {
  UserData start;
  start.CurrentQuest = kGoatQuest;
  Moves m = IntoThePen();
  m.Hold("W", 0.875);  // into the goat's reach, and wait
  const auto report = scenario::PlayFrom(start, {m.time() + 4, m.text()});
  ASSERT_TRUE(report.is_object());
  EXPECT_FALSE(report["player"]["alive"]);
  EXPECT_EQ(report["hud"]["deathPanel"], true);
  EXPECT_EQ(report["hud"]["deathReason"], "Caught by the goat");
  const nlohmann::json* goat = Find(report, "GoatAI");
  ASSERT_NE(goat, nullptr);
  EXPECT_EQ((*goat)["escaped"], false);
  EXPECT_EQ((*goat)["chasing"], false);
  EXPECT_EQ(report["quest"]["index"], kGoatQuest) << "a caught cat has not escaped";
  EXPECT_EQ(report["quest"]["setUp"], true);
}

TEST(CreatureScenario, ACatOnTheHayBaleMakesTheGoatGiveUpAndTheQuestComplete) {
  UserData start;
  start.CurrentQuest = kGoatQuest;
  Moves m = IntoThePen();
  // A few steps in, then south-west past the goat and a running jump onto the bale.
  m.Hold("W", 0.375).Hold("D", 0.52);
  const double run = m.time() + 0.1;
  m.At(run, "key down W").At(run + 1.65, "key tap Space").At(run + 2.74, "key up W");
  const auto report = scenario::PlayFrom(start, {m.time() + 4, m.text()});
  ASSERT_TRUE(report.is_object());
  EXPECT_TRUE(report["player"]["alive"]);
  EXPECT_GT(report["player"]["position"][1].get<float>(), 0.8f) << "on the bale";
  EXPECT_EQ(report["hud"]["completePanel"], true);
  EXPECT_EQ(report["quest"]["setUp"], false);
  EXPECT_EQ(Count(report, "GoatAI"), 0) << "the completed quest takes its goat away";
}

}  // namespace
