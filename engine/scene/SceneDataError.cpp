/*
 * Prefixes a component's complaint with the object's source file and path; an object with no
 * source file gets no file part.
 */
#include "engine/scene/SceneDataError.h"

#include "engine/core/GameObject.h"

namespace engine {

SceneDataError ObjectDataError(const GameObject& object, const std::string& message) {
  const std::string& file = object.sourceFile();
  return SceneDataError((file.empty() ? "" : file + ": ") + "object '" + object.Path() + "': " + message);
}

}  // namespace engine
