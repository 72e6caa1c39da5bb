#pragma once
// Scripted input for headless runs and tests: a text file with one event a line,
//
//   # comment (also after an event); blank lines are fine
//   0.5  key down W          key: down | up | tap, then a key name as KeyCode.h spells it
//   1.0  key tap Space       tap: down in the event's frame, up in the next
//   1.2  button tap Jump     a virtual button (TouchInput): down | up | tap
//   2.0  axis HorizontalJoysitck -0.75    a virtual axis and its value
//   3.0  tap Canvas/Shop/Buy an interface element by object path (the rest of the line)
//
// TIME is seconds of game time; an event fires in the first frame whose game time has
// reached it (within a microsecond), events of one frame in file order. Times may not
// go backwards. Element taps go to the handler the interface installs on the InputSystem.
// A malformed line is an InputScriptError whose message is "FILE:LINE: what is wrong".
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

struct InputScriptError : std::runtime_error {
  // line 0: about the whole file
  InputScriptError(const std::string& file, int line, const std::string& reason);
};

struct ScriptEvent {
  enum class Kind { KeyDown, KeyUp, KeyTap, ButtonDown, ButtonUp, ButtonTap, Axis, ElementTap };
  double time = 0;
  int line = 0;
  Kind kind = Kind::KeyDown;
  KeyCode key = KeyCode::None;  // key events
  std::string name;             // button and axis names, element paths
  float value = 0;              // axis events
};

class InputScript {
 public:
  // Both throw InputScriptError.
  static InputScript LoadFile(const std::string& path);
  static InputScript Parse(std::string_view text, const std::string& fileName);

  const std::string& file() const { return file_; }
  const std::vector<ScriptEvent>& events() const { return events_; }

 private:
  std::string file_;
  std::vector<ScriptEvent> events_;
};

}  // namespace engine
