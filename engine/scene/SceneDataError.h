#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Bad scene, template or asset data. The message names the file, the object path
// and the field; the program reports it in one line and exits with status 2.
struct SceneDataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class GameObject;

// A check a component makes after loading: "<file>: object '<path>': <message>", with the
// file the object was read from (GameObject::sourceFile), when it was read from one.
SceneDataError ObjectDataError(const GameObject& object, const std::string& message);

}  // namespace engine
