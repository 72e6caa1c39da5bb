#pragma once
// Where an interface element sits inside its parent's rectangle, in canvas units:
// anchors (fractions of the parent's rectangle), the pivot (a fraction of the element's
// own rectangle), the pivot's offset from the anchors, and the size beyond the anchors'
// span. The object's Transform gives the scale (about the pivot), so scale tweens work on
// interface elements; its position is not used. An object under a canvas without a
// RectTransform fills its parent.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class RectTransform final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("anchorMin", &RectTransform::anchorMin)("anchorMax", &RectTransform::anchorMax)("pivot", &RectTransform::pivot)(
        "anchoredPosition", &RectTransform::anchoredPosition)("sizeDelta", &RectTransform::sizeDelta);
  }

  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};

  // The element's rectangle, and its pivot point, in the parent's frame.
  UiRect RectIn(const UiRect& parent) const;
  glm::vec2 PivotIn(const UiRect& parent) const;

  // Moves the element so that its pivot lands on a screen point (pixels from the bottom
  // left); false if the element is not on a shown canvas.
  bool SetScreenPosition(glm::vec2 screenPoint);
};

// The placement of a child whose rectangle in the parent's frame is rect, scaled by
// scale about pivot (a point of the parent's frame).
UiPlacement PlaceChild(const UiPlacement& parent, const UiRect& rect, glm::vec2 pivot, glm::vec2 scale);

}  // namespace engine
