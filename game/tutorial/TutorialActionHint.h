#pragma once
// An action-hint zone of the tutorial: while the tutorial is not finished, the player's cat
// entering the zone's trigger volume shows the hint on the HUD (for example "Press E to
// eat"); releasing the action key while the cat is still in the zone, or the cat leaving it,
// hides it. Only the key released in the zone does the zone's action: a cat that walked
// through and later ate elsewhere has not slept. Once the action is done the zone stays
// silent for the rest of the scene.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

class TutorialActionHint : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("actionKey", &TutorialActionHint::actionKey)("hint", &TutorialActionHint::hint);
  }

  engine::Event<std::string> onEnteredActionZone;
  engine::Event<> onActionCompleted;

  engine::KeyCode actionKey = engine::KeyCode::E;
  std::string hint;
  bool isEnteredZone = false;  // the player is in the zone and has been shown the hint
  bool clicked = false;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  // Forgets the player's bodies that left without a notice (switched off, destroyed).
  bool PlayerInside();

  // The player's bodies in the zone: its solid and its interaction sphere enter apart.
  std::vector<engine::Ptr<engine::Collider>> playerBodies_;
};
