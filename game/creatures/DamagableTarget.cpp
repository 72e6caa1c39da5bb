#include "game/creatures/DamagableTarget.h"

#include "engine/core/World.h"

void DamagableTarget::RecieveDamage(int /*damage*/) {}

void DamagableTarget::DieLeaving(engine::TemplateRef drop) {
  if (gameObject().IsDestroyQueued()) return;  // two strikes in one frame leave one drop
  engine::Instantiate(*drop, transform().position(), glm::quat(1, 0, 0, 0));
  gameObject().world()->Destroy(&gameObject());
}
