#pragma once
// What every consumable does when the player comes or goes: find the cat's needs and
// switch the highlight.
#include "engine/core/Object.h"

namespace engine {
class Collider;
class ParticleSystem;
}  // namespace engine
class NeedsController;

// The needs of the player's cat when `other` belongs to it; null for any other body.
NeedsController* PlayerNeedsOf(const engine::Collider& other);
// Plays or stops a highlight; a consumable without one simply shows none.
void SetHighlight(const engine::Ptr<engine::ParticleSystem>& highlight, bool on);
