#pragma once
// What the game's pad sticks feed (see engine/input/PadAxes.h): the left stick walks, as the
// on-screen stick does ("HorizontalJoysitck", "VerticalJoystick") and as the touch axes
// "Horizontal" and "Vertical"; the right stick turns and raises the camera
// ("HorizontalJoysitckCamera", "VerticalJoysitckCamera").
#include <vector>

#include "engine/input/PadAxes.h"

// The camera axes are added to the orbit each frame as they are: full tilt turns it this
// many degrees a frame, and moves the height this much of its range.
inline constexpr float kPadCameraTurnPerFrame = 2.5f;
inline constexpr float kPadCameraRisePerFrame = 0.02f;

std::vector<engine::PadAxis> GamePadAxes();
