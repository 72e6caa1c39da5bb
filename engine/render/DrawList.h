#pragma once
// Everything one frame draws, gathered on the CPU from a world: the camera, the
// lighting, the visible renderers batched by mesh (one instanced draw each) and the
// blob shadows. Building it needs no GL, so it is tested and measured headless.
#include <array>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/OcclusionBuffer.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class GameObject;
class RenderSettings;
class RenderWorld;

struct MeshInstance {
  glm::mat4 model;
  glm::vec4 color;
  float emission = 0.0f;  // see MeshRenderer::emission
};

// A dark soft disc lying on the ground.
struct ShadowDisc {
  glm::vec3 center;
  float radius;
  float opacity;
};

struct DrawList {
  bool hasCamera = false;
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};  // the sky

  glm::vec3 lightDirection{0.0f, -1.0f, 0.0f};  // the way the light travels
  glm::vec3 lightColor{0.0f};                   // colour times intensity; black without a light
  glm::vec3 ambientSky{0.0f};
  glm::vec3 ambientGround{0.0f};
  glm::vec3 fogColor{0.0f};
  int fogMode = -1;  // -1 off, else the FogMode
  float fogDensity = 0.0f;
  float fogStart = 0.0f;
  float fogEnd = 0.0f;

  // Instances by mesh: opaque ones, and those whose colour's alpha is below 1, which are
  // blended over everything else. With fog, a long box or plane comes as a grid of cells
  // (fog is worked out per vertex).
  using Batches = std::array<std::vector<MeshInstance>, static_cast<std::size_t>(PrimitiveType::Count)>;
  Batches batches;
  Batches far;  // opaque round meshes small in the view: drawn with the coarser meshes
  Batches transparent;
  std::vector<ShadowDisc> shadows;
  // Working storage of the shadow pass, the near-to-far ordering and the leaving out of what
  // big boxes hide, kept to spare allocations.
  std::vector<std::pair<const GameObject*, Bounds>> shadowCasters;
  std::vector<std::pair<float, MeshInstance>> sortKeys;
  OcclusionBuffer occlusion;

  std::size_t InstanceCount() const;
};

// Fills list from the world's last visibility pass (reusing its storage). What lies wholly
// behind the nearest big solid boxes is left out (see OcclusionBuffer); the visibility pass,
// and so what components hear of it, is unchanged by that.
void BuildDrawList(const RenderWorld& world, const RenderSettings& settings, DrawList& list);

}  // namespace engine
