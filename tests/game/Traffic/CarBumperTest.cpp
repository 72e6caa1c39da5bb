// A car's bumper and the cat: a car stops for a cat in its way, but a living cat that runs
// out just in front of it dies in a car accident; a cat already dead keeps the reason it died
// of, and the car stops for it instead of pushing it along; a revived one gets a few seconds
// to get up and away.
#include <string>
#include <vector>

#include "TrafficWorld.h"
#include "engine/physics/Collision.h"
#include "game/traffic/CarBumper.h"
#include "tests/game/Cat/CatFixture.h"

namespace traffictest {
namespace {

class CarBumperTest : public cattest::CatWorld {
 protected:
  void SetUp() override {
    CatWorld::SetUp();
    listening = cat->onCatDieReason.Connect(this, 1, [this](const std::string& reason) { reasons.push_back(reason); });
  }

  // A car `behind` units behind the cat, driving at a target beyond it, its bumper across the front.
  TrafficAI* CarBehindTheCat(float behind = 6) {
    TrafficAI* car = MakeCar(world, "Car", {0, 0, -behind});
    engine::GameObject* bumper = world.CreateObject("Bumper", &car->transform());
    bumper->transform().SetLocalPosition({0, 0.34f, 1.96f});
    bumper->AddComponent<engine::BoxCollider>()->SetSize({1.7f, 0.44f, 0.16f});
    bumper->AddComponent<CarBumper>();
    engine::GameObject* node = world.CreateObject("Target");
    node->transform().SetPosition({0, 0, 30});
    Step();
    car->SetTarget(&node->transform());
    return car;
  }
  float BumperToCat(const TrafficAI& car) const {
    return cat->transform().position().z - car.transform().position().z - 2.04f;
  }

  std::vector<std::string> reasons;
  engine::Connection listening;
};

TEST_F(CarBumperTest, ACatThatRunsOutJustInFrontOfACarDiesInACarAccident) {
  cat->transform().SetPosition({4, 0, 0});  // on the pavement, out of the car's way
  TrafficAI* car = CarBehindTheCat(25);
  while (BumperToCat(*car) > 0.2f) Step();
  EXPECT_GT(glm::length(car->rb->velocity()), 2.0f) << "the car drives at speed";
  cat->transform().SetPosition({0, 0, cat->transform().position().z});
  for (int i = 0; i < 100 && cat->IsAlive(); ++i) Step();
  EXPECT_FALSE(cat->IsAlive()) << "too close to stop for";
  EXPECT_EQ(reasons, std::vector<std::string>{"Died in car accident"});
  EXPECT_EQ(cat->currentHealth, 0);
}

TEST_F(CarBumperTest, ACarStopsForALivingCatInItsWayAndDrivesOnWhenItHasGone) {
  TrafficAI* car = CarBehindTheCat(25);
  Step(static_cast<int>(12 / cattest::kDt));
  EXPECT_TRUE(cat->IsAlive());
  EXPECT_TRUE(reasons.empty());
  EXPECT_TRUE(car->IsBraking());
  EXPECT_GT(BumperToCat(*car), 0.0f) << "stopped short of the cat";
  EXPECT_LT(BumperToCat(*car), 2.5f) << "having driven up to it";
  cat->transform().SetPosition({4, 0, cat->transform().position().z});
  Step(static_cast<int>((car->brakeHoldTime + 0.2f) / cattest::kDt));
  EXPECT_FALSE(car->IsBraking()) << "no longer than a moment after a living cat has gone";
  Step(static_cast<int>(6 / cattest::kDt));
  EXPECT_GT(car->transform().position().z, cat->transform().position().z) << "driven on past it";
}

TEST_F(CarBumperTest, ADeadCatTouchedByABumperKeepsItsReason) {
  cat->Die("Died from hunger");
  engine::Collision contact;
  contact.gameObject = &cat->gameObject();
  CarBumper bumper;
  bumper.OnCollisionEnter(contact);
  EXPECT_EQ(reasons, std::vector<std::string>{"Died from hunger"}) << "no second reason";
}

TEST_F(CarBumperTest, ACarStopsForADeadCatAndGivesItTimeWhenRevived) {
  cat->Die(cattest::kTestDeath);
  TrafficAI* car = CarBehindTheCat();
  const glm::vec3 lying = cat->transform().position();
  Step(600);
  EXPECT_TRUE(car->IsBraking());
  EXPECT_LT(glm::length(cat->transform().position() - lying), 0.3f) << "not pushed along the road";
  cat->Revive();
  // The revived cat gets up and off the road: the driver waits a while more before driving on.
  Step(static_cast<int>(1.0f / cattest::kDt));
  cat->transform().SetPosition(lying + glm::vec3(4, 0, 0));
  Step(static_cast<int>((TrafficAI::kAccidentWait - 0.5f) / cattest::kDt));
  EXPECT_TRUE(car->IsBraking()) << "the driver waits a while";
  EXPECT_TRUE(cat->IsAlive());
  Step(static_cast<int>(1.0f / cattest::kDt));
  EXPECT_FALSE(car->IsBraking()) << "and then drives on";
}

// Revived against a standing car's bumper, the cat's first turn touches it anew.
TEST_F(CarBumperTest, ABumperSparesACatWhileItGetsUpFromARevive) {
  cat->Die(cattest::kTestDeath);
  cat->Revive();
  reasons.clear();  // the test's own death
  engine::Collision contact;
  contact.gameObject = &cat->gameObject();
  CarBumper bumper;
  bumper.OnCollisionEnter(contact);
  EXPECT_TRUE(cat->IsAlive()) << "just revived";
  EXPECT_TRUE(reasons.empty());

  Step(static_cast<int>((CatController::kReviveGrace + 0.1f) / cattest::kDt));
  bumper.OnCollisionEnter(contact);
  EXPECT_FALSE(cat->IsAlive()) << "up and about: the streets' danger again";
  EXPECT_EQ(reasons, std::vector<std::string>{"Died in car accident"});
}

TEST_F(CarBumperTest, OnlyTheCatIsKilled) {
  engine::GameObject* other = world.CreateObject("Dog");
  other->AddComponent<CatController>();
  engine::Collision contact;
  contact.gameObject = other;
  CarBumper bumper;
  bumper.OnCollisionEnter(contact);
  EXPECT_TRUE(reasons.empty()) << "an object not tagged \"Player\"";
}

}  // namespace
}  // namespace traffictest
