#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"

namespace engine {

glm::vec3 Light::direction() const { return transform().forward(); }

void Light::OnEnable() {
  registry_ = &gameObject().world()->Get<RenderWorld>();
  registry_->Add(*this);
}

Light::~Light() { Unregister(); }

void Light::OnDisable() { Unregister(); }

void Light::Unregister() {
  if (registry_) registry_->Remove(*this);
  registry_ = nullptr;
}

}  // namespace engine
