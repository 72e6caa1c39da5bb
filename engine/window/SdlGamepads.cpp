/*
 * Turns SDL's controller events and polled state into per-pad snapshots for a GamepadFeed.
 * HandleEvent opens a pad when it is announced and closes it when it goes; Feed then reads every
 * open pad before letting the feed act on them together. The map of handles and the feed's
 * connections share SDL's joystick instance id as their key, so an entry in one must come and go
 * with the other. Menu buttons take a separate path, returned straight from HandleEvent.
 */
#include "engine/window/SdlGamepads.h"

#include <algorithm>
#include <string>
#include <utility>

#include <SDL.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

float StickAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
  // SDL's axes run from -32768 to 32767, so the far negative end divides to slightly below -1 and
  // needs the clamp.
  return std::clamp(static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f, -1.0f, 1.0f);
}

PadState Read(SDL_GameController* pad) {
  PadState state;
  // SDL's sticks point down for positive y; the game's axes point up.
  state.leftStick = {StickAxis(pad, SDL_CONTROLLER_AXIS_LEFTX), -StickAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)};
  state.rightStick = {StickAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX), -StickAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY)};
  auto held = [pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
  state[PadButton::South] = held(SDL_CONTROLLER_BUTTON_A);
  state[PadButton::West] = held(SDL_CONTROLLER_BUTTON_X);
  state[PadButton::East] = held(SDL_CONTROLLER_BUTTON_B);
  state[PadButton::North] = held(SDL_CONTROLLER_BUTTON_Y);
  state[PadButton::RightShoulder] = held(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  state[PadButton::Back] = held(SDL_CONTROLLER_BUTTON_BACK);
  return state;
}

}  // namespace

SdlGamepads::SdlGamepads(VirtualControls& controls, const KeyBindings& bindings, std::vector<PadAxis> axes)
    : feed_(controls, bindings, std::move(axes)) {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  // Pads already plugged in arrive as device-added events too.
  if (!started_) Log::Warning(std::string("no game controllers: ") + SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
  // Pads close before the subsystem they belong to shuts down. After a failed start the map is
  // empty, because HandleEvent returns early.
  for (const auto& [id, pad] : open_) SDL_GameControllerClose(pad);
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

std::optional<SdlGamepads::MenuButton> SdlGamepads::HandleEvent(const SDL_Event& event) {
  if (!started_) return std::nullopt;
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // For an arrival, which is a device index, good only for opening; for a removal it is
      // already the instance id.
      SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
      if (!pad) {
        Log::Warning(std::string("cannot open a game controller: ") + SDL_GetError());
        break;
      }
      const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      if (open_.contains(id)) {  // announced twice: keep the first handle
        // SDL counts repeated opens of one device, so this close gives back only the extra
        // reference and the stored handle stays valid.
        SDL_GameControllerClose(pad);
        break;
      }
      open_[id] = pad;
      feed_.Connect(id);
      const char* name = SDL_GameControllerName(pad);
      Log::Info(std::string("game controller connected: ") + (name ? name : "unnamed"));
      break;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = open_.find(event.cdevice.which);
      if (it == open_.end()) break;
      SDL_GameControllerClose(it->second);
      open_.erase(it);
      feed_.Disconnect(event.cdevice.which);
      Log::Info("game controller disconnected");
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
      switch (event.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_START:
          return MenuButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
          return MenuButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
          return MenuButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
          return MenuButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
          return MenuButton::Right;
        case SDL_CONTROLLER_BUTTON_A:
          return MenuButton::Confirm;
        default:
          break;
      }
      break;
    default:
      break;
  }
  return std::nullopt;
}

void SdlGamepads::Feed(bool paused) {
  if (paused) {
    feed_.IgnoreHeldButtons();
    return;
  }
  for (const auto& [id, pad] : open_) feed_.SetState(id, Read(pad));
  feed_.Feed();
}

}  // namespace engine
