/*
 * Passes each static call on to the VirtualControls of the current world's InputSystem and keeps
 * no state of its own. With no current world, registering does nothing, feeding returns false and
 * reading gives 0 or false. Since fed changes wait for VirtualControls::Apply, a read straight
 * after a press still shows the old state.
 */
#include "engine/input/TouchInput.h"

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Looked up again on every call instead of cached, so a change of world takes effect at once.
VirtualControls* CurrentControls() {
  World* world = World::Current();
  return world ? &world->Get<InputSystem>().controls() : nullptr;
}

}  // namespace

// A registration made while there is no world is lost, not kept for later.
void TouchInput::RegisterAxis(const std::string& name) {
  if (VirtualControls* c = CurrentControls()) c->RegisterAxis(name);
}
void TouchInput::UnregisterAxis(std::string_view name) {
  if (VirtualControls* c = CurrentControls()) c->UnregisterAxis(name);
}
void TouchInput::RegisterButton(const std::string& name) {
  if (VirtualControls* c = CurrentControls()) c->RegisterButton(name);
}
void TouchInput::UnregisterButton(std::string_view name) {
  if (VirtualControls* c = CurrentControls()) c->UnregisterButton(name);
}

// True means only that the change was queued; false covers both a missing world and an
// unregistered name.
bool TouchInput::SetAxisValue(std::string_view name, float value) {
  VirtualControls* c = CurrentControls();
  return c && c->SetAxisValue(name, value);
}
bool TouchInput::PressButton(std::string_view name) {
  VirtualControls* c = CurrentControls();
  return c && c->PressButton(name);
}
bool TouchInput::ReleaseButton(std::string_view name) {
  VirtualControls* c = CurrentControls();
  return c && c->ReleaseButton(name);
}

float TouchInput::GetAxis(std::string_view name) {
  const VirtualControls* c = CurrentControls();
  return c ? c->Axis(name) : 0.0f;
}
bool TouchInput::GetButton(std::string_view name) {
  const VirtualControls* c = CurrentControls();
  return c && c->Held(name);
}
bool TouchInput::GetButtonDown(std::string_view name) {
  const VirtualControls* c = CurrentControls();
  return c && c->WentDown(name);
}
bool TouchInput::GetButtonUp(std::string_view name) {
  const VirtualControls* c = CurrentControls();
  return c && c->WentUp(name);
}

}  // namespace engine
