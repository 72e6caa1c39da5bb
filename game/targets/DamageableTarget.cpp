#include "game/targets/DamageableTarget.h"

#include "engine/core/World.h"

void DamageableTarget::ReceiveDamage(int /*damage*/) {}

void DamageableTarget::DieLeaving(engine::TemplateRef drop) {
  if (gameObject().IsDestroyQueued()) return;  // two strikes in one frame leave one drop
  engine::Instantiate(*drop, transform().position(), glm::quat(1, 0, 0, 0));
  gameObject().world()->Destroy(&gameObject());
}
