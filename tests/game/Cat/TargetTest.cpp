// Interaction volumes: sized when the target first runs, and the two broadcast events
// raised for the player's body only.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/targets/DamageableTarget.h"
#include "game/targets/Target.h"
#include "support/InjectWith.h"

namespace {

// Moves small tagged bodies in and out of a target's trigger spheres and records what the shared
// notices broadcast. The fixture connects both events to one string, so a single comparison checks
// how many came and in what order. A target gets its notices by injection before the first step,
// and it resizes its volume when it first runs, so the tests step the world once before they rely
// on that volume.
constexpr float kStep = 0.02f;

class Targets : public testing::Test {
 protected:
  Targets() {
    logged.Connect(notices.onPlayerEnter, this, 1, [this] { log.push_back('E'); });
    logged.Connect(notices.onPlayerExit, this, 2, [this] { log.push_back('X'); });
  }

  engine::SphereCollider* Sphere(engine::GameObject* o, float radius, bool trigger) {
    auto* sphere = o->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(trigger);
    return sphere;
  }
  // A small kinematic body, moved by hand.
  engine::GameObject* Walker(const std::string& tag, float x) {
    engine::GameObject* o = world.CreateObject(tag + "Walker");
    o->tag = tag;
    o->transform().SetPosition({x, 0, 0});
    Sphere(o, 0.1f, false);
    o->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    return o;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(kStep);
  }

  TargetNotices notices;  // outlives the world, whose targets tell it
  engine::Subscriptions logged;
  engine::World world;
  std::string log;
};

struct PassCase {
  const char* name;
  const char* tag;
  const char* events;  // one letter per event: E enter (also every stay), X exit
};
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class TargetPass : public Targets, public testing::WithParamInterface<PassCase> {};

// The walker starts 3 units off, so the first two steps log nothing. Three steps at the centre
// give one E each, the first step outside gives the X and the second adds nothing: "EEEX". Other
// tags take the same path and must leave the log empty.
TEST_P(TargetPass, OnlyThePlayerRaisesTheEventsAndEveryStepInside) {
  engine::GameObject* target = world.CreateObject("Food");
  Sphere(target, 0.5f, true);
  testsupport::InjectWith(*target->AddComponent<Target>(), &notices);
  engine::GameObject* walker = Walker(GetParam().tag, -3);
  Steps(2);
  walker->transform().SetPosition({0, 0, 0});
  Steps(3);
  walker->transform().SetPosition({3, 0, 0});
  Steps(2);
  EXPECT_EQ(log, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Table, TargetPass,
                         testing::Values(PassCase{"Player", "Player", "EEEX"}, PassCase{"Pedestrian", "Untagged", ""},
                                         PassCase{"Mouse", "Mouse", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

// The target holds a solid sphere and two trigger spheres, and only the trigger added last may
// take the interaction radius. The other two must keep the radius they were given.
TEST_F(Targets, TheLastTriggerSphereBecomesTheVolumeTheOtherStillReports) {
  engine::GameObject* target = world.CreateObject("Bowl");
  engine::SphereCollider* solid = Sphere(target, 0.3f, false);
  engine::SphereCollider* first = Sphere(target, 0.4f, true);
  engine::SphereCollider* last = Sphere(target, 0.2f, true);
  testsupport::InjectWith(*target->AddComponent<DamageableTarget>(), &notices);  // radiusToInteract 1 by default
  // The radii change when the target first runs, so they can't be checked before this step.
  Steps(1);
  EXPECT_FLOAT_EQ(last->radius(), 1);
  EXPECT_FLOAT_EQ(first->radius(), 0.4f);
  EXPECT_FLOAT_EQ(solid->radius(), 0.3f);

  engine::GameObject* walker = Walker("Player", 3);
  Steps(1);
  // At 0.25 the walker also overlaps the solid sphere of radius 0.3, yet only the two triggers may
  // report, so one step gives two letters and not three.
  walker->transform().SetPosition({0.25f, 0, 0});  // inside both
  Steps(1);
  EXPECT_EQ(log, "EE") << "one entry per volume";
}

}  // namespace
