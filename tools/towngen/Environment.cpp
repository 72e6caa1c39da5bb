// Light, fog and the camera of a summer afternoon.
#include "Builders.h"

namespace towngen {

void AddEnvironment(Town& town) {
  SceneNode& environment = town.Group("Environment");

  SceneNode lighting = Anchor("Lighting", glm::vec3(0.0f));
  lighting.components.push_back(Json{{"type", "SceneLighting"},
                                     {"ambientLight", Number4({0.46f, 0.48f, 0.54f, 1.0f})},
                                     {"fogColor", Number4({0.78f, 0.85f, 0.92f, 1.0f})},
                                     {"fogMode", "Linear"},
                                     {"fogStartDistance", 60.0},
                                     {"fogEndDistance", 260.0}});
  environment.Add(std::move(lighting));

  // The town is large: a slightly coarser voxel halves the mesh's build time, and every
  // passage is wider than two voxels.
  SceneNode navigation = Anchor("Navigation", glm::vec3(0.0f));
  navigation.components.push_back(Json{{"type", "NavMeshSettings"}, {"cellSize", 0.2}});
  environment.Add(std::move(navigation));

  // Afternoon sun: high in the south-west, warm.
  SceneNode sun = Anchor("Sun", {0.0f, 50.0f, 0.0f});
  sun.rotation = {48.0f, 35.0f, 0.0f};
  sun.components.push_back(
      Json{{"type", "Light"}, {"color", Number4({1.0f, 0.94f, 0.82f, 1.0f})}, {"intensity", 0.95}});
  environment.Add(std::move(sun));

  // Looks over the park from the spawn corner until a camera rig takes over.
  SceneNode camera = Anchor("Main Camera", {-30.0f, 12.0f, -30.0f});
  camera.tag = "MainCamera";
  camera.rotation = {22.0f, 45.0f, 0.0f};
  // A near plane close to the lens: the follow camera's sphere, which keeps walls off it,
  // can then stay small in the cat's narrow places. People walking past the lens fade. At
  // night the cat keeps at least 0.55 of its colours, readable away from the lamps.
  camera.components.push_back(Json{{"type", "Camera"},
                                   {"nearClipPlane", 0.1},
                                   {"fadeNearDistance", 1.0},
                                   {"subjectLeastLight", 0.55},
                                   {"backgroundColor", Number4({0.62f, 0.78f, 0.95f, 1.0f})}});
  environment.Add(std::move(camera));
}

}  // namespace towngen
