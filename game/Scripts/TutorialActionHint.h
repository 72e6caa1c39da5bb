#pragma once
// An action-hint zone of the tutorial: while the tutorial is not finished, the player's cat
// entering the zone's trigger volume shows the hint on the HUD (for example "Press E to
// eat"); releasing the action key afterwards, or the cat leaving the zone, hides it. Once the
// action is done the zone stays silent for the rest of the scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"

class TutorialActionHint : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("actionKey", &TutorialActionHint::actionKey)("hint", &TutorialActionHint::hint);
  }

  static inline engine::Event<std::string> onEnteredActionZone;
  static inline engine::Event<> onActionCompleted;

  engine::KeyCode actionKey = engine::KeyCode::E;
  std::string hint;
  bool isEnteredZone = false;
  bool clicked = false;

  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
