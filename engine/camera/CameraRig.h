#pragma once
// The camera rig of one world (world.Get<CameraRig>()): it keeps the enabled virtual
// cameras and, in the Camera phase of every frame (after LateUpdate), updates them, makes
// the one of highest priority live (equal priorities: the one enabled last) and moves the
// main camera (engine/render Camera::main) to the live camera's pose. When the live camera
// changes, the main camera blends from where it was to the new one over the new camera's
// blendTime, eased in and out; the very first live camera is cut to. With no virtual
// camera enabled the main camera is left alone.
#include <vector>

#include "engine/camera/CameraPose.h"
#include "engine/camera/CameraWatch.h"
#include "engine/core/World.h"

namespace engine {

class VirtualCamera;

class CameraRig final : public Subsystem {
 public:
  explicit CameraRig(World& world);
  ~CameraRig() override;
  CameraRig(const CameraRig&) = delete;
  CameraRig& operator=(const CameraRig&) = delete;

  VirtualCamera* liveCamera() const { return live_; }
  bool isBlending() const { return blendDuration_ > 0 && blendElapsed_ < blendDuration_; }
  // What the main camera was given last.
  const CameraPose& output() const { return output_; }
  const CameraWatch& watch() const { return watch_; }

  // The Camera phase; dt is the frame's scaled delta time.
  void Update(float dt);

 private:
  friend class VirtualCamera;
  void Add(VirtualCamera& camera);
  void Remove(VirtualCamera& camera);
  VirtualCamera* Choose() const;

  World& world_;
  int phaseHandler_ = 0;
  std::vector<VirtualCamera*> cameras_;  // enabled ones, in the order they were enabled
  VirtualCamera* live_ = nullptr;
  bool hasOutput_ = false;
  CameraPose output_;
  CameraPose blendFrom_;
  float blendDuration_ = 0;
  float blendElapsed_ = 0;
  CameraWatch watch_;
};

}  // namespace engine
