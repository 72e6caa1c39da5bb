#pragma once
// Queries of the current world's physics, and its global settings. Queries see the
// colliders as of the last fixed step, plus anything created, switched or moved by code
// since; without a current world they find nothing. Layer masks select colliders by their
// object's layer.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Layers.h"
#include "engine/math/Mathf.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction {
  UseGlobal,  // as Physics::queriesHitTriggers() says (true unless changed)
  Ignore,
  Collide
};

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};  // of the surface hit, unit
  float distance = 0;      // from the origin along the direction
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, null when static
  Transform* transform = nullptr;  // the body's transform, or the static collider's
};

class Physics {
 public:
  // Rays reach at most this far, however long they are asked to be.
  static constexpr float kMaxQueryDistance = 100000.0f;
  // Every world's gravity until changed.
  static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

  // The nearest collider along the ray, among those on the mask's layers (triggers as
  // `triggers` says). A ray that starts inside a collider does not hit it. A zero direction
  // or a distance of zero or less hits nothing.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = Mathf::Infinity, LayerMask layerMask = Layers::DefaultRaycastLayers(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Mathf::Infinity,
                      LayerMask layerMask = Layers::DefaultRaycastLayers(),
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The nearest collider a sphere of `radius` meets when its centre moves from origin along
  // the direction (layers and triggers as for Raycast); hit.distance is how far the centre
  // got. Surfaces the sphere starts against or inside count only if it moves into them.
  static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance = Mathf::Infinity, LayerMask layerMask = Layers::DefaultRaycastLayers(),
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // The colliders touching or inside the sphere, each once, in the order they were switched
  // on. Triggers count unless told otherwise.
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                              LayerMask layerMask = LayerMask::Everything(),
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& gravity);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
};

}  // namespace engine
