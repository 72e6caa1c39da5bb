#pragma once

namespace engine {

// Registers the interface's component types by name for scene files: Canvas,
// CanvasGroup, RectTransform, Image, Text, Button, Joystick, TouchPad, VirtualButton.
void RegisterUiTypes();

}  // namespace engine
