/*
 * Keeps a world's lists of renderers, cameras, lights and marked models, and decides once a frame
 * which renderers the main camera sees. UpdateVisibility works in a fixed order: waiting models
 * are posed, renderers are tested, marked models gather the results of their renderers, and only
 * then do objects hear of changes. The lists hold plain pointers, so members must leave before
 * they are destroyed; the destructor in turn clears the members' links back.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <optional>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelVisibility.h"
#include "engine/render/ProceduralPose.h"

namespace engine {

RenderWorld::RenderWorld(World& world) : world_(world) {
  phaseHandler_ = world_.AddPhaseHandler(Phase::Visibility, [this] { UpdateVisibility(); });
}

RenderWorld::~RenderWorld() {
  world_.RemovePhaseHandler(phaseHandler_);
  for (MeshRenderer* r : renderers_) {
    r->registry_ = nullptr;
    poses_.Unwatch(r->transform());
  }
  for (ModelVisibility* m : models_) m->entry_.world_ = nullptr;
}

Camera* RenderWorld::mainCamera() const {
  for (Camera* c : cameras_)
    if (c->CompareTag("MainCamera")) return c;
  return cameras_.empty() ? nullptr : cameras_.front();
}

Light* RenderWorld::sun() const { return lights_.empty() ? nullptr : lights_.front(); }

void RenderWorld::SetViewportSize(int width, int height) {
  // At least 1 each way, so aspect() does not divide by zero when a window shrinks to nothing.
  viewportWidth_ = std::max(width, 1);
  viewportHeight_ = std::max(height, 1);
}

void RenderWorld::Add(MeshRenderer& renderer) {
  renderer.registry_ = this;
  renderer.registryIndex_ = renderers_.size();
  renderers_.push_back(&renderer);
  renderer.boundsStale_ = true;
  poses_.Watch(renderer.transform());
}

void RenderWorld::TakeMovedRenderers() {
  poses_.TakeMoved([this](const Transform& t) {
    bool followed = false;
    for (const auto& component : t.gameObject().components()) {
      // By type identity rather than a cast, which costs more than the rest of this: the
      // class is final.
      Component& c = *component;
      if (typeid(c) != typeid(MeshRenderer)) continue;
      if (auto& renderer = static_cast<MeshRenderer&>(c); renderer.registry_ == this) {
        renderer.boundsStale_ = true;
        followed = true;
      }
    }
    if (!followed) poses_.Unwatch(t);  // its renderers have left
  });
}

// Fills the gap with the last renderer, so the main list needs no search but changes order:
// removing index 1 of five moves index 4 there. The transform stays watched, as another renderer
// may share it; TakeMovedRenderers drops the watch later.
void RenderWorld::Remove(MeshRenderer& renderer) {
  const std::size_t index = renderer.registryIndex_;
  renderers_[index] = renderers_.back();
  renderers_[index]->registryIndex_ = index;
  renderers_.pop_back();
  renderer.registry_ = nullptr;
  if (renderer.visible_) std::erase(visible_, &renderer);
}

void RenderWorld::Remove(Camera& camera) { std::erase(cameras_, &camera); }
void RenderWorld::Remove(Light& light) { std::erase(lights_, &light); }

void RenderWorld::Remove(ModelVisibility& model) {
  std::erase(models_, &model);
  model.visible_ = false;
}

void RenderWorld::PoseBeforePass(ProceduralPose& pose) { waitingPoses_.emplace_back(&pose); }

void RenderWorld::UpdateVisibility() {
  const Camera* camera = mainCamera();
  std::optional<Frustum> frustum;
  if (camera) frustum.emplace(camera->projectionMatrix() * camera->viewMatrix());
  // Comes before the renderers' bounds are tested, since posing moves them. With no camera there
  // is no view to test against, so each waiting model is posed.
  for (const Ptr<ProceduralPose>& pose : waitingPoses_)
    if (pose && (!frustum || frustum->Intersects(pose->reach()))) pose->PoseParts();
  waitingPoses_.clear();

  std::vector<Ptr<GameObject>> cameIntoView;
  std::vector<Ptr<GameObject>> leftView;
  visible_.clear();
  for (MeshRenderer* r : renderers_) {
    const bool seen = frustum && r->isActiveAndEnabled() && camera->cullingMask.Contains(r->gameObject().layer) &&
                      frustum->Intersects(r->worldBounds());
    ModelVisibility* model = r->model_.get();
    if (model && !model->entry_.entered()) model = nullptr;  // switched off
    if (seen) {
      visible_.push_back(r);
      if (model) model->seen_ = true;
    }
    if (seen == r->visible_) continue;
    r->visible_ = seen;
    // A renderer on the marked model's own object is left out here: the model's notice below
    // reaches the same components, which would otherwise hear twice.
    if (!model || &model->gameObject() != &r->gameObject())
      (seen ? cameIntoView : leftView).emplace_back(&r->gameObject());
  }
  for (ModelVisibility* model : models_) {
    // Reads the flag and clears it for the next pass. One renderer in view is enough to have set
    // it.
    const bool seen = std::exchange(model->seen_, false);
    if (seen == model->visible_) continue;
    model->visible_ = seen;
    (seen ? cameIntoView : leftView).emplace_back(&model->gameObject());
  }
  // Notices go out after the pass: a handler may create, move or destroy renderers.
  auto notify = [](const std::vector<Ptr<GameObject>>& objects, void (Component::*notice)()) {
    for (const Ptr<GameObject>& object : objects) {
      if (!object) continue;
      // Copied first because a handler may add or remove components during the walk; each handle
      // is tested again in case an earlier handler destroyed its component.
      std::vector<Ptr<Component>> components;
      for (const auto& c : object->components()) components.emplace_back(c.get());
      for (const Ptr<Component>& c : components)
        if (c) (c.get()->*notice)();
    }
  };
  notify(leftView, &Component::OnBecameInvisible);
  notify(cameIntoView, &Component::OnBecameVisible);
}

}  // namespace engine
