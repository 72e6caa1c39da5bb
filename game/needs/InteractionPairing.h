#pragma once
// Says an interaction of the cat (eating, drinking, a paid bowl) begins and ends, on one
// event raised in pairs: one when it begins, one when it ends, whether it consumed
// something or not, so the camera that swaps on it always swaps back.
#include "engine/core/Event.h"

class InteractionPairing {
 public:
  explicit InteractionPairing(engine::Event<>& announce) : announce_(announce) {}

  // Each does nothing when the interaction is already begun (Begin) or ended (End).
  void Begin() {
    if (interacting_) return;
    interacting_ = true;
    announce_.Raise();
  }
  void End() {
    if (!interacting_) return;
    interacting_ = false;
    announce_.Raise();
  }

 private:
  engine::Event<>& announce_;
  bool interacting_ = false;
};
