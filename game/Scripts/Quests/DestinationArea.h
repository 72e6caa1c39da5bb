#pragma once
// A place the player's cat has to reach: a trigger volume that remembers the cat's first
// entry since a quest last cleared it.
#include "engine/core/Component.h"

class DestinationArea : public engine::Component {
 public:
  bool reached = false;

  void OnTriggerEnter(engine::Collider& other) override;
};
