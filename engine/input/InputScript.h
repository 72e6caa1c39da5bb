#pragma once
// Scripted input for headless runs and tests: a text file with one event a line,
//
//   # comment (also after an event); blank lines are fine
//   0.5  key down W          key: down | up | tap, then a key name as KeyCode.h spells it
//   1.0  key tap Space       tap: down in the event's frame, up in the next
//   1.2  button tap Jump     a virtual button (TouchInput): down | up | tap
//   2.0  axis HorizontalJoysitck -0.75    a virtual axis and its value
//
// TIME is seconds of game time; an event fires in the first frame whose game time has
// reached it (within a microsecond), events of one frame in file order. Times may not
// go backwards. Other verbs in the second column come from modules that registered them
// (RegisterVerb), so that e.g. the interface can add taps on its elements.
// Any malformed line is an InputScriptError naming the file and the line.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

class World;

struct InputScriptError : std::runtime_error {
  // line 0: about the whole file
  InputScriptError(const std::string& file, int line, const std::string& reason);
};

// Thrown by a registered verb whose words are wrong or whose event cannot happen;
// the script adds the file and line and rethrows it as an InputScriptError.
struct ScriptVerbError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ScriptEvent {
  enum class Kind { KeyDown, KeyUp, KeyTap, ButtonDown, ButtonUp, ButtonTap, Axis, Custom };
  double time = 0;
  int line = 0;
  Kind kind = Kind::KeyDown;
  KeyCode key = KeyCode::None;         // key events
  std::string name;                    // button and axis events
  float value = 0;                     // axis events
  std::function<void(World&)> custom;  // events of registered verbs
};

class InputScript {
 public:
  // Reads the words after the verb and returns what to do when the event fires.
  // Both may throw ScriptVerbError.
  using VerbParser = std::function<std::function<void(World&)>(const std::vector<std::string>& words)>;

  // Throws InputScriptError.
  static InputScript Load(const std::string& path);
  static InputScript Parse(std::string_view text, const std::string& fileName);

  // Registering a verb again replaces it. "key", "button" and "axis" are built in.
  static void RegisterVerb(const std::string& verb, VerbParser parser);

  const std::string& file() const { return file_; }
  const std::vector<ScriptEvent>& events() const { return events_; }

 private:
  std::string file_;
  std::vector<ScriptEvent> events_;
};

}  // namespace engine
