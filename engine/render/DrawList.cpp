#include "engine/render/DrawList.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

glm::vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

constexpr float kShadowOpacity = 0.5f;
constexpr float kShadowFadeHeight = 4.0f;  // a body this high above the ground casts no disc
constexpr float kShadowLift = 0.02f;       // above the ground, against z-fighting

// Shadows land on the highest renderer of the "Ground" layer under the body.
class GroundFinder {
 public:
  explicit GroundFinder(const std::vector<MeshRenderer*>& renderers) {
    const int layer = Layers::NameToLayer("Ground");
    if (layer < 0) return;
    for (const MeshRenderer* r : renderers)
      if (r->gameObject().layer == layer && r->isActiveAndEnabled()) ground_.push_back(r->worldBounds());
  }
  std::optional<float> HeightBelow(const glm::vec3& point) const {
    std::optional<float> best;
    for (const Bounds& b : ground_) {
      const glm::vec3 low = b.min(), high = b.max();
      if (point.x < low.x || point.x > high.x || point.z < low.z || point.z > high.z) continue;
      if (high.y > point.y + 0.05f) continue;
      if (!best || high.y > *best) best = high.y;
    }
    return best;
  }

 private:
  std::vector<Bounds> ground_;
};

void AddShadows(const RenderWorld& world, DrawList& list) {
  auto& casters = list.shadowCasters;
  casters.clear();
  for (const MeshRenderer* r : world.renderers())
    if (r->isActiveAndEnabled())
      if (const GameObject* owner = r->shadowOwner()) casters.push_back({owner, r->worldBounds()});
  if (casters.empty()) return;
  // One disc per model: the renderers of one owner side by side, their boxes merged.
  std::sort(casters.begin(), casters.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const GroundFinder ground(world.renderers());
  for (std::size_t i = 0; i < casters.size();) {
    Bounds b = casters[i].second;
    std::size_t j = i + 1;
    for (; j < casters.size() && casters[j].first == casters[i].first; ++j) b.Encapsulate(casters[j].second);
    i = j;
    const glm::vec3 bottom(b.center.x, b.min().y, b.center.z);
    const float groundY = ground.HeightBelow(bottom).value_or(bottom.y);
    const float height = bottom.y - groundY;
    const float fade = 1.0f - std::clamp(height / kShadowFadeHeight, 0.0f, 1.0f);
    if (fade <= 0.0f) continue;
    const float radius = std::max(b.extents.x, b.extents.z) * (1.15f + 0.25f * (1.0f - fade));
    list.shadows.push_back({{bottom.x, groundY + kShadowLift, bottom.z}, radius, kShadowOpacity * fade});
  }
}

void SetLighting(const RenderWorld& world, const RenderSettings& settings, DrawList& list) {
  if (const Light* sun = world.sun()) {
    list.lightDirection = sun->direction();
    list.lightColor = Rgb(sun->color()) * sun->intensity;
  } else {
    list.lightColor = glm::vec3(0.0f);
  }
  list.ambientSky = Rgb(settings.ambientLight);
  list.ambientGround = list.ambientSky * std::clamp(settings.ambientGroundShade, 0.0f, 1.0f);
  list.fogColor = Rgb(settings.fogColor);
  list.fogMode = settings.fog ? static_cast<int>(settings.fogMode) : -1;
  list.fogDensity = settings.fogDensity;
  list.fogStart = settings.fogStartDistance;
  list.fogEnd = settings.fogEndDistance;
}

}  // namespace

std::size_t DrawList::InstanceCount() const {
  std::size_t n = 0;
  for (const auto& batch : batches) n += batch.size();
  for (const auto& batch : transparent) n += batch.size();
  return n;
}

void BuildDrawList(const RenderWorld& world, const RenderSettings& settings, DrawList& list) {
  for (auto& batch : list.batches) batch.clear();
  for (auto& batch : list.transparent) batch.clear();
  list.shadows.clear();
  const Camera* camera = world.mainCamera();
  list.hasCamera = camera != nullptr;
  if (!camera) return;
  list.view = camera->viewMatrix();
  list.projection = camera->projectionMatrix();
  list.cameraPosition = camera->transform().position();
  list.clearColor = settings.fog && settings.skyFromFog ? ToVector(settings.fogColor) : ToVector(camera->backgroundColor());
  SetLighting(world, settings, list);

  for (const MeshRenderer* r : world.visibleRenderers()) {
    auto& batches = r->colorVector().w < 1.0f ? list.transparent : list.batches;
    batches[static_cast<std::size_t>(r->mesh())].push_back({r->transform().localToWorldMatrix(), r->colorVector()});
  }
  AddShadows(world, list);
}

}  // namespace engine
