#pragma once
// Plays an InputScript into the keyboard and the virtual controls, one frame at a time.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"

namespace engine {

class KeyboardState;
class VirtualControls;

// Taps the interface element at an object path; false if there is none that can be tapped.
using ElementTapHandler = std::function<bool(const std::string& path)>;

class InputScriptPlayer {
 public:
  explicit InputScriptPlayer(InputScript script) : script_(std::move(script)) {}

  // Queues the releases of last frame's taps, then every event due by game time `now`.
  // A button or axis nobody registered is skipped with a warning, as a finger would miss it.
  // An element tap that no handler takes throws InputScriptError: the run cannot go on as
  // the script means it to.
  void Fire(double now, KeyboardState& keyboard, VirtualControls& controls, const ElementTapHandler& tapElement);
  bool finished() const { return next_ >= script_.events().size() && tapped_.empty(); }

 private:
  void FireOne(const ScriptEvent& event, KeyboardState& keyboard, VirtualControls& controls,
               const ElementTapHandler& tapElement);
  void Warn(const ScriptEvent& event, const char* what) const;

  InputScript script_;
  std::size_t next_ = 0;
  std::vector<const ScriptEvent*> tapped_;  // taps to release in the next frame
};

}  // namespace engine
