#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/component_wise.hpp>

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

// Fog is worked out at the corners of triangles; a long flat mesh (the ground, a road) is
// drawn as cells of about this size so that it fogs by distance along its length too.
constexpr float kFogCell = 16.0f;
constexpr int kMostCells = 32;  // along one side
// A round mesh whose size is below this share of its distance is drawn coarsely: at a
// 60 degree view 720 pixels high that is under about 17 pixels across.
constexpr float kFarSizeRatio = 1.0f / 40.0f;

bool IsRound(PrimitiveType mesh) {
  return mesh == PrimitiveType::Sphere || mesh == PrimitiveType::Capsule || mesh == PrimitiveType::Cylinder ||
         mesh == PrimitiveType::Cone;
}

// How many cells a side of this world length takes.
int CellsAlong(float length) { return std::clamp(static_cast<int>(std::ceil(length / kFogCell)), 1, kMostCells); }

// Boxes and planes split along their local X and Z into a grid of equal parts.
void AddInstance(std::vector<MeshInstance>& batch, PrimitiveType mesh, const glm::mat4& model, const glm::vec4& color,
                 float emission, bool fogged) {
  const float side = mesh == PrimitiveType::Plane ? 10.0f : 1.0f;  // the mesh's own size
  const bool splits = fogged && (mesh == PrimitiveType::Box || mesh == PrimitiveType::Plane);
  const int nx = splits ? CellsAlong(glm::length(glm::vec3(model[0])) * side) : 1;
  const int nz = splits ? CellsAlong(glm::length(glm::vec3(model[2])) * side) : 1;
  if (nx == 1 && nz == 1) {
    batch.push_back({model, color, emission});
    return;
  }
  const glm::mat4 cellScale =
      glm::scale(glm::mat4(1.0f), {1.0f / static_cast<float>(nx), 1.0f, 1.0f / static_cast<float>(nz)});
  for (int x = 0; x < nx; ++x)
    for (int z = 0; z < nz; ++z) {
      const glm::vec3 offset(side * ((static_cast<float>(x) + 0.5f) / static_cast<float>(nx) - 0.5f), 0.0f,
                             side * ((static_cast<float>(z) + 0.5f) / static_cast<float>(nz) - 0.5f));
      batch.push_back({model * glm::translate(glm::mat4(1.0f), offset) * cellScale, color, emission});
    }
}

// How far the eye is from the nearest point of the instance's box (squared): a big wall
// beside the camera comes before the small things behind it, and a road (its top above the
// ground's) before the ground under it.
float NearestDistance2(const MeshInstance& instance, const glm::vec3& halfSize, const glm::vec3& eye) {
  const glm::vec3 toEye = eye - glm::vec3(instance.model[3]);
  float d2 = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const glm::vec3 column(instance.model[axis]);
    const float length = glm::length(column);
    if (length <= 0.0f) continue;
    const float along = glm::dot(toEye, column) / length;
    const float outside = std::abs(along) - halfSize[axis] * length;
    if (outside > 0.0f) d2 += outside * outside;
  }
  return d2;
}

// Near to far: the rasteriser's depth test then skips shading what nearer things hide.
void SortNearToFar(std::vector<MeshInstance>& batch, PrimitiveType mesh, const glm::vec3& eye,
                   std::vector<std::pair<float, MeshInstance>>& keyed) {
  const glm::vec3 halfSize = PrimitiveBounds(mesh).extents;
  keyed.clear();
  for (const MeshInstance& instance : batch) keyed.push_back({NearestDistance2(instance, halfSize, eye), instance});
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < batch.size(); ++i) batch[i] = keyed[i].second;
}

// Boxes this tall and this wide (in metres) hide what is behind them: house walls, cars.
constexpr float kOccluderHeight = 1.5f;
constexpr float kOccluderWidth = 2.0f;
// The nearest this many of them; farther ones seldom hide anything the near ones do not.
constexpr std::size_t kMostOccluders = 32;

Bounds WorldBounds(const MeshInstance& instance, PrimitiveType mesh) {
  return PrimitiveBounds(mesh).Transformed(instance.model);
}

bool IsOccluder(const Bounds& bounds) {
  return 2.0f * bounds.extents.y >= kOccluderHeight &&
         2.0f * std::max(bounds.extents.x, bounds.extents.z) >= kOccluderWidth;
}

// Draws the nearest big opaque boxes into the occlusion buffer (the boxes come near to far).
void AddOccluders(const DrawList& list, OcclusionBuffer& occlusion) {
  occlusion.Begin(list.projection * list.view, list.cameraPosition);
  std::size_t added = 0;
  for (const MeshInstance& box : list.batches[static_cast<std::size_t>(PrimitiveType::Box)]) {
    if (added == kMostOccluders) break;
    if (!IsOccluder(WorldBounds(box, PrimitiveType::Box))) continue;
    occlusion.AddBox(box.model);
    ++added;
  }
}

