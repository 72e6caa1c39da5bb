/*
 * Flips the flag on each tap, even when there is no Image to show it.
 */
#include "game/hud/SwitchButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void SwitchButton::OnTap() {
  state = !state;
  if (auto* image = GetComponent<engine::Image>()) image->sprite = state ? pressed : unpressed;
}
