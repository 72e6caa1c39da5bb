/*
 * Keeps a model's registry entry in step with its enabled state; destruction leaves the registry
 * too.
 */
#include "engine/render/ModelVisibility.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void ModelVisibility::OnEnable() { entry_.Enter(*this); }

ModelVisibility::~ModelVisibility() { entry_.Leave(*this); }

void ModelVisibility::OnDisable() { entry_.Leave(*this); }

}  // namespace engine
