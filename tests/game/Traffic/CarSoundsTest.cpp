// A car's engine rises with its speed, and it sounds its horn once when it stops for the cat.
#include "TrafficWorld.h"
#include "engine/audio/AudioClip.h"
#include "game/traffic/cars/CarSounds.h"
#include "tests/game/Cat/CatFixture.h"

namespace traffictest {
namespace {

class CarSoundsTest : public cattest::CatWorld {
 protected:
  // A car 12 units behind the dead cat, driving at a target beyond it.
  CarSounds* CarBehindTheDeadCat() {
    // The cat is dead before the car sets off, so the car has something to stop for that stays
    // where it lies.
    cat->Die(cattest::kTestDeath);
    TrafficAI* car = MakeCar(world, "Car", {0, 0, -12});
    // Loaded on the first call only and shared by later ones in the same process.
    static const auto engineClip = engine::AudioClip::LoadAsset(std::string(TOWNCAT_ASSETS_DIR) + "/sounds/engine.wav");
    static const auto hornClip = engine::AudioClip::LoadAsset(std::string(TOWNCAT_ASSETS_DIR) + "/sounds/car_horn.wav");
    auto* sounds = car->gameObject().AddComponent<CarSounds>();
    sounds->engineSource = Sound(&car->gameObject(), "Engine", engineClip);
    sounds->engineSource->SetLoop(true);
    sounds->engineSource->Play();
    sounds->hornSource = Sound(&car->gameObject(), "Horn", hornClip);
    sounds->hornSource->Stop();  // it played on waking, before playOnAwake was cleared
    engine::GameObject* node = world.CreateObject("Target");
    node->transform().SetPosition({0, 0, 40});
    // The car gets one step without a target, so that its components have started before it is
    // told to drive.
    Step();
    car->SetTarget(&node->transform());
    return sounds;
  }
};

TEST_F(CarSoundsTest, TheEngineRisesWithSpeedAndTheHornSoundsOnceForTheCat) {
  CarSounds* sounds = CarBehindTheDeadCat();
  auto* driver = sounds->GetComponent<TrafficAI>();
  EXPECT_NEAR(sounds->engineSource->pitch(), sounds->idlePitch, 0.05f) << "standing";
  // The highest pitch of the whole drive is kept, because the pitch may already be falling by the
  // time the car brakes.
  float fastest = 0;
  int frames = 0;
  // The limit of 1000 steps ends the test if the car never brakes; the assertion after the loop
  // then reports it.
  for (; frames < 1000 && !driver->BrakingForCat(); ++frames) {
    Step();
    fastest = std::max(fastest, sounds->engineSource->pitch());
    // Asked again after the step, since the very step in which braking begins may already sound
    // the horn. Only steps that end with the road clear must be silent.
    if (!driver->BrakingForCat()) {
      EXPECT_FALSE(sounds->hornSource->isPlaying()) << "no horn while the road is clear";
    }
  }
  ASSERT_TRUE(driver->BrakingForCat()) << "the car reached the cat";
  EXPECT_GT(fastest, sounds->idlePitch + 0.2f) << "the engine rose as the car drove";
  // Read just as the braking begins, while the car is still rolling and louder than at idle.
  EXPECT_GT(sounds->engineSource->volume(), sounds->idleVolume);
  EXPECT_TRUE(sounds->hornSource->isPlaying()) << "a horn as it brakes for the cat";
  // Long enough for one horn to end. The car is still braking for the cat, so a horn started
  // afresh on each frame would still be heard here.
  Step(static_cast<int>(2.0f / cattest::kDt));
  EXPECT_TRUE(driver->BrakingForCat());
  EXPECT_FALSE(sounds->hornSource->isPlaying()) << "one short horn, not one a frame";
  EXPECT_NEAR(sounds->engineSource->pitch(), sounds->idlePitch, 0.1f) << "idling again, stopped";
}

}  // namespace
}  // namespace traffictest
