/*
 * Holds one list of device help for the whole process and expands {Action} names in a single pass
 * from left to right, so braces inside a substituted key text are not expanded again.
 */
#include "engine/input/ControlsHelp.h"

#include "engine/input/KeyBindings.h"

namespace engine {
namespace {

std::vector<DeviceHelp>& GameDevices() {
  static std::vector<DeviceHelp> devices;
  return devices;
}

}  // namespace

void ControlsHelp::SetGameHelp(std::vector<DeviceHelp> devices) { GameDevices() = std::move(devices); }
const std::vector<DeviceHelp>& ControlsHelp::GameHelp() { return GameDevices(); }

std::string ControlsHelp::InputText(std::string_view input, const KeyBindings* bindings) {
  std::string text;
  std::size_t at = 0;
  while (at < input.size()) {
    const std::size_t open = input.find('{', at);
    const std::size_t close = open == std::string_view::npos ? open : input.find('}', open);
    // With no closing brace, at still marks the unread text, which is copied unchanged after the
    // loop.
    if (close == std::string_view::npos) break;
    text += input.substr(at, open - at);
    // For "{Jump} or click", open is 0 and close is 5, so the name is the 4 characters from 1 and
    // the scan resumes at 6.
    const auto action = bindings ? bindings->Find(input.substr(open + 1, close - open - 1)) : std::nullopt;
    text += action ? bindings->KeysText(*action) : std::string(input.substr(open, close + 1 - open));
    at = close + 1;
  }
  if (at < input.size()) text += input.substr(at);
  return text;
}

}  // namespace engine
