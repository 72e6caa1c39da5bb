#pragma once
// Builds object trees outside the world from scene and template files.
//
// A scene file is {"objects": [object, ...]}; a template file is one object. An object:
//   {"name": "Cat", "id": "cat", "tag": "Player", "layer": "Default", "active": true,
//    "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "CatController", "enabled": true, "speed": 2.5}],
//    "children": [object, ...]}
// or a copy of a template with overrides: {"template": "Cat", "name": ..., "transform": ...,
// "components": [...]} where a listed component type already on the copy's root has its
// fields overridden and any other is added; {"type": "CatUserInput", "removed": true} takes
// the copy's component of that type off instead. Field values: see Fields.h; references are
// {"ref": "Root/Child"} (a path from a top-level object of the same file) or {"ref": "#id"}.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Assets;
class GameObject;

struct BuiltObjects {
  std::vector<std::unique_ptr<GameObject>> objects;  // parents before children
  std::vector<GameObject*> roots;
};

// Throws SceneDataError naming the file, the object path and the field.
BuiltObjects LoadSceneFile(Assets& assets, const std::string& path);
std::vector<std::unique_ptr<GameObject>> LoadTemplateFile(Assets& assets, const std::string& path);

}  // namespace engine
