/*
 * Turns a screen size into the canvas's scale and root rectangle, and enters the canvas in the
 * world's UiSystem while enabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFactor(glm::vec2 screenSize) const {
  // Keeps zero and negative sizes out of the logarithms and the division.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
  const float byWidth = std::log2(screenSize.x / referenceResolution.x);
  const float byHeight = std::log2(screenSize.y / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With a 1920x1080 reference, a 3840x1080 screen gives logs 1 and 0; match 0.5 blends them to
  // 0.5, a scale of about 1.41.
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

float Canvas::DrawScale(glm::vec2 screenSize, float interfaceScale) const {
  const float designed = ScaleFactor(screenSize);
  if (screenSize.x <= 0 || screenSize.y <= 0 || interfaceScale <= 1.0f) return designed;
  const float roomy = std::min(screenSize.x / kRoomWidth, screenSize.y / kRoomHeight);
  // At 1920x1080 with designed 1 and interfaceScale 3, roomy is 2, so the result is 2. The outer
  // max keeps designed when roomy is smaller.
  return std::max(designed, std::min(designed * interfaceScale, roomy));
}

UiPlacement Canvas::RootPlacement(glm::vec2 screenSize, float interfaceScale) const {
  const float scale = DrawScale(screenSize, interfaceScale);
  UiPlacement root;
  root.local = {{0.0f, 0.0f}, screenSize / scale};
  root.scale = glm::vec2(scale);
  return root;
}

void Canvas::OnEnable() {
  if (World* world = gameObject().world()) world->Get<UiSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
  // Find can yield null, and then there is no list to leave.
  if (World* world = gameObject().world())
    if (auto* ui = world->Find<UiSystem>()) ui->RemoveCanvas(*this);
}

}  // namespace engine
