#pragma once
// Fades and switches a whole interface subtree: its alpha multiplies every graphic
// below it; without interactable its controls ignore taps; without blocksRaycasts
// fingers pass through it to what lies underneath.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("alpha", &CanvasGroup::alpha)("interactable", &CanvasGroup::interactable)("blocksRaycasts",
                                                                                &CanvasGroup::blocksRaycasts);
  }

  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
