/*
 * Keeps the player's look and interface choices in the stored settings, limiting numbers to the
 * pause menu's own ranges. The limits apply both on writing and on reading, since a stored value
 * may have been edited in between.
 */
#include "engine/app/PlayerChoices.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Settings.h"

namespace engine {
namespace {
constexpr const char* kSensitivityKey = "MouseSensitivity";
constexpr const char* kInvertKey = "InvertMouse";  // its first name: a stored choice carries over
constexpr const char* kScaleKey = "InterfaceScale";

// A value not a number (a hand-edited file) is the default.
float Within(float value, float low, float high, float fallback) {
  // The finite test comes first because std::clamp hands a NaN straight back. Infinities take the
  // fallback too, not the nearer limit.
  return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}
}  // namespace

PauseMenu::Choices PlayerChoices::Load() {
  PauseMenu::Choices choices;
  choices.mouseSensitivity =
      Within(Settings::GetFloat(kSensitivityKey, 1.0f), PauseMenu::kSensitivityMin, PauseMenu::kSensitivityMax, 1.0f);
  // Any stored number other than 0 counts as inverted.
  choices.invertLook = Settings::GetInt(kInvertKey, 0) != 0;
  choices.interfaceScale =
      Within(Settings::GetFloat(kScaleKey, 1.0f), PauseMenu::kScaleMin, PauseMenu::kScaleMax, 1.0f);
  return choices;
}

void PlayerChoices::SetMouseSensitivity(float sensitivity) {
  Settings::SetFloat(kSensitivityKey,
                     Within(sensitivity, PauseMenu::kSensitivityMin, PauseMenu::kSensitivityMax, 1.0f));
}

void PlayerChoices::SetInvertLook(bool invert) { Settings::SetInt(kInvertKey, invert ? 1 : 0); }

void PlayerChoices::SetInterfaceScale(float scale) {
  Settings::SetFloat(kScaleKey, Within(scale, PauseMenu::kScaleMin, PauseMenu::kScaleMax, 1.0f));
}

}  // namespace engine
