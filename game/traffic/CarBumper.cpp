#include "game/traffic/CarBumper.h"

#include "game/cat/CatController.h"
#include "game/hud/UIManager.h"
#include "engine/physics/Collision.h"

void CarBumper::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
  auto* cat = collision.gameObject->GetComponent<CatController>();
  if (!cat || !cat->IsAlive() || cat->IsInReviveGrace()) return;
  UIManager::OnCatDieReason.Raise("Died in car accident");
  cat->RecieveDamage(kDamage);
}
