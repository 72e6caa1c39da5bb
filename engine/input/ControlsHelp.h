#pragma once
// The game's help for each of its devices, which the pause menu's controls page shows:
// the game hands its lines to SetGameHelp once, before the menu is made, as it hands its
// key table to KeyBindings. A line's input may name actions of the key bindings in braces
// ("{Jump}, {Attack} (or click)"): InputText puts the player's keys for them there
// (KeyBindings::KeysText), so a remapped key shows as remapped. A name that is no action
// of the bindings stays as written, braces and all, so that a misspelt one is seen.
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class KeyBindings;

struct HelpLine {
  std::string input;   // what to press
  std::string action;  // what it does
};

struct DeviceHelp {
  std::string device;  // "Keyboard and mouse"
  std::vector<HelpLine> lines;
};

class ControlsHelp {
 public:
  static void SetGameHelp(std::vector<DeviceHelp> devices);
  static const std::vector<DeviceHelp>& GameHelp();

  // The input with each {Action} replaced by that action's keys (bindings may be null).
  static std::string InputText(std::string_view input, const KeyBindings* bindings);
};

}  // namespace engine
