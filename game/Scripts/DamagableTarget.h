#pragma once
// A target that can be attacked; what a hit does is up to the creature built on it.
#include "Scripts/Target.h"

class DamagableTarget : public Target {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    Target::DeclareFields(f);
  }

  virtual void RecieveDamage(int damage);
};
