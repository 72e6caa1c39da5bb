#pragma once
// A target that can be attacked; what a hit does is up to the creature built on it.
#include "engine/scene/Template.h"
#include "game/targets/Target.h"

class DamageableTarget : public Target {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    Target::DeclareFields(f);
  }

  virtual void ReceiveDamage(int damage);

 protected:
  // Prey killed by a strike: a copy of drop stands upright, unparented, where this
  // target was, and this target's object is removed at the end of the frame.
  void DieLeaving(engine::TemplateRef drop);
};
