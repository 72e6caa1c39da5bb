#pragma once
// A small world for the cat's tests: flat ground on the "Ground" layer and a cat built in
// code like the game's template (capsule body, animator, controller, three sounds, the
// attack ray's point), with a compact animation controller that has the game's hooks.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/cat/CatController.h"
#include "game/cat/CatTypes.h"
#include "game/targets/DamageableTarget.h"
#include "tests/game/Cat/CatBody.h"

namespace cattest {

inline constexpr int kGroundLayer = 8;

// Names the cases of a table after their `name`.
inline constexpr auto kCaseName = [](const auto& info) { return std::string(info.param.name); };
inline constexpr float kDt = 1.0f / 50;  // one physics step per frame
// The reason a test kills or strikes a cat with, where the reason is not what it checks.
inline constexpr const char* kTestDeath = "Died in a test";

// Idle, a busy state that ignores everything for a second, and the hooked states.
inline constexpr const char* kController = R"({
  "parameters": [
    {"name": "Crouching", "type": "bool"}, {"name": "IsInAir", "type": "bool"},
    {"name": "WalkX", "type": "float"}, {"name": "WalkY", "type": "float"},
    {"name": "Jump", "type": "trigger"}, {"name": "Attack", "type": "trigger"},
    {"name": "Die", "type": "trigger"}, {"name": "Revive", "type": "trigger"},
    {"name": "Busy", "type": "trigger"}
  ],
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Busy", "length": 1},
    {"name": "Jump", "length": 0.3, "hooks": ["CatJump"]},
    {"name": "Attack", "length": 0.5, "hooks": ["EnterAttackState", "ExitAttackState"]},
    {"name": "Death", "length": 1, "hooks": ["Die"]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Death", "conditions": [{"parameter": "Die"}]},
    {"from": "Death", "to": "Idle", "conditions": [{"parameter": "Revive"}]},
    {"from": "Idle", "to": "Busy", "conditions": [{"parameter": "Busy"}]},
    {"from": "Busy", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
    {"from": "Jump", "to": "Idle", "exitTime": 1},
    {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
    {"from": "Jump", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
    {"from": "Attack", "to": "Idle", "exitTime": 1}
  ]
})";

// A target that counts the damage it takes.
class Dummy final : public DamageableTarget {
 public:
  int damageTaken = 0;
  int hits = 0;
  void ReceiveDamage(int damage) override {
    damageTaken += damage;
    ++hits;
  }
};

class CatWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCatTypes();
    engine::Layers::SetName(kGroundLayer, "Ground");
    ground = Ground("Ground", {0, -0.5f, 0}, {60, 1, 60});
    cat = MakeCat({0, 0, 0});
    Settle();
  }

  engine::GameObject* Ground(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
    engine::GameObject* o = world.CreateObject(name);
    o->layer = kGroundLayer;
    o->transform().SetPosition(position);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
    return o;
  }

  CatController* MakeCat(const glm::vec3& position) {
    static const auto controller = engine::AnimatorController::Parse(kController, "cat-test.json");
    static const auto clip = engine::AudioClip::LoadAsset(std::string(TOWNCAT_ASSETS_DIR) + "/sounds/strike.wav");
    engine::GameObject* o = world.CreateObject("Cat");
    o->tag = "Player";
    o->transform().SetPosition(position);
    body = AddCatBody(*o);
    animator = o->AddComponent<engine::Animator>();
    animator->controller = controller;
    auto* c = o->AddComponent<CatController>();
    c->groundMask = engine::LayerMask::Of(kGroundLayer);
    c->normalAttackDistance = 1;
    c->specialAttackDistance = 4;
    engine::GameObject* point = world.CreateObject("raycastPoint", &o->transform());
    point->transform().SetLocalPosition({0, 0.25f, 0.42f});
    c->raycastPoint = &point->transform();
    c->attackSource = Sound(o, "Strike", clip);
    c->damagedSource = Sound(o, "Hurt", clip);
    return c;
  }

  engine::AudioSource* Sound(engine::GameObject* parent, const std::string& name,
                             std::shared_ptr<const engine::AudioClip> clip) {
    auto* source = world.CreateObject(name, &parent->transform())->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(std::move(clip));
    return source;
  }

  // A target dummy standing at the position, with its interaction volume and a solid post.
  Dummy* MakeDummy(const glm::vec3& position) {
    engine::GameObject* o = world.CreateObject("Dummy");
    o->transform().SetPosition(position);
    auto* volume = o->AddComponent<engine::SphereCollider>();
    volume->SetIsTrigger(true);
    volume->SetCenter({0, 0.5f, 0});
    o->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 1.2f, 0.4f});
    return o->AddComponent<Dummy>();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kDt);
  }
  // Lets the body come to rest on the ground.
  void Settle() { Step(10); }

  engine::World world;
  engine::GameObject* ground = nullptr;
  CatController* cat = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Animator* animator = nullptr;
};

}  // namespace cattest
