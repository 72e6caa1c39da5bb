/*
 * Copies object trees and brings the copies into the world. CloneTree makes a detached copy,
 * InstantiateAsleep places it and hands it to the current world, and the other functions inject it
 * and then wake it. Instantiate injects from the loaded scene's container, if there is one;
 * InstantiateInjected uses the container it is given and leaves the waking to the scene build
 * while that container is staging.
 */
#include "engine/scene/Template.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Template::Template(std::string templateName, std::vector<std::unique_ptr<GameObject>> objects)
    : name_(std::move(templateName)), objects_(std::move(objects)) {
  // root() dereferences the first object, so an empty template is refused here.
  if (objects_.empty()) throw std::logic_error("template " + name_ + " has no objects");
}

Template::~Template() = default;

// Works in two passes. The first walks the tree with a stack, makes the objects and components and
// records each original with its copy in map; the second copies the fields through that complete
// map.
std::vector<std::unique_ptr<GameObject>> CloneTree(const GameObject& root) {
  std::vector<std::unique_ptr<GameObject>> copies;
  std::vector<std::pair<const Component*, Component*>> componentPairs;
  CloneMap map;

  struct Pending {
    const GameObject* original;
    GameObject* parentCopy;
  };
  std::vector<Pending> pending{{&root, nullptr}};
  while (!pending.empty()) {
    // Copied out of the stack, since pop_back destroys the entry.
    const auto [original, parentCopy] = pending.back();
    pending.pop_back();
    auto copy = std::make_unique<GameObject>(original->name);
    GameObject& c = *copy;
    c.SetSourceFileAs(*original);
    c.tag = original->tag;
    c.layer = original->layer;
    c.SetActive(original->activeSelf());
    const Transform& from = original->transform();
    Transform& to = c.transform();
    if (parentCopy) to.SetParent(&parentCopy->transform(), false);
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    map.Add(original, &c);
    map.Add(&from, &to);
    for (const auto& component : original->components()) {
      // The new GameObject already has its own Transform, filled in above, so the original's is
      // not created a second time.
      if (component.get() == &from) continue;
      const ComponentType* type = component->type();
      if (!type) throw std::logic_error("cannot copy '" + original->Path() + "': a component has no registered type");
      Component* made = c.AddComponent(type->create());
      made->SetEnabled(component->enabled());
      map.Add(component.get(), made);
      componentPairs.emplace_back(component.get(), made);
    }
    copies.push_back(std::move(copy));
    const auto& children = from.children();
    // Pushed in reverse because the last entry pushed is taken first: a root with children A and B
    // comes out as root, A, A's descendants, B, so parents come before children and siblings keep
    // their order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back({&(*it)->gameObject(), &c});
  }
  // Fields last, so references inside the tree can point at the copies.
  for (const auto& [original, copy] : componentPairs)
    for (const auto& field : original->type()->fields) field->Copy(*original, *copy, map);
  return copies;
}

GameObject* InstantiateAsleep(const Template& original, Transform* parent, const glm::vec3* position,
                              const glm::quat* rotation) {
  World* world = World::Current();
  if (!world) throw std::logic_error("a template copy needs a running world");
  auto copies = CloneTree(original.root());
  // Taken before the copies are moved into the world, after which the vector can no longer be
  // relied on.
  GameObject* root = copies.front().get();
  if (parent) root->transform().SetParent(parent, false);
  // Set after parenting: SetParent with false keeps the local pose, so a world position given
  // earlier would shift with the parent.
  if (position) root->transform().SetPosition(*position);
  if (rotation) root->transform().SetRotation(*rotation);
  world->Adopt(std::move(copies), false);
  return root;
}

namespace {
GameObject* Woken(GameObject* root) {
  World::Current()->Wake({root});
  return root;
}

// Spawned creatures, food and traffic reach the scene's services as its own objects do.
GameObject* WokenInScene(GameObject* root) {
  // UnloadActiveScene sets the scene container to null, so a copy made before the next scene's
  // container is set wakes without injection.
  if (Container* scene = World::Current()->sceneContainer()) scene->Inject(*root);
  return Woken(root);
}
}  // namespace

GameObject* Instantiate(const Template& original, Transform* parent) {
  return WokenInScene(InstantiateAsleep(original, parent, nullptr, nullptr));
}

GameObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  return WokenInScene(InstantiateAsleep(original, parent, &position, &rotation));
}

namespace {
GameObject* Injected(Container& container, GameObject* root) {
  container.Inject(*root);
  // During staging the root is only collected, and LoadSceneNow wakes it together with the scene's
  // own roots.
  if (std::vector<GameObject*>* staging = container.staging())
    staging->push_back(root);
  else
    Woken(root);
  return root;
}
}  // namespace

GameObject* InstantiateInjected(Container& container, const Template& original, Transform* parent) {
  return Injected(container, InstantiateAsleep(original, parent, nullptr, nullptr));
}

GameObject* InstantiateInjected(Container& container, const Template& original, const glm::vec3& position,
                                const glm::quat& rotation, Transform* parent) {
  return Injected(container, InstantiateAsleep(original, parent, &position, &rotation));
}

}  // namespace engine
