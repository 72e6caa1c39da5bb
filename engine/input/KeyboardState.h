#pragma once
// Which keys are held, and which went down or up in the current frame.
// Changes are queued and applied together once a frame (Apply), so every reader in
// a frame sees the same state and "this frame" lasts exactly one frame.
#include <bitset>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

class KeyboardState {
 public:
  void Queue(KeyCode key, bool down) { pending_.emplace_back(key, down); }
  // Starts a new frame: clears the down/up flags, then applies the queued changes in order.
  // A key pressed and released before one Apply is down and up in that frame, but not held.
  void Apply();

  bool Held(KeyCode key) const { return held_.test(Index(key)); }
  bool WentDown(KeyCode key) const { return wentDown_.test(Index(key)); }
  bool WentUp(KeyCode key) const { return wentUp_.test(Index(key)); }
  bool AnyWentDown() const { return wentDown_.any(); }

 private:
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

  std::bitset<kKeyCodeCount> held_;
  std::bitset<kKeyCodeCount> wentDown_;
  std::bitset<kKeyCodeCount> wentUp_;
  std::vector<std::pair<KeyCode, bool>> pending_;
};

}  // namespace engine
