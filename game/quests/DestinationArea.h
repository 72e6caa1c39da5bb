#pragma once
// A place the player's cat has to reach: a trigger volume that remembers the cat's first
// entry since a quest last cleared it. Its marker (optional scene data) shows the player
// where to go while a quest wants the place, and goes when the cat gets there.
#include "engine/core/Component.h"

class DestinationArea : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("marker", &DestinationArea::marker);
  }

  bool reached = false;
  engine::Ptr<engine::GameObject> marker;

  void ShowMarker(bool shown);
  void OnTriggerEnter(engine::Collider& other) override;
};
