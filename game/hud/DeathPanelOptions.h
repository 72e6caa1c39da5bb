#pragma once
// The ways on from the death panel. The advertisement revive (the HUD's own control) is
// offered only while a rewarded advertisement is ready; starting again is always there,
// so that a player without advertisements is never stuck: the cat's needs are filled and
// the scene starts afresh at the spawn point (money and quest progress stay).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class Player;

class DeathPanelOptions : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("adRevive", &DeathPanelOptions::adRevive);
  }
  template <class M>
  static void DeclareMethods(M& m) {
    m("StartAgain", &DeathPanelOptions::StartAgain);
  }

  engine::Ptr<engine::GameObject> adRevive;  // the control that asks for the revive advertisement

  // The scene's player, when it has one.
  static void DeclareDependencies(engine::DependencyList& d);

  // Bound to the panel's start-again control.
  void StartAgain();

  void Update() override;

 private:
  engine::Ptr<Player> player_;
};
