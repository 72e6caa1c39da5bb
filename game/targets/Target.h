#pragma once
// Base of everything with an interaction volume: a trigger sphere sized when the
// component first runs, telling the scene's TargetNotices that the player is at (or has
// left) such a volume.
#include "engine/core/Component.h"
#include "engine/physics/SphereCollider.h"
#include "game/targets/TargetNotices.h"

class Target : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("radiusToInteract", &Target::radiusToInteract);
  }

  // The scene's notices; none in a scene without a player (nothing is told). Kinds that
  // declare more call this first.
  static void DeclareDependencies(engine::DependencyList& d);

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  static bool IsPlayer(const engine::Collider& other);
  // The player is at this target (each physics step while inside), or has left it.
  void TellPlayerAt() const;
  void TellPlayerLeft() const;

  float radiusToInteract = 1;
  engine::Ptr<engine::SphereCollider> radiusCollider;

 private:
  TargetNotices* notices_ = nullptr;
};
