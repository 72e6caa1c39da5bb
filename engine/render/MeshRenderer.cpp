/*
 * Ties a mesh renderer to its world's RenderWorld and works out its shadow owner, its model and
 * its world bounds. Awake registers it, Start settles the two links from the objects above it, and
 * both OnDestroy and the destructor unregister it. Bounds are cached and recomputed on request.
 */
#include "engine/render/MeshRenderer.h"

#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/render/ModelVisibility.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

MeshRenderer::~MeshRenderer() { Unregister(); }

void MeshRenderer::Awake() { gameObject().world()->Get<RenderWorld>().Add(*this); }

namespace {
// Bodies and agents by name, so that drawing does not depend on the physics or navigation modules.
bool IsShadowRoot(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (const auto* renderer = dynamic_cast<const MeshRenderer*>(c.get()); renderer && renderer->castShadow)
      return true;
    const Component& component = *c;
    // Looked up by the component's dynamic type; one that is not registered gives null and is
    // passed over.
    const ComponentType* type = TypeRegistry::Instance().Find(std::type_index(typeid(component)));
    if (type && (type->name == "Rigidbody" || type->name == "NavMeshAgent")) return true;
  }
  return false;
}
}  // namespace

void MeshRenderer::Start() {
  // Walks from its own object upwards and stops at the first root, so the nearest one owns the
  // shadow.
  for (Transform* t = &transform(); t && !shadowOwner_; t = t->parent())
    if (IsShadowRoot(t->gameObject())) shadowOwner_ = &t->gameObject();
  model_ = gameObject().GetComponentInParent<ModelVisibility>();
}

void MeshRenderer::OnDestroy() { Unregister(); }

void MeshRenderer::Unregister() {
  if (registry_) registry_->Remove(*this);
}

const Bounds& MeshRenderer::worldBounds() const {
  if (registry_)
    registry_->TakeMovedRenderers();
  else
    boundsStale_ = true;  // no watch tells it of moves
  // SetMesh does not mark the bounds stale, so the mesh is compared as well. The Count it starts
  // with forces the first computation.
  if (boundsStale_ || boundsMesh_ != mesh_) {
    bounds_ = PrimitiveBounds(mesh_).Transformed(transform().localToWorldMatrix());
    boundsStale_ = false;
    boundsMesh_ = mesh_;
  }
  return bounds_;
}

}  // namespace engine