void LeaveOutHidden(DrawList::Batches& batches, const OcclusionBuffer& occlusion) {
  for (std::size_t mesh = 0; mesh < batches.size(); ++mesh)
    std::erase_if(batches[mesh], [&](const MeshInstance& instance) {
      return occlusion.Hides(WorldBounds(instance, static_cast<PrimitiveType>(mesh)));
    });
}

// How much of a small thing near the lens still shows, 0..1 (see Camera::fadeNearDistance):
// gone at a fifth of the distance, whole at the distance.
float NearFade(const Bounds& bounds, const glm::vec3& eye, float fadeDistance) {
  if (fadeDistance <= 0.0f || 2.0f * glm::compMax(bounds.extents) >= Camera::kFadeSize) return 1.0f;
  const glm::vec3 nearest = glm::clamp(eye, bounds.min(), bounds.max());
  const float d = glm::distance(nearest, eye);
  if (d >= fadeDistance) return 1.0f;
  const float t = std::clamp((d - 0.2f * fadeDistance) / (0.8f * fadeDistance), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// How much a face turned to the sky is lit, 0..1 (the grey of ambient and sun on it).
float DaylightOnTop(const DrawList& list) {
  const glm::vec3 light = list.ambientSky + list.lightColor * std::max(0.0f, -list.lightDirection.y);
  return std::clamp((light.x + light.y + light.z) / 3.0f, 0.0f, 1.0f);
}

// The glow (see MeshRenderer::emission) that lifts a part lit at `daylight` to `least` of its colour.
float GlowFor(float least, float daylight) {
  if (least <= daylight || daylight >= 1.0f) return 0.0f;
  return std::clamp((least - daylight) / (1.0f - daylight), 0.0f, 1.0f);
}

// A faded part this faint is left out.
constexpr float kFadedOut = 0.02f;

}  // namespace

std::size_t DrawList::InstanceCount() const {
  std::size_t n = 0;
  for (const auto& batch : batches) n += batch.size();
  for (const auto& batch : far) n += batch.size();
  for (const auto& batch : transparent) n += batch.size();
  return n;
}

void BuildDrawList(const RenderWorld& world, const RenderSettings& settings, DrawList& list) {
  for (auto& batch : list.batches) batch.clear();
  for (auto& batch : list.far) batch.clear();
  for (auto& batch : list.transparent) batch.clear();
  list.shadows.clear();
  const Camera* camera = world.mainCamera();
  list.hasCamera = camera != nullptr;
  if (!camera) return;
  list.view = camera->viewMatrix();
  list.projection = camera->projectionMatrix();
  list.cameraPosition = camera->transform().position();
  list.clearColor =
      settings.fog && settings.skyFromFog ? ToVector(settings.fogColor) : ToVector(camera->backgroundColor());
  SetLighting(world, settings, list);

  const glm::vec3 eye = list.cameraPosition;
  const GameObject* subject = camera->subject.get();
  const float subjectGlow = GlowFor(camera->subjectLeastLight, DaylightOnTop(list));
  for (const MeshRenderer* r : world.visibleRenderers()) {
    const Bounds& bounds = r->worldBounds();
    glm::vec4 color = r->colorVector();
    const bool ofSubject = subject && r->shadowOwner() == subject;
    const float fadeDistance = ofSubject ? 0.0f : camera->fadeNearDistance;
    if (const float fade = NearFade(bounds, eye, fadeDistance); fade < 1.0f) {
      color.w *= fade;
      if (color.w < kFadedOut) continue;
    }
    const bool opaque = color.w >= 1.0f;
    const bool small = opaque && IsRound(r->mesh()) &&
                       2.0f * glm::compMax(bounds.extents) < kFarSizeRatio * glm::distance(bounds.center, eye);
    auto& batches = !opaque ? list.transparent : small ? list.far : list.batches;
    const float emission = std::clamp(ofSubject ? std::max(r->emission, subjectGlow) : r->emission, 0.0f, 1.0f);
    AddInstance(batches[static_cast<std::size_t>(r->mesh())], r->mesh(), r->transform().localToWorldMatrix(), color,
                emission, list.fogMode >= 0);
  }
  for (std::size_t mesh = 0; mesh < list.batches.size(); ++mesh) {
    SortNearToFar(list.batches[mesh], static_cast<PrimitiveType>(mesh), eye, list.sortKeys);
    SortNearToFar(list.far[mesh], static_cast<PrimitiveType>(mesh), eye, list.sortKeys);
  }
  AddOccluders(list, list.occlusion);
  LeaveOutHidden(list.batches, list.occlusion);
  LeaveOutHidden(list.far, list.occlusion);
  LeaveOutHidden(list.transparent, list.occlusion);
  AddShadows(world, list);
  std::erase_if(list.shadows, [&](const ShadowDisc& disc) {
    return list.occlusion.Hides({disc.center, {disc.radius, 0.0f, disc.radius}});
  });
}

}  // namespace engine
