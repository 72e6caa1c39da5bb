/*
 * Chooses the tint and gates taps, with the disabled state winning over pressed.
 */
#include "engine/ui/Button.h"

namespace engine {

glm::vec4 Button::tint() const {
  if (!interactable) return disabledColor;
  return pressed() ? pressedColor : glm::vec4(1.0f);
}

void Button::OnTap() {
  if (interactable) onClick.Invoke();
}

}  // namespace engine
