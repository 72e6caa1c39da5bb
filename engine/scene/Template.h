#pragma once
// An object template: an object tree kept outside the world, from which copies
// are made at run time (Instantiate). Templates are loaded once from
// assets/templates/<name>.json and shared.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Container;
class GameObject;
class Transform;

class Template {
 public:
  Template(std::string templateName, std::vector<std::unique_ptr<GameObject>> objects);
  ~Template();
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;

  const std::string& name() const { return name_; }
  GameObject& root() const { return *objects_.front(); }

 private:
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // root first
};

using TemplateRef = const Template*;

// A template whose root carries a T, for the fields of code that copies it and then counts
// on the T: the loader refuses a template without one (Fields.h). Reads as a TemplateRef.
template <class T>
class TemplateOf {
 public:
  TemplateOf() = default;
  TemplateOf(TemplateRef checked) : template_(checked) {}  // NOLINT: code that sets one has checked it
  operator TemplateRef() const { return template_; }       // NOLINT: reads like the plain pointer
  const Template& operator*() const { return *template_; }
  TemplateRef operator->() const { return template_; }

 private:
  TemplateRef template_ = nullptr;
};

// A detached copy of an object tree (root first), with references inside it remapped.
std::vector<std::unique_ptr<GameObject>> CloneTree(const GameObject& root);

// A live copy in the current world, woken at once. The root's local pose is the template's
// unless a position and rotation are given. While a scene is loaded the copy is injected
// from its container first (World::sceneContainer), as the scene's own objects were.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
// The same copy taken into the current world but not yet woken, so that its maker can
// prepare it first and then wake it (World::Wake). Position and rotation may be null.
GameObject* InstantiateAsleep(const Template& original, Transform* parent, const glm::vec3* position,
                              const glm::quat* rotation);
// A live copy whose components get their services from the container before it wakes.
// While the container is staging a scene build, the copy wakes with the scene instead.
GameObject* InstantiateInjected(Container& container, const Template& original, Transform* parent = nullptr);
GameObject* InstantiateInjected(Container& container, const Template& original, const glm::vec3& position,
                                const glm::quat& rotation, Transform* parent = nullptr);

}  // namespace engine
