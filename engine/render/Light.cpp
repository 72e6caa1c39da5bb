/*
 * Keeps a light's registry entry in step with its enabled state; destruction leaves the registry
 * too.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"

namespace engine {

glm::vec3 Light::direction() const { return transform().forward(); }

void Light::OnEnable() { entry_.Enter(*this); }

Light::~Light() { entry_.Leave(*this); }

void Light::OnDisable() { entry_.Leave(*this); }

}  // namespace engine
