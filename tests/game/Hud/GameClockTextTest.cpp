// The HUD clock: the day's time as "HH:MM", following the day-night manager.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/hud/GameClockText.h"
#include "game/world/DayNightManager.h"
#include "game/world/LightingPreset.h"
#include "support/InjectWith.h"

namespace {

// Checks the clock label in two steps: the static formatter on chosen hours, then the component in
// a world as a day-night manager is missing, injected, moved to another hour and destroyed. The
// manager runs at speed 0, so the label can change only when the test moves the time.
struct ClockTextCase {
  const char* name;
  float hours;
  const char* text;
};
void PrintTo(const ClockTextCase& c, std::ostream* os) { *os << c.name; }

class ClockText : public testing::TestWithParam<ClockTextCase> {};

// Minutes are cut, not rounded: 7.09 hours is 7:05.4 and shows 07:05. Hours outside the day wrap
// both ways, so 24.25 becomes 0.25 and -0.5 becomes 23.5.
TEST_P(ClockText, IsHoursAndMinutesOfTheDay) { EXPECT_EQ(GameClockText::ClockText(GetParam().hours), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Times, ClockText,
    testing::Values(ClockTextCase{"Midnight", 0.0f, "00:00"}, ClockTextCase{"Morning", 9.5f, "09:30"},
                    ClockTextCase{"MinutesRoundDown", 7.09f, "07:05"}, ClockTextCase{"LastMinute", 23.999f, "23:59"},
                    ClockTextCase{"WrapsPastTheDay", 24.25f, "00:15"}, ClockTextCase{"WrapsBeforeIt", -0.5f, "23:30"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(GameClock, FollowsTheDayNightManagerAndIsBlankWithoutOne) {
  engine::World world;
  engine::GameObject* label = world.CreateObject("Time");
  auto* text = label->AddComponent<engine::Text>();
  auto* clockText = label->AddComponent<GameClockText>();
  world.Step(1.0f / 60);
  EXPECT_EQ(text->text, "");

  engine::GameObject* day = world.CreateObject("DayNight");
  day->SetActive(false);
  auto* manager = day->AddComponent<DayNightManager>();
  manager->preset = day->AddComponent<LightingPreset>();
  manager->timeOfDay = 18.5f;
  manager->speed = 0.0f;
  day->SetActive(true);
  // The label has already run a frame without a manager, so this also shows that it picks one up
  // late.
  testsupport::InjectWith(*clockText, manager);
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);
  EXPECT_EQ(text->text, "18:30");

  manager->timeOfDay = 6.0f;
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);
  EXPECT_EQ(text->text, "06:00");

  world.Destroy(day);
  world.Step(1.0f / 60);  // gone at the end of this frame
  world.Step(1.0f / 60);
  EXPECT_EQ(text->text, "") << "no clock to read";
}

}  // namespace
