/*
 * Finds the cat's needs from a touching body and switches highlights; a body tagged "Player"
 * without a NeedsController gives null as well.
 */
#include "game/needs/ConsumableSupport.h"

#include "engine/physics/Collider.h"

NeedsController* PlayerNeedsOf(const engine::Collider& other) {
  const engine::GameObject& body = other.gameObject();
  return body.CompareTag("Player") ? body.GetComponent<NeedsController>() : nullptr;
}

void SetHighlight(const engine::Ptr<engine::ParticleSystem>& highlight, bool on) {
  if (!highlight) return;
  if (on)
    highlight->Play();
  else
    highlight->Stop();
}
