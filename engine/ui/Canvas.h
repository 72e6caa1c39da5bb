#pragma once
// The root of an interface tree, drawn over the scene and scaled from a reference
// resolution: at the reference screen one canvas unit is one pixel. matchWidthOrHeight
// blends (on a log scale) between fitting the width (0) and the height (1).
// Canvases draw in sortingOrder, then in the order they were enabled; later ones are on top.
// The player's interface scale multiplies the reference scaling, as far as the canvas
// keeps at least kRoomWidth x kRoomHeight units, so that nothing leaves the screen.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class Canvas final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("referenceResolution", &Canvas::referenceResolution)("matchWidthOrHeight", &Canvas::matchWidthOrHeight)(
        "sortingOrder", &Canvas::sortingOrder);
  }

  glm::vec2 referenceResolution{1920.0f, 1080.0f};
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  // Screen pixels per canvas unit on a screen of this size.
  float ScaleFactor(glm::vec2 screenSize) const;
  static constexpr float kRoomWidth = 960.0f, kRoomHeight = 540.0f;
  // Screen pixels per canvas unit as drawn: ScaleFactor times the interface scale, within
  // the room above (never below ScaleFactor).
  float DrawScale(glm::vec2 screenSize, float interfaceScale) const;
  // The whole canvas on that screen.
  UiPlacement RootPlacement(glm::vec2 screenSize, float interfaceScale = 1.0f) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
