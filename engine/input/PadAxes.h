#pragma once
// What a game pad's sticks feed: virtual axes of the touch facility, each the x or the y of
// one stick (-1..1, up positive, past the dead zone) times a scale. The game hands its table
// to SetGameTable once, before any window is made, as it hands its key table to
// KeyBindings. The right stick is the look stick: its y is turned over while the player
// inverts the look. Main thread only.
#include <vector>

namespace engine {

enum class PadStick { Left, Right };

struct PadAxis {
  const char* name;  // the virtual axis fed
  PadStick stick;
  bool vertical;  // the stick's y, else its x
  float scale = 1.0f;
};

class PadAxes {
 public:
  static void SetGameTable(std::vector<PadAxis> axes);
  static const std::vector<PadAxis>& GameTable();
};

}  // namespace engine
