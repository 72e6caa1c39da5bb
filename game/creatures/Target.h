#pragma once
// Base of everything with an interaction volume: a trigger sphere sized when the
// component first runs, and two broadcast events telling the game that the player is
// at (or has left) such a volume.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/SphereCollider.h"

class Target : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("radiusToInteract", &Target::radiusToInteract);
  }

  // Raised while the player is inside a volume (on entry and every physics step after).
  static inline engine::Event<> OnPlayerEnter;
  static inline engine::Event<> OnPlayerExit;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  static bool IsPlayer(const engine::Collider& other);

  float radiusToInteract = 1;
  engine::Ptr<engine::SphereCollider> radiusCollider;
};
