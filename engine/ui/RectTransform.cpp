/*
 * Resolves anchors, pivot and size into a rectangle in the parent's frame, and composes scaling
 * about the pivot.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"

namespace engine {

glm::vec2 RectTransform::PivotIn(const UiRect& parent) const {
  const glm::vec2 lo = parent.min + parent.size() * anchorMin;
  const glm::vec2 hi = parent.min + parent.size() * anchorMax;
  return lo + (hi - lo) * pivot + anchoredPosition;
}

UiRect RectTransform::RectIn(const UiRect& parent) const {
  const glm::vec2 span = parent.size() * (anchorMax - anchorMin);
  // Anchors 0 and 1 in a parent 200 wide, with sizeDelta -20, give a width of 180.
  const glm::vec2 size = span + sizeDelta;
  const glm::vec2 min = PivotIn(parent) - size * pivot;
  return {min, min + size};
}

bool RectTransform::SetScreenPosition(glm::vec2 screenPoint) {
  World* world = gameObject().world();
  if (!world) return false;
  const GameObject* parent = gameObject().ParentObject();
  const auto frame = parent ? world->Get<UiSystem>().PlacementOf(*parent) : std::nullopt;
  if (!frame) return false;
  // Adding the gap between wanted and current pivot leaves the anchors out of the sum.
  anchoredPosition += frame->ToLocal(screenPoint) - PivotIn(frame->local);
  return true;
}

UiPlacement PlaceChild(const UiPlacement& parent, const UiRect& rect, glm::vec2 pivot, glm::vec2 scale) {
  UiPlacement child;
  child.local = rect;
  child.scale = parent.scale * scale;
  // Keeps offset + scale * pivot equal for child and parent, so the pivot stays put.
  child.offset = parent.offset + parent.scale * pivot * (1.0f - scale);
  return child;
}

}  // namespace engine
