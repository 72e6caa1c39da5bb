/*
 * Narrows each new collision down to a living player's cat outside its revive grace, then deals it
 * kDamage with the accident reason.
 */
#include "game/traffic/CarBumper.h"

#include "engine/physics/Collision.h"
#include "game/cat/CatController.h"

void CarBumper::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
  auto* cat = collision.gameObject->GetComponent<CatController>();
  if (!cat || !cat->IsAlive() || cat->IsInReviveGrace()) return;
  cat->ReceiveDamage(kDamage, kDeathReason);
}
