/*
 * Builds an object around its Transform and runs the lifecycle of its components as the object's
 * activity in the hierarchy changes. SetActive and Transform::SetParent both note the activity
 * before their change and then call OnHierarchyActivityMayHaveChanged, which walks the subtree
 * with Activate or Deactivate only if the answer differs. Components get Awake once, at their
 * first activation, and are then enabled and disabled with the object. Lifecycle methods can
 * change the object during the walk, so Activate checks the state again after them.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
  // components_ owns the Transform; transform_ is a plain pointer to it, so it must stay in the
  // list as long as the object lives.
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  PrepareComponent(*transform_, 0, nullptr);
  transform_->gameObject_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->ParentObject())
    if (!o->activeSelf_) return false;
  return true;
}

GameObject* GameObject::ParentObject() const {
  Transform* parent = transform_->parent();
  return parent ? &parent->gameObject() : nullptr;
}

std::string GameObject::Path() const {
  const GameObject* parent = ParentObject();
  return parent ? parent->Path() + "/" + name : name;
}

const std::string& GameObject::sourceFile() const {
  static const std::string none;
  return sourceFile_ ? *sourceFile_ : none;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  OnHierarchyActivityMayHaveChanged(wasActive);
}

void GameObject::OnHierarchyActivityMayHaveChanged(bool wasActive) {
  // An object not yet live, or already queued for destruction, only keeps the new flag; no
  // lifecycle method runs.
  if (!live_ || destroyQueued_) return;
  const bool now = activeInHierarchy();
  if (now && !wasActive)
    Activate();
  else if (!now && wasActive)
    Deactivate();
}

void GameObject::Activate() {
  // Indexes, not iterators: lifecycle methods may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyQueued_) continue;
    if (!c.awoken_) {
      // Set before the call, so that an Awake that switches the object off and on again is not run
      // a second time by the nested Activate.
      c.awoken_ = true;
      c.Awake();
      if (!activeInHierarchy()) return;  // Awake switched the object off
    }
    if (c.enabled_ && !c.enabledInWorld_) {
      c.EnableInWorld();
      if (!activeInHierarchy()) return;
    }
  }
  // A copy, because lifecycle methods of a child may reparent or reorder the children during the
  // loop.
  const auto children = transform_->children();
  for (Transform* child : children) {
    GameObject& o = child->gameObject();
    if (o.activeSelf_ && o.live_ && !o.destroyQueued_) o.Activate();
  }
}

void GameObject::Deactivate() {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    c.StopAllCoroutines();
    c.DisableInWorld();
  }
  const auto children = transform_->children();
  for (Transform* child : children) {
    GameObject& o = child->gameObject();
    if (o.activeSelf_ && o.live_) o.Deactivate();
  }
}

void GameObject::PrepareComponent(Component& component, std::uint8_t hooks, const DependencyTable* dependencies) {
  component.gameObject_ = this;
  component.hooks_ = hooks;
  component.dependencies_ = dependencies;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  if (world_) world_->ComponentAdded(*raw);
  // Otherwise Awake waits for the first Activate.
  if (live_ && activeInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_ && !raw->destroyQueued_ && activeInHierarchy()) raw->EnableInWorld();
  }
  return raw;
}

void GameObject::RemoveComponentWhileBuilding(Component& component) {
  if (world_ || &component == transform_)
    throw std::logic_error("only a component of an object being built can be removed");
  std::erase_if(components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void GameObject::CollectInChildren(bool includeInactive, const std::function<bool(Component*)>& visit) const {
  // With the start known to be active in the hierarchy, each child's own flag is enough further
  // down.
  if (!includeInactive && !activeInHierarchy()) return;
  // Iterative pre-order walk: deep hierarchies must not exhaust the stack.
  std::vector<const GameObject*> pending{this};
  while (!pending.empty()) {
    const GameObject* o = pending.back();
    pending.pop_back();
    for (const auto& c : o->components_)
      if (!visit(c.get())) return;
    const auto& children = o->transform_->children();
    // Pushed last to first, so that the first child is popped next: children A, B give the order
    // A, A's subtree, B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      const GameObject& child = (*it)->gameObject();
      if (includeInactive || child.activeSelf_) pending.push_back(&child);
    }
  }
}

}  // namespace engine
