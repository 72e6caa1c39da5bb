#pragma once
// The cat's body as its template builds it: a capsule lying along +Z and a 0.5 kg body
// that never tips over.
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace cattest {

inline engine::Rigidbody* AddCatBody(engine::GameObject& cat) {
  auto* capsule = cat.AddComponent<engine::CapsuleCollider>();
  capsule->SetRadius(0.17f);
  capsule->SetHeight(0.72f);
  capsule->SetDirection(2);
  capsule->SetCenter({0, 0.17f, 0});
  auto* body = cat.AddComponent<engine::Rigidbody>();
  body->SetMass(0.5f);
  body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  return body;
}

}  // namespace cattest
