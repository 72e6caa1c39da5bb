#pragma once
// The objects the generator emits, kept as plain data until they are written out as the
// scene file. Numbers are rounded to millimetres so that the output is stable.
#include <deque>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace towngen {

using Json = nlohmann::ordered_json;

// Children (and the town's roots) are kept in deques: builders hold references to objects
// while adding more, and a deque does not move what it holds when it grows.
struct SceneNode {
  std::string name;
  std::string templateName;  // an instance of assets/templates/<templateName>.json
  std::string layer;
  std::string tag;
  bool active = true;
  glm::vec3 position{0.0f};
  glm::vec3 rotation{0.0f};  // euler degrees
  glm::vec3 scale{1.0f};
  std::vector<Json> components;
  std::deque<SceneNode> children;

  SceneNode& Add(SceneNode child);
  // The child of that name, or the object at a "Child/Grandchild" path; logic_error if absent.
  SceneNode& Child(const std::string& childName);
  SceneNode& At(const std::string& path);
};

Json ToJson(const SceneNode& node);

// Field values: a reference to the object at a scene path, and a template by name.
Json Ref(const std::string& path);
Json TemplateRef(const std::string& templateName);

// Component records.
Json MeshRenderer(const std::string& mesh, const glm::vec4& color, bool castShadow = false);
Json BoxCollider(bool isTrigger = false, const glm::vec3& size = glm::vec3(1.0f));
Json Number3(const glm::vec3& v);
Json Number4(const glm::vec4& v);
double Round(double v);
// "Stem_07": numbered names sort in the order they were made.
std::string Numbered(const std::string& stem, int n);

// A named empty object at the origin: a folder of objects.
SceneNode Group(std::string name);
// A named empty object: where later components attach.
SceneNode Anchor(std::string name, const glm::vec3& position, float yaw = 0.0f);
// An anchor with a box-shaped trigger volume of the given size, its base at position.
SceneNode Zone(std::string name, const glm::vec3& position, const glm::vec3& size);
// The layer of everything solid a cat may stand on besides the ground itself; the cat's
// ground check takes both.
inline constexpr const char* kSurfaceLayer = "Surface";
// A visible part: a primitive scaled to size, optionally solid (then on kSurfaceLayer).
SceneNode Part(std::string name, const std::string& mesh, const glm::vec3& center, const glm::vec3& size,
               const glm::vec4& color, bool solid);
// The part with its renderer's slot set: its role, which the game's components look for
// (coats colour a cat by slot; the town's lights find lamps and windows by it).
SceneNode InSlot(SceneNode part, const std::string& slot);
// A thin drawn rectangle lying on the ground, its top at top; on the "Ground" layer, so
// that shadows fall on it rather than on the ground underneath.
SceneNode Decal(std::string name, float x0, float x1, float z0, float z1, float top, const glm::vec4& color);
// A template instance.
SceneNode Instance(std::string name, const std::string& templateName, const glm::vec3& position, float yaw = 0.0f);

}  // namespace towngen
