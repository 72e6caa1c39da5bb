#pragma once

namespace engine {

// A component that reacts when the player taps (or clicks) the interface element it sits on.
class TapHandler {
 public:
  virtual ~TapHandler() = default;
  virtual void OnTap() = 0;
};

}  // namespace engine
