#include "engine/render/ModelVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void ModelVisibility::OnEnable() {
  registry_ = &gameObject().world()->Get<RenderWorld>();
  registry_->Add(*this);
}

ModelVisibility::~ModelVisibility() { Unregister(); }

void ModelVisibility::OnDisable() { Unregister(); }

void ModelVisibility::Unregister() {
  if (registry_) registry_->Remove(*this);
  registry_ = nullptr;
}

}  // namespace engine
