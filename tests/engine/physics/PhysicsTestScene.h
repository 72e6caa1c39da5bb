#pragma once
// A world with helpers to build small physics scenes, and a component that logs the
// physics notices it receives.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physicstest {

inline constexpr float kStep = 0.02f;  // one fixed step per frame

using Log = std::vector<std::string>;

class NoticeLog final : public engine::Component {
 public:
  NoticeLog(Log& log, std::string label) : log_(&log), label_(std::move(label)) {}

  std::vector<engine::Collision> collisions;

  void OnTriggerEnter(engine::Collider& other) override { Note("Enter", other); }
  void OnTriggerStay(engine::Collider& other) override { Note("Stay", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("Exit", other); }
  void OnCollisionEnter(const engine::Collision& collision) override {
    collisions.push_back(collision);
    Note("Collision", *collision.collider);
  }

 private:
  void Note(const char* what, const engine::Collider& other) {
    log_->push_back(label_ + "." + what + "(" + other.gameObject().name + ")");
  }
  Log* log_;
  std::string label_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  engine::GameObject* Object(const std::string& name, const glm::vec3& position, engine::GameObject* parent = nullptr) {
    engine::GameObject* o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
    o->transform().SetPosition(position);
    return o;
  }
  // A static box; with its top face at y = 0 for the ground.
  engine::BoxCollider* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                           bool trigger = false) {
    auto* box = Object(name, position)->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }
  engine::BoxCollider* Ground(float half = 20) { return Box("Ground", {0, -0.5f, 0}, {2 * half, 1, 2 * half}); }
  // An upright capsule with its bottom at the object's origin, on a body that does not tip.
  engine::Rigidbody* CatBody(const glm::vec3& position, float mass = 0.5f) {
    engine::GameObject* cat = Object("Cat", position);
    auto* capsule = cat->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.2f);
    capsule->SetHeight(0.8f);
    capsule->SetCenter({0, 0.4f, 0});
    auto* body = cat->AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    return body;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Step(kStep);
  }

  engine::World world;
};

}  // namespace physicstest
