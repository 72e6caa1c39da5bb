/*
 * Sets the fill's scale and position each frame from the values remembered in Awake, so the
 * shrinking does not build up from frame to frame.
 */
#include "game/creatures/HealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

void HealthBar::Awake() {
  fullScale = fill->localScale();
  fullPosition = fill->localPosition();
}

void HealthBar::Show(bool shown) { gameObject().SetActive(shown); }

// A maximum of zero or less gives an empty bar instead of a division by zero.
float HealthBar::Fraction() const {
  return cat->maxHealth > 0 ? engine::Mathf::Clamp01(cat->currentHealth / cat->maxHealth) : 0.0f;
}

void HealthBar::LateUpdate() {
  const float f = Fraction();
  // With a fill mesh one unit wide and a full scale of 2, half health gives scale 1 and a shift of
  // 0.5 to the left, so the left end stays put.
  fill->SetLocalScale({fullScale.x * f, fullScale.y, fullScale.z});
  // Anchored at its left end.
  fill->SetLocalPosition(fullPosition - glm::vec3(fullScale.x * (1.0f - f) * 0.5f, 0.0f, 0.0f));
  if (const engine::Camera* camera = engine::Camera::main()) transform().SetRotation(camera->transform().rotation());
}
