#pragma once
// What every consumable does when the player comes or goes: light up or go dark, and
// register itself in (or clear) its slot of the cat's needs.
#include "engine/core/Object.h"
#include "game/needs/NeedsController.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine

// The needs of the player's cat when `other` belongs to it; null for any other body.
NeedsController* PlayerNeedsOf(const engine::Collider& other);
// Plays or stops a highlight; a consumable without one simply shows none.
void SetHighlight(const engine::Ptr<engine::ParticleSystem>& highlight, bool on);

// For the player only: the highlight on and `consumable` in its slot (here), or both off.
template <class C>
void MarkPlayerAt(C* consumable, const engine::Collider& other, const engine::Ptr<engine::ParticleSystem>& highlight,
                  void (NeedsController::*slot)(C*), bool here) {
  NeedsController* needs = PlayerNeedsOf(other);
  if (!needs) return;
  SetHighlight(highlight, here);
  (needs->*slot)(here ? consumable : nullptr);
}
