/*
 * Keeps a counted slot per axis or button name and a single queue of changes for both. Feeding
 * checks that the name is registered and queues the change; Apply then plays the queue into the
 * slots once a frame, and the readers look only at the slots. A slot's state lives just as long as
 * its registrations.
 */
#include "engine/input/VirtualControls.h"

namespace engine {
namespace {

template <class Map>
void CountDown(Map& map, std::string_view name) {
  // With "Jump" registered twice, the first call leaves a count of 1 and the held state intact,
  // and the second erases the slot. A button held at that moment vanishes without a wentUp, and
  // registering it again starts from not held. Unknown names are ignored.
  auto it = map.find(name);
  if (it != map.end() && --it->second.registrations <= 0) map.erase(it);
}

}  // namespace

// operator[] creates the slot at value 0 on first use; later registrations keep the current value.
void VirtualControls::RegisterAxis(const std::string& name) { ++axes_[name].registrations; }
void VirtualControls::UnregisterAxis(std::string_view name) { CountDown(axes_, name); }
void VirtualControls::RegisterButton(const std::string& name) { ++buttons_[name].registrations; }
void VirtualControls::UnregisterButton(std::string_view name) { CountDown(buttons_, name); }

bool VirtualControls::SetAxisValue(std::string_view name, float value) {
  if (!IsAxisRegistered(name)) return false;
  // The name is copied because the caller's view may be gone by the time Apply runs.
  pending_.push_back({std::string(name), Change::Kind::AxisValue, value});
  return true;
}

bool VirtualControls::PressButton(std::string_view name) {
  if (!IsButtonRegistered(name)) return false;
  pending_.push_back({std::string(name), Change::Kind::Press, 0});
  return true;
}

bool VirtualControls::ReleaseButton(std::string_view name) {
  if (!IsButtonRegistered(name)) return false;
  pending_.push_back({std::string(name), Change::Kind::Release, 0});
  return true;
}

void VirtualControls::Apply() {
  // Every button is cleared, not just those with changes, so a flag lasts one frame.
  for (auto& [name, button] : buttons_) button.wentDown = button.wentUp = false;
  for (const Change& change : pending_) {
    if (change.kind == Change::Kind::AxisValue) {
      // Unregistered since it was queued: dropped.
      if (auto it = axes_.find(change.name); it != axes_.end()) it->second.value = change.value;
      continue;
    }
    auto it = buttons_.find(change.name);
    if (it == buttons_.end()) continue;
    ButtonSlot& button = it->second;
    const bool down = change.kind == Change::Kind::Press;
    // A repeated press sets no second wentDown. Press, release, press on a button that was up ends
    // held with both flags set.
    if (button.held == down) continue;
    button.held = down;
    (down ? button.wentDown : button.wentUp) = true;
  }
  pending_.clear();
}

float VirtualControls::Axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second.value;
}

bool VirtualControls::Held(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.held;
}

bool VirtualControls::WentDown(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.wentDown;
}

bool VirtualControls::WentUp(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.wentUp;
}

}  // namespace engine
