// The town's lights by the clock: lamps and their pools from dusk to dawn, windows one by one.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/DayNightManager.h"
#include "game/world/LightingPreset.h"
#include "game/world/TownLights.h"
#include "support/InjectWith.h"

namespace {

// Checks the lamp fade and the choice of lit windows as plain functions of the hour, then a whole
// TownLights component in a stepped world. There the clock is frozen at 22:00 and later at noon,
// and the parts are read back after two frames each time. The window test and the world test both
// rely on WindowLit, which needs only a window's number and the hour, so the component can be
// checked against it window by window.
struct DarkCase {
  const char* name;
  float hours;
  float darkness;
};
void PrintTo(const DarkCase& c, std::ostream* os) { *os << c.name; }

class Darkness : public testing::TestWithParam<DarkCase> {};

TEST_P(Darkness, RisesAtDuskAndFallsAtDawn) {
  TownLights lights;  // lamps on at 18:45, out at 6:00, fading over 45 minutes
  // Dusk at 19.125 is 0.375 hours after 18.75, half of the 0.75 hour fade, hence 0.5. Dawn at
  // 5.625 is as far before 6:00 and gives the same.
  EXPECT_NEAR(lights.Darkness(GetParam().hours), GetParam().darkness, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Hours, Darkness,
                         testing::Values(DarkCase{"Noon", 12.0f, 0.0f}, DarkCase{"JustBeforeDusk", 18.7f, 0.0f},
                                         DarkCase{"Dusk", 19.125f, 0.5f}, DarkCase{"Evening", 20.0f, 1.0f},
                                         DarkCase{"Midnight", 0.0f, 1.0f}, DarkCase{"Dawn", 5.625f, 0.5f},
                                         DarkCase{"Morning", 6.5f, 0.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// Counts over 400 window numbers, enough to compare shares between hours without a world or any
// renderers.
int LitAt(float hours) {
  int lit = 0;
  for (std::size_t w = 0; w < 400; ++w) lit += TownLights::WindowLit(w, hours) ? 1 : 0;
  return lit;
}

TEST(TownWindows, LightUpOneByOneInTheEveningAndNotAll) {
  EXPECT_EQ(LitAt(12.0f), 0) << "by day";
  EXPECT_EQ(LitAt(16.0f), 0);
  const int early = LitAt(18.5f), evening = LitAt(21.6f), late = LitAt(2.0f);
  EXPECT_GT(early, 0);
  EXPECT_LT(early, evening) << "not all at once";
  EXPECT_LT(evening, 400) << "some stay dark";
  EXPECT_GT(evening, 200);
  EXPECT_LT(late, evening) << "they go dark late at night";
  EXPECT_EQ(LitAt(4.0f), 0) << "by four everyone is asleep";
}

TEST(TownLights, SwitchesPartsFoundByTheirSlot) {
  engine::World world;
  const auto part = [&](const char* slot) {
    auto* r = world.CreateObject(slot)->AddComponent<engine::MeshRenderer>();
    r->slot = slot;
    // The alpha starts at 0, so the pool's 0.45 at night must come from the lights, and the
    // windows have an exact colour to return to by day.
    r->SetColor({0.5f, 0.5f, 0.5f, 0.0f});
    return r;
  };
  engine::MeshRenderer* lamp = part("lampHead");
  engine::MeshRenderer* pool = part("lampPool");
  engine::MeshRenderer* sign = part("nightGlow");
  std::vector<engine::MeshRenderer*> windows;
  // The order of creation matters: the check below expects the window at index i to follow
  // WindowLit(i). The lamp, pool and sign made before them must not shift that numbering.
  for (int i = 0; i < 20; ++i) windows.push_back(part("window"));
  engine::MeshRenderer* other = part("fur");

  engine::GameObject* day = world.CreateObject("DayNight");
  // Kept off until the preset is set, so the manager does not wake without one.
  day->SetActive(false);
  auto* clock = day->AddComponent<DayNightManager>();
  clock->preset = day->AddComponent<LightingPreset>();
  clock->speed = 0;
  clock->timeOfDay = 22.0f;
  day->SetActive(true);
  testsupport::InjectWith(*world.CreateObject("TownLights")->AddComponent<TownLights>(), clock);
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);

  EXPECT_FLOAT_EQ(lamp->emission, 1.0f);
  EXPECT_TRUE(pool->enabled());
  EXPECT_NEAR(pool->color().a, 0.45f, 1e-4f);
  EXPECT_GT(sign->emission, 0.0f);
  int lit = 0;
  for (std::size_t i = 0; i < windows.size(); ++i) {
    EXPECT_EQ(windows[i]->emission > 0, TownLights::WindowLit(i, 22.0f)) << i;
    lit += windows[i]->emission > 0 ? 1 : 0;
  }
  // Guards the loop above, which would also pass if no window were due to be lit at 22:00.
  EXPECT_GT(lit, 0);
  EXPECT_FLOAT_EQ(other->emission, 0.0f) << "other parts are left alone";

  // Moving the held clock by hand to noon tests switching off on the same objects that were lit a
  // moment ago.
  clock->timeOfDay = 12.0f;
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(lamp->emission, 0.0f);
  EXPECT_FALSE(pool->enabled()) << "no pool by day";
  for (engine::MeshRenderer* w : windows) {
    EXPECT_FLOAT_EQ(w->emission, 0.0f);
    EXPECT_EQ(w->color(), (engine::Color{0.5f, 0.5f, 0.5f, 0.0f})) << "back to its colour by day";
  }
}

}  // namespace
