/*
 * Sizes the interaction sphere in Start, then turns trigger callbacks from colliders tagged Player
 * into notices. Entering and staying raise the same event, leaving raises the other.
 */
#include "game/targets/Target.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

bool Target::IsPlayer(const engine::Collider& other) { return other.gameObject().CompareTag("Player"); }

void Target::DeclareDependencies(engine::DependencyList& d) { d.Optional(&Target::notices_); }

void Target::TellPlayerAt() const {
  // The dependency is optional, so a null pointer here is a normal case.
  if (notices_) notices_->onPlayerEnter.Raise();
}

void Target::TellPlayerLeft() const {
  if (notices_) notices_->onPlayerExit.Raise();
}

void Target::Start() {
  // The last trigger sphere in component order is the interaction volume.
  for (engine::SphereCollider* sphere : gameObject().GetComponents<engine::SphereCollider>())
    if (sphere->isTrigger()) radiusCollider = sphere;
  // Without a trigger sphere the target keeps running, only unsized.
  if (!radiusCollider) {
    engine::Log::Error("Target on '" + gameObject().Path() + "' has no trigger sphere to size");
    return;
  }
  radiusCollider->SetRadius(radiusToInteract);
}

void Target::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) TellPlayerAt();
}

// Listeners must accept onPlayerEnter many times before one onPlayerExit.
void Target::OnTriggerStay(engine::Collider& other) {
  if (IsPlayer(other)) TellPlayerAt();
}

void Target::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other)) TellPlayerLeft();
}
