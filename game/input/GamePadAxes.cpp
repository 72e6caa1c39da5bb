/*
 * Maps the left stick to two pairs of axes and the right stick to the camera pair, which alone
 * carries its own per-frame scales.
 */
#include "game/input/GamePadAxes.h"

using engine::PadAxis;
using engine::PadStick;

std::vector<PadAxis> GamePadAxes() {
  return {
      {"HorizontalJoysitck", PadStick::Left, false},
      {"VerticalJoystick", PadStick::Left, true},
      {"Horizontal", PadStick::Left, false},
      {"Vertical", PadStick::Left, true},
      {"HorizontalJoysitckCamera", PadStick::Right, false, kPadCameraTurnPerFrame},
      {"VerticalJoysitckCamera", PadStick::Right, true, kPadCameraRisePerFrame},
  };
}
