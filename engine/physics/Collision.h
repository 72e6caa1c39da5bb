#pragma once
// What OnCollisionEnter receives: the other side of a new contact, seen from the receiver.
#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
  Collider* collider = nullptr;      // the other side's collider that touched
  GameObject* gameObject = nullptr;  // the other body's object: its Rigidbody's, or the static collider's own
  Rigidbody* rigidbody = nullptr;    // the other body, null when it is static
  glm::vec3 point{0.0f};             // where they touch, in world space
  glm::vec3 normal{0.0f};            // unit, pointing from the other side towards the receiver
  glm::vec3 relativeVelocity{0.0f};  // the other body's velocity minus the receiver's, just before impact
};

}  // namespace engine
