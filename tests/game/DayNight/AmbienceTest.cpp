// The soundscape's layers: cross-faded by the clock over dusk, and by where the cat is.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/ambience/AmbienceLayer.h"
#include "game/player/Player.h"
#include "game/world/DayNightManager.h"
#include "game/world/LightingPreset.h"
#include "support/InjectWith.h"

namespace {

// Builds a stopped clock, a player and ambience layers, then reads the volume each layer gives its
// audio source after one step. One group of cases sets the hour and checks the fade between day
// and night volumes. The other test moves the player away from a place and checks the fade with
// distance. The layers get the clock and the player by injection before that step.
struct DuskCase {
  const char* name;
  float hours;
  float birds;     // a day layer's volume
  float crickets;  // a night layer's
};
void PrintTo(const DuskCase& c, std::ostream* os) { *os << c.name; }

class Soundscape : public testing::Test {
 protected:
  void SetUp() override {
    clock = world.CreateObject("DayNight");
    // Inactive while it is put together, so the manager first runs with its preset and its zero
    // speed already in place.
    clock->SetActive(false);
    manager = clock->AddComponent<DayNightManager>();
    manager->preset = clock->AddComponent<LightingPreset>();
    manager->speed = 0;  // the clock stands where the case puts it
    clock->SetActive(true);
    player = world.CreateObject("Cat");
    playersCat = player->AddComponent<Player>();
  }
  AmbienceLayer* Layer(float day, float night) {
    engine::GameObject* object = world.CreateObject("Layer");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    auto* layer = object->AddComponent<AmbienceLayer>();
    testsupport::InjectWith(*layer, manager, playersCat);
    layer->dayVolume = day;
    layer->nightVolume = night;
    return layer;
  }
  float VolumeOf(const AmbienceLayer* layer) const { return layer->GetComponent<engine::AudioSource>()->volume(); }

  engine::World world;
  engine::GameObject* clock = nullptr;
  DayNightManager* manager = nullptr;
  engine::GameObject* player = nullptr;
  Player* playersCat = nullptr;
};

class AtDusk : public Soundscape, public testing::WithParamInterface<DuskCase> {};

TEST_P(AtDusk, DayAndNightLayersCrossFade) {
  const DuskCase& c = GetParam();
  AmbienceLayer* birds = Layer(0.8f, 0);
  AmbienceLayer* crickets = Layer(0, 0.6f);
  manager->timeOfDay = c.hours;
  world.Step(1.0f / 60);
  EXPECT_NEAR(VolumeOf(birds), 0.8f * c.birds, 1e-4f);
  EXPECT_NEAR(VolumeOf(crickets), 0.6f * c.crickets, 1e-4f);
}

// The two shares in a row add up to 1. The fade runs from 18 to 20 and is eased, not linear: at
// 18.5 a quarter has passed, and 3 * 0.25^2 - 2 * 0.25^3 = 0.15625 goes to the night. The birds
// then play at 0.8 * 0.84375 = 0.675.
INSTANTIATE_TEST_SUITE_P(Table, AtDusk,
                         testing::Values(DuskCase{"Afternoon", 16, 1, 0}, DuskCase{"DuskBegins", 18, 1, 0},
                                         DuskCase{"EarlyDusk", 18.5f, 0.84375f, 0.15625f},
                                         DuskCase{"MidDusk", 19, 0.5f, 0.5f}, DuskCase{"Night", 20, 0, 1},
                                         DuskCase{"Midnight", 0, 0, 1}, DuskCase{"MidDawn", 6, 0.5f, 0.5f}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Soundscape, APlacedLayerFadesToItsShareElsewhereAsTheCatWalksAway) {
  // Equal day and night volumes take the hour out of the result, leaving distance alone to change
  // it.
  AmbienceLayer* birds = Layer(1, 1);
  engine::GameObject* park = world.CreateObject("Park");
  birds->places = {&park->transform()};
  birds->innerRadius = 10;
  birds->outerRadius = 30;
  birds->elsewhere = 0.2f;
  // Above any volume expected here, so the first comparison holds.
  float last = 2;
  // Includes both radii themselves, 10 and 30: full volume still holds at the inner one, and the
  // outer one is already down to the share.
  for (float x : {0.0f, 10.0f, 15.0f, 20.0f, 25.0f, 30.0f, 60.0f}) {
    player->transform().SetPosition({x, 0, 0});
    world.Step(1.0f / 60);
    EXPECT_LE(VolumeOf(birds), last) << "at " << x;
    last = VolumeOf(birds);
    if (x <= 10) {
      EXPECT_FLOAT_EQ(last, 1) << "in the park, at " << x;
    }
    if (x >= 30) {
      EXPECT_FLOAT_EQ(last, 0.2f) << "far from it, at " << x;
    }
  }
  // Midway between 10 and 30, half of the drop from 1 to 0.2 is done: 1 - 0.5 * 0.8 = 0.6.
  EXPECT_NEAR(birds->PlaceShare({20, 0, 0}), 0.6f, 1e-4f) << "halfway: half of the way down to the share";
}

}  // namespace
