#pragma once
// What the renderer knows of one world: its mesh renderers, cameras and lights, the
// size of the view it is drawn into, and the visibility pass. Created on first use
// (world.Get<RenderWorld>()); components register themselves.
//
// Each frame, in the Visibility phase (with or without a window), every mesh renderer
// is tested against the main camera's view volume. When a renderer's state changes,
// every component of its object gets OnBecameVisible or OnBecameInvisible; renderers
// start out invisible, and a disabled or inactive renderer counts as invisible. Models
// marked with ModelVisibility hear as one (see there). A renderer's world bounds are
// worked out again only after its transform moved (a PoseWatch tells which did).
// Before the pass, the out-of-sight models whose posing waited (PoseBeforePass) are posed
// when the view volume may reach them, so the pass sees each model as if it had been posed.
#include <vector>

#include "engine/core/PoseWatch.h"
#include "engine/core/World.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class ModelVisibility;
class ProceduralPose;

class RenderWorld final : public Subsystem {
 public:
  explicit RenderWorld(World& world);
  ~RenderWorld() override;
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  Camera* mainCamera() const;
  Light* sun() const;  // the first enabled light, or null

  // The drawing area in pixels; 1280x720 (16:9) until a window says otherwise.
  void SetViewportSize(int width, int height);
  int viewportWidth() const { return viewportWidth_; }
  int viewportHeight() const { return viewportHeight_; }
  float aspect() const { return static_cast<float>(viewportWidth_) / static_cast<float>(viewportHeight_); }

  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  // The renderers found in view by the last visibility pass.
  const std::vector<MeshRenderer*>& visibleRenderers() const { return visible_; }

  // Has pose set its parts in this frame's pass if its reach meets the view; for a model
  // nobody saw last frame (ProceduralPose).
  void PoseBeforePass(ProceduralPose& pose);

  // The visibility pass; the world runs it in the Visibility phase.
  void UpdateVisibility();

 private:
  friend class MeshRenderer;
  template <class T>
  friend class RenderWorldEntry;
  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  // Marks the bounds of the renderers on each transform moved since the last call as stale.
  void TakeMovedRenderers();
  void Add(Camera& camera) { cameras_.push_back(&camera); }
  void Remove(Camera& camera);
  void Add(Light& light) { lights_.push_back(&light); }
  void Remove(Light& light);
  void Add(ModelVisibility& model) { models_.push_back(&model); }
  void Remove(ModelVisibility& model);

  World& world_;
  int phaseHandler_ = 0;
  int viewportWidth_ = 1280;
  int viewportHeight_ = 720;
  std::vector<MeshRenderer*> renderers_;
  PoseWatch poses_;               // the renderers' transforms
  std::vector<Camera*> cameras_;  // enabled ones, in the order they were enabled
  std::vector<Light*> lights_;
  std::vector<MeshRenderer*> visible_;
  std::vector<ModelVisibility*> models_;  // enabled ones
  std::vector<Ptr<ProceduralPose>> waitingPoses_;
};

// A camera's, light's or marked model's place on its world's list while it is enabled:
// Enter in OnEnable, Leave in OnDisable and in the destructor.
template <class T>
class RenderWorldEntry {
 public:
  void Enter(T& member) {
    world_ = &member.gameObject().world()->template Get<RenderWorld>();
    world_->Add(member);
  }
  void Leave(T& member) {
    if (world_) world_->Remove(member);
    world_ = nullptr;
  }
  bool entered() const { return world_ != nullptr; }

 private:
  friend class RenderWorld;
  RenderWorld* world_ = nullptr;
};

}  // namespace engine
