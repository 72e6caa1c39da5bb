/*
 * Drives a world's input from a handler on its Input phase, which stays registered for as long as
 * this object lives.
 */
#include "engine/input/InputSystem.h"

namespace engine {

InputSystem::InputSystem(World& world) : world_(world) {
  phaseHandler_ = world_.AddPhaseHandler(Phase::Input, [this] { OnInputPhase(); });
}

InputSystem::~InputSystem() { world_.RemovePhaseHandler(phaseHandler_); }

void InputSystem::PlayScript(InputScript script) { script_ = std::make_unique<InputScriptPlayer>(std::move(script)); }

void InputSystem::NoteDeviceUsed(InputDevice device) {
  if (device == lastDevice_) return;
  // Stored before the event is raised, so listeners reading lastDevice() see the new device.
  lastDevice_ = device;
  onDeviceChanged.Raise(device);
}

void InputSystem::OnInputPhase() {
  // Under a full-screen advertisement the game hears nothing; what came meanwhile waits.
  if (world_.clock().suspended) return;
  // Runs before Apply so that keys queued by the script count in this same frame.
  if (script_) script_->Fire(world_.clock().time, keyboard_, controls_, tapElement_);
  keyboard_.Apply();
  if (keyboard_.AnyWentDown()) NoteDeviceUsed(InputDevice::Keyboard);
  shortcuts_.Feed(keyboard_);
  controls_.Apply();
}

}  // namespace engine
