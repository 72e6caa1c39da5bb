#pragma once
// Base of the rig's virtual cameras. Each enabled one works out, every frame, where the
// main camera would be if it were live; the rig (CameraRig) makes the one of highest
// priority live and moves the main camera there, blending over the new live camera's
// blendTime. Equal priorities: the one enabled last wins.
//
// A virtual camera never ends up inside the ground or a building: it is pulled in along
// the ray from what it looks at towards where it wants to be, stopping cameraRadius short
// of the first collider on obstacleLayers (triggers are ignored).
//
// A virtual camera moves its own object to its pose each frame; keep it on an object of
// its own, not on the main camera's, which gets the blended pose.
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Object.h"

namespace engine {

class CameraRig;
class Transform;

class VirtualCamera : public Component {
 public:
  int priority = 10;
  Ptr<Transform> follow;  // what the camera moves with
  Ptr<Transform> lookAt;  // what it aims at
  glm::vec3 lookAtOffset{0.0f};  // world-space offset of the aim point from lookAt
  float fieldOfView = 60;
  float blendTime = 0.5f;  // seconds to blend in when this camera becomes live; 0 cuts
  bool avoidObstacles = true;
  LayerMask obstacleLayers = Layers::DefaultRaycastLayers();
  float cameraRadius = 0.2f;
  float minimumDistance = 0.3f;  // from the aim point, however close the obstacle

  ~VirtualCamera() override;
  void OnEnable() override;
  void OnDisable() override;

  // The pose worked out in the last rig update (the camera's own transform has it too).
  const CameraPose& pose() const { return pose_; }
  bool isLive() const;
  // Where the camera aims: lookAt (or else follow) plus lookAtOffset, or ahead of itself.
  glm::vec3 AimPoint() const;

  // One rig update: works out the pose for this frame. live: input is read only then.
  void UpdatePose(float dt, bool live);

 protected:
  template <class F>
  static void DeclareVirtualCameraFields(F& f) {
    f("priority", &VirtualCamera::priority)("follow", &VirtualCamera::follow)("lookAt", &VirtualCamera::lookAt)(
        "lookAtOffset", &VirtualCamera::lookAtOffset)("fieldOfView", &VirtualCamera::fieldOfView)(
        "blendTime", &VirtualCamera::blendTime)("avoidObstacles", &VirtualCamera::avoidObstacles)(
        "obstacleLayers", &VirtualCamera::obstacleLayers)("cameraRadius", &VirtualCamera::cameraRadius)(
        "minimumDistance", &VirtualCamera::minimumDistance);
  }
  // Where the camera wants to be this frame, before obstacles.
  virtual glm::vec3 DesiredPosition(float dt, bool live) = 0;

 private:
  friend class CameraRig;
  void Unregister();
  glm::vec3 PullIn(const glm::vec3& aim, const glm::vec3& desired) const;

  CameraPose pose_;
  CameraRig* rig_ = nullptr;  // set while enabled
};

// The heading (degrees about Up, 0 = +Z) a transform faces, ignoring its tilt.
float HeadingOf(const Transform& transform);

}  // namespace engine
