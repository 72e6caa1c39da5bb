#pragma once
// The scenes of an asset folder are the files "scenes/<name>.scene.json" directly in it,
// and a scene is named by one of those names and by nothing else: a name is looked up
// among them, never turned into a path, so that no name ("../../elsewhere/x") reaches a
// file outside the folder. The command line's --scene, scene data (SceneName fields) and
// every scene load keep to this rule.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Fields.h"

namespace engine {

// Sorted; empty when the folder has no scenes or cannot be read.
std::vector<std::string> SceneNamesIn(const std::string& assetRoot);
bool IsSceneName(const std::string& assetRoot, const std::string& name);
// "no scene 'x' (the scenes are Bootstrap, Game)", the name quoted safely.
std::string UnknownSceneMessage(const std::string& assetRoot, const std::string& name);

// A field naming a scene to load: the loader refuses a name that is not one of the asset
// folder's scenes, naming the file, the object and the field.
class SceneName {
 public:
  SceneName() = default;
  SceneName(std::string name) : name_(std::move(name)) {}  // NOLINT: a name is a scene name
  SceneName(const char* name) : name_(name) {}             // NOLINT
  const std::string& str() const { return name_; }
  bool empty() const { return name_.empty(); }

 private:
  std::string name_;
};

template <>
struct FieldTraits<SceneName> {
  static void Load(const Json& v, SceneName& out, LoadContext& ctx);
};

}  // namespace engine
