#pragma once
// Plays an InputScript into the keyboard and the virtual controls, one frame at a time.
#include <cstddef>
#include <vector>

#include "engine/input/InputScript.h"

namespace engine {

class KeyboardState;
class VirtualControls;
class World;

class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

  // Queues the releases of last frame's taps, then every event due by game time `now`.
  // A button or axis nobody registered is skipped with a warning, as a finger would miss it.
  // Throws InputScriptError when an event of a registered verb is refused.
  void Fire(double now, World& world, KeyboardState& keyboard, VirtualControls& controls);
  bool finished() const { return next_ >= script_.events().size() && tapped_.empty(); }

 private:
  void FireOne(const ScriptEvent& event, World& world, KeyboardState& keyboard, VirtualControls& controls);
  void Warn(const ScriptEvent& event, const char* what) const;

  InputScript script_;
  std::size_t next_ = 0;
  std::vector<const ScriptEvent*> tapped_;  // taps to release in the next frame
};

}  // namespace engine
