/*
 * Moves the mouse a fraction of the remaining way towards a random point each frame and picks a
 * new point once it is close enough. Steps shrink with the distance left, so it slows as it nears.
 * The trigger callbacks set and clear the mouse as the cat's target.
 */
#include "game/creatures/MouseAI.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "game/cat/CatController.h"

void MouseAI::Start() {
  DamageableTarget::Start();
  initialPosition = transform().position();
  // Already at its target, the mouse picks a real one in its first Update.
  target = initialPosition;
}

void MouseAI::GetTarget() {
  // x and z of a point in a ball: denser towards the middle than a flat disc would be.
  const glm::vec3 r = engine::Random::Stream("mice").insideUnitSphere();
  target = {initialPosition.x + kWanderRadius * r.x, initialPosition.y, initialPosition.z + kWanderRadius * r.z};
}

void MouseAI::Update() {
  engine::Transform& t = transform();
  if (engine::Vec::Distance(t.position(), target) < kArrivedDistance) GetTarget();
  // At 60 frames a second this is 0.5 / 60, about 0.008 of the way left. The clamp keeps a frame
  // longer than 2 seconds from overshooting the target.
  const float step = engine::Mathf::Clamp01(kApproachRate * engine::Time::deltaTime());
  const glm::vec3 position = t.position() + (target - t.position()) * step;
  t.SetPosition(position);
  const glm::vec3 ahead = target - position;
  // A vector of almost no length gives no direction to face, so the last rotation is kept.
  if (glm::dot(ahead, ahead) > 1e-12f) t.SetRotation(engine::Quat::LookRotation(ahead, engine::Vec::Up));
}

void MouseAI::OnTriggerEnter(engine::Collider& other) {
  DamageableTarget::OnTriggerEnter(other);
  if (!IsPlayer(other)) return;
  if (auto* cat = other.gameObject().GetComponent<CatController>()) cat->SetCurrentTarget(this);
}

void MouseAI::OnTriggerExit(engine::Collider& other) {
  DamageableTarget::OnTriggerExit(other);
  if (!IsPlayer(other)) return;
  if (auto* cat = other.gameObject().GetComponent<CatController>()) cat->SetCurrentTarget(nullptr);
}

void MouseAI::ReceiveDamage(int /*damage*/) { DieLeaving(drop); }
