#pragma once
// Whether the player's cat is at something it can interact with: a Target's volume the
// player stands in, or the target the crouching aim has found. Every Target and the
// player's cat raise it; the attack button listens (it pulses meanwhile, since the same
// button starts eating, drinking and sleeping). One per scene with a player: PlayerInstaller
// binds it, and each raiser declares it as a dependency (a copy made as the scene runs too).
#include "engine/core/Event.h"

struct TargetNotices {
  // Raised while the player is at a target: on entry and every physics step after.
  engine::Event<> onPlayerEnter;
  engine::Event<> onPlayerExit;
};
