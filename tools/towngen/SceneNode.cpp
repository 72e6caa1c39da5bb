/*
 * Builds scene objects as plain trees and turns them into JSON. Small builders stack on one
 * another: Zone and Instance start from Anchor, Decal from Part, and Part adds component records
 * from MeshRenderer and BoxCollider. Callers nest the results with Add, and ToJson then walks the
 * tree recursively, leaving out optional fields that still hold their default. References between
 * objects are only path strings, which nothing here resolves.
 */
#include "SceneNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace towngen {

SceneNode& SceneNode::Add(SceneNode child) {
  children.push_back(std::move(child));
  return children.back();
}

// Searches direct children only; of several with the same name, the first in the list is returned.
SceneNode& SceneNode::Child(const std::string& childName) {
  for (auto& child : children)
    if (child.name == childName) return child;
  throw std::logic_error("no object " + name + "/" + childName);
}

SceneNode& SceneNode::At(const std::string& path) {
  SceneNode* node = this;
  // "A/B" takes "A" with from = 0, then "B" with from = 2, and stops at from = 4, past the size of
  // 3. An empty path still runs once and asks for a child with an empty name.
  for (std::size_t from = 0; from <= path.size();) {
    const std::size_t slash = std::min(path.find('/', from), path.size());
    node = &node->Child(path.substr(from, slash - from));
    from = slash + 1;
  }
  return *node;
}

Json Ref(const std::string& path) { return Json{{"ref", path}}; }
Json TemplateRef(const std::string& templateName) { return Json{{"template", templateName}}; }

double Round(double v) {
  const double r = std::round(v * 1000.0) / 1000.0;
  // For example -0.0004 rounds to -0.0, which compares equal to 0.0 and is replaced.
  return r == 0.0 ? 0.0 : r;  // no "-0"
}

std::string Numbered(const std::string& stem, int n) {
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, n < 100 ? "_%02d" : "_%03d", n);
  return stem + suffix;
}

Json Number3(const glm::vec3& v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }
Json Number4(const glm::vec4& v) { return Json::array({Round(v.x), Round(v.y), Round(v.z), Round(v.w)}); }

// Json keeps insertion order, so the order of these lines is the order of keys in the file. The
// name is written even when empty; a transform with no changed field stays null and is dropped.
Json ToJson(const SceneNode& node) {
  Json j;
  if (!node.templateName.empty()) j["template"] = node.templateName;
  j["name"] = node.name;
  if (!node.tag.empty()) j["tag"] = node.tag;
  if (!node.layer.empty()) j["layer"] = node.layer;
  if (!node.active) j["active"] = false;
  Json transform;
  if (node.position != glm::vec3(0.0f)) transform["position"] = Number3(node.position);
  if (node.rotation != glm::vec3(0.0f)) transform["rotation"] = Number3(node.rotation);
  if (node.scale != glm::vec3(1.0f)) transform["scale"] = Number3(node.scale);
  if (!transform.empty()) j["transform"] = transform;
  if (!node.components.empty()) j["components"] = node.components;
  if (!node.children.empty()) {
    Json children = Json::array();
    for (const auto& child : node.children) children.push_back(ToJson(child));
    j["children"] = children;
  }
  return j;
}

Json MeshRenderer(const std::string& mesh, const glm::vec4& color, bool castShadow) {
  Json j{{"type", "MeshRenderer"}, {"mesh", mesh}, {"color", Number4(color)}};
  if (castShadow) j["castShadow"] = true;
  return j;
}

Json BoxCollider(bool isTrigger, const glm::vec3& size) {
  Json j{{"type", "BoxCollider"}};
  if (isTrigger) j["isTrigger"] = true;
  if (size != glm::vec3(1.0f)) j["size"] = Number3(size);
  return j;
}

SceneNode Group(std::string name) {
  SceneNode node;
  node.name = std::move(name);
  return node;
}

SceneNode Anchor(std::string name, const glm::vec3& position, float yaw) {
  SceneNode node;
  node.name = std::move(name);
  node.position = position;
  node.rotation = {0.0f, yaw, 0.0f};
  return node;
}

SceneNode Zone(std::string name, const glm::vec3& position, const glm::vec3& size) {
  SceneNode node = Anchor(std::move(name), position);
  // The volume stands on the anchor's point; the collider is centred half its height up.
  Json trigger = BoxCollider(true, size);
  trigger["center"] = Number3({0.0f, size.y * 0.5f, 0.0f});
  node.components.push_back(trigger);
  return node;
}

namespace {
// The built-in meshes are not all unit-sized: the plane is 10 x 10, cylinders 2 high.
glm::vec3 UnitsOf(const std::string& mesh) {
  if (mesh == "Plane") return {10.0f, 1.0f, 10.0f};
  if (mesh == "Cylinder" || mesh == "Capsule") return {1.0f, 2.0f, 1.0f};
  return glm::vec3(1.0f);
}
}  // namespace

SceneNode Part(std::string name, const std::string& mesh, const glm::vec3& center, const glm::vec3& size,
               const glm::vec4& color, bool solid) {
  SceneNode node;
  node.name = std::move(name);
  node.position = center;
  const glm::vec3 units = UnitsOf(mesh);
  node.scale = size / units;
  node.components.push_back(MeshRenderer(mesh, color));
  if (solid) {
    // The collider takes the mesh's unscaled size because the node's scale applies to it too: a
    // Cylinder 0.34 high gets scale 0.34 / 2 = 0.17 and a collider 2 high, which again comes to
    // 0.34.
    node.components.push_back(BoxCollider(false, units));
    node.layer = kSurfaceLayer;  // the cat can stand on whatever is solid
  }
  return node;
}

SceneNode InSlot(SceneNode part, const std::string& slot) {
  for (Json& component : part.components)
    if (component.value("type", "") == "MeshRenderer") component["slot"] = slot;
  return part;
}

SceneNode Decal(std::string name, float x0, float x1, float z0, float z1, float top, const glm::vec4& color) {
  constexpr float kThickness = 0.01f;
  // Centred half the thickness below top: with top = 0.002 the box reaches from -0.008 to 0.002,
  // so over a floor at 0 only a sliver stands out.
  SceneNode decal = Part(std::move(name), "Box", {(x0 + x1) * 0.5f, top - kThickness * 0.5f, (z0 + z1) * 0.5f},
                         {x1 - x0, kThickness, z1 - z0}, color, false);
  decal.layer = "Ground";
  return decal;
}

SceneNode Instance(std::string name, const std::string& templateName, const glm::vec3& position, float yaw) {
  SceneNode node = Anchor(std::move(name), position, yaw);
  node.templateName = templateName;
  return node;
}

}  // namespace towngen
