// A car's lamps by the clock: headlights, rear lights and the beam on the road from dusk to
// dawn, as the street lamps are lit, and dark by day.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/traffic/cars/CarLights.h"
#include "game/world/DayNightManager.h"
#include "game/world/LightingPreset.h"
#include "game/world/TownLights.h"
#include "support/InjectWith.h"

namespace {

// A time of day in hours and the glow expected then, from 0 for dark to 1 for fully lit.
struct LampCase {
  const char* name;
  float hours;
  float glow;
};
// GoogleTest finds this by the argument's type, so it must stay in the namespace of LampCase;
// failures then show the case's name instead of its bytes.
void PrintTo(const LampCase& c, std::ostream* os) { *os << c.name; }

class CarLamps : public testing::TestWithParam<LampCase> {
 protected:
  void SetUp() override {
    engine::GameObject* day = world.CreateObject("DayNight");
    // The object stays inactive until preset and speed are set, so the clock never runs half set
    // up.
    day->SetActive(false);
    clock = day->AddComponent<DayNightManager>();
    clock->preset = day->AddComponent<LightingPreset>();
    // The clock stands still, so the hour set in At() is the hour the lamps are checked at.
    clock->speed = 0;
    day->SetActive(true);
    testsupport::InjectWith(*world.CreateObject("TownLights")->AddComponent<TownLights>(), clock);
    car = world.CreateObject("Car");
    headlight = Part("headlight");
    rearLight = Part("rearLight");
    beam = Part("headlightBeam");
    // Not a lamp: it shows that CarLights leaves the remaining parts of the car alone.
    body = Part("paint");
    lights = car->AddComponent<CarLights>();
    testsupport::InjectWith(*lights, clock);
  }

  engine::MeshRenderer* Part(const char* slot) {
    auto* r = world.CreateObject(slot, &car->transform())->AddComponent<engine::MeshRenderer>();
    r->slot = slot;
    // Alpha starts at 0, so the opacity expected of the beam at night can only come from
    // CarLights.
    r->SetColor({1.0f, 0.85f, 0.55f, 0.0f});
    return r;
  }
  // The second step lets a component that was updated before the clock in the first one see the
  // new hour too.
  void At(float hours) {
    clock->timeOfDay = hours;
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
  }

  engine::World world;
  DayNightManager* clock = nullptr;
  engine::GameObject* car = nullptr;
  engine::MeshRenderer *headlight = nullptr, *rearLight = nullptr, *beam = nullptr, *body = nullptr;
  CarLights* lights = nullptr;
};

TEST_P(CarLamps, ShineFromDuskToDawn) {
  const LampCase& c = GetParam();
  At(c.hours);
  EXPECT_NEAR(lights->glow(), c.glow, 1e-3f);
  EXPECT_NEAR(headlight->emission, c.glow, 1e-3f);
  EXPECT_NEAR(rearLight->emission, c.glow, 1e-3f);
  // By day the beam is switched off altogether, not just drawn with no opacity.
  EXPECT_EQ(beam->enabled(), c.glow > 0) << "the beam on the road shows at night only";
  EXPECT_NEAR(beam->color().a, lights->beamOpacity * c.glow, 1e-3f);
  EXPECT_EQ(body->emission, 0) << "other parts are left alone";
}

// Dusk is caught half way through the fade, and 6.0 is the edge of dawn, where the lamps are
// already out.
INSTANTIATE_TEST_SUITE_P(Hours, CarLamps,
                         testing::Values(LampCase{"Morning", 9.0f, 0}, LampCase{"Noon", 12.0f, 0},
                                         LampCase{"Dusk", 19.125f, 0.5f}, LampCase{"Night", 22.0f, 1},
                                         LampCase{"Midnight", 0.0f, 1}, LampCase{"JustAfterDawn", 6.0f, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// Uses the fixture without a parameter, so it must not call GetParam(). Night and day follow each
// other in one world here, which shows that lit lamps go out again; each case above starts from a
// fresh world.
TEST_F(CarLamps, GoOutWhenTheDayComes) {
  At(23.0f);
  ASSERT_EQ(headlight->emission, 1);
  At(10.0f);
  EXPECT_EQ(headlight->emission, 0);
  EXPECT_EQ(rearLight->emission, 0);
  EXPECT_FALSE(beam->enabled());
}

}  // namespace
