/*
 * Picks the live camera, updates the pose of each enabled camera, then gives the main camera the
 * live pose or a blend towards it. The last result stays in output_, which is where the next blend
 * starts. Cameras are held as plain pointers, so one must be removed before it is destroyed.
 */
#include "engine/camera/CameraRig.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"

namespace engine {

CameraRig::CameraRig(World& world) : world_(world) {
  phaseHandler_ = world_.AddPhaseHandler(Phase::Camera, [this] { Update(world_.clock().deltaTime); });
}

CameraRig::~CameraRig() {
  // The handler captures this, so it must not outlive the rig; the cameras' pointers back are
  // cleared for the same reason.
  world_.RemovePhaseHandler(phaseHandler_);
  for (VirtualCamera* camera : cameras_) camera->rig_ = nullptr;
}

void CameraRig::Add(VirtualCamera& camera) { cameras_.push_back(&camera); }

void CameraRig::Remove(VirtualCamera& camera) {
  std::erase(cameras_, &camera);
  if (live_ == &camera) live_ = nullptr;  // the next update blends from where the main camera is
}

VirtualCamera* CameraRig::Choose() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : cameras_)
    if (!best || camera->priority >= best->priority) best = camera;
  return best;
}

void CameraRig::Update(float dt) {
  VirtualCamera* next = Choose();
  if (!next) return;
  if (next != live_) {
    if (hasOutput_ && next->blendTime > 0) {
      // A frozen copy of the last output, so a change in the middle of another blend starts
      // without a jump.
      blendFrom_ = output_;
      blendDuration_ = next->blendTime;
      blendElapsed_ = 0;
    } else {
      blendDuration_ = 0;
    }
    live_ = next;
  }
  // Runs over a copy, so cameras_ may change during an update without breaking the loop.
  for (VirtualCamera* camera : std::vector<VirtualCamera*>(cameras_)) camera->UpdatePose(dt, camera == live_);

  if (isBlending()) {
    blendElapsed_ += dt;
    // A quarter of the blend time moves the pose about 0.16 of the way.
    output_ = CameraPose::Blend(blendFrom_, live_->pose(), Mathf::SmoothStep(0, 1, blendElapsed_ / blendDuration_));
    output_.position = live_->PulledIn(output_.position);
  } else {
    output_ = live_->pose();
  }
  hasOutput_ = true;

  RenderWorld* render = world_.Find<RenderWorld>();
  if (Camera* main = render ? render->mainCamera() : nullptr) {
    main->transform().SetPositionAndRotation(output_.position, output_.rotation);
    main->fieldOfView = output_.fieldOfView;
    main->subject = live_->follow ? &live_->follow->gameObject() : nullptr;
    watch_.Record(live_->AimPoint(), *main, live_->follow.get());
  }
}

}  // namespace engine
