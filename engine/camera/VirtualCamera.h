#pragma once
// Base of the rig's virtual cameras. Each enabled one works out, every frame, where the
// main camera would be if it were live; the rig (CameraRig) makes the one of highest
// priority live and moves the main camera there, blending over the new live camera's
// blendTime. Equal priorities: the one enabled last wins.
//
// A virtual camera never ends up inside what is solid: a sphere of cameraRadius is swept
// from what it looks at (its aim point) towards where it wants to be, against the colliders
// on obstacleLayers (triggers are passed through), and the camera moves in along that line
// of sight to where the sphere stops, at once; when the way clears it eases back out over
// recoveryTime. Where the line leaves less than minimumDistance of room (the target backed
// against a wall), the camera rises towards straight above the aim point instead of coming
// into the target (see SightLine.h). Keep the target's own colliders off obstacleLayers.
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
struct SightRules;

class VirtualCamera : public Component {
 public:
  int priority = 10;
  Ptr<Transform> follow;         // what the camera moves with
  Ptr<Transform> lookAt;         // what it aims at
  glm::vec3 lookAtOffset{0.0f};  // world-space offset of the aim point from lookAt
  float fieldOfView = 60;
  float blendTime = 0.5f;  // seconds to blend in when this camera becomes live; 0 cuts
  bool avoidObstacles = true;
  LayerMask obstacleLayers = Layers::DefaultRaycastLayers();
  float cameraRadius = 0.2f;     // at least the main camera's near plane reaches (Camera::nearPlaneReach)
  float minimumDistance = 0.3f;  // room from the aim point that keeps the camera out of the target
  float recoveryTime = 0.5f;     // seconds to ease most of the way back out once the way is clear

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
  // The position brought in along the line from the aim point to where the camera's sphere
  // stops short of what is solid (no easing, no rising): for poses between cameras.
  glm::vec3 PulledIn(const glm::vec3& position) const;

 protected:
  template <class F>
  static void DeclareVirtualCameraFields(F& f) {
    f("priority", &VirtualCamera::priority)("follow", &VirtualCamera::follow)("lookAt", &VirtualCamera::lookAt);
    f.InRange("lookAtOffset", &VirtualCamera::lookAtOffset, -100.0f, 100.0f)
        .InRange("fieldOfView", &VirtualCamera::fieldOfView, 1.0f, 179.0f)
        .InRange("blendTime", &VirtualCamera::blendTime, 0.0f, 60.0f);
    f("avoidObstacles", &VirtualCamera::avoidObstacles)("obstacleLayers", &VirtualCamera::obstacleLayers);
    f.InRange("cameraRadius", &VirtualCamera::cameraRadius, 0.0f, 10.0f)
        .InRange("minimumDistance", &VirtualCamera::minimumDistance, 0.0f, 100.0f)
        .InRange("recoveryTime", &VirtualCamera::recoveryTime, 0.0f, 60.0f);
  }
  // Where the camera wants to be this frame, before obstacles.
  virtual glm::vec3 DesiredPosition(float dt, bool live) = 0;

 private:
  friend class CameraRig;
  void Unregister();
  SightRules Rules() const;
  glm::vec3 KeepClear(const glm::vec3& aim, const glm::vec3& desired, float dt);

  CameraPose pose_;
  float distance_ = -1;       // from the aim point, eased; below 0 until the first pose
  CameraRig* rig_ = nullptr;  // set while enabled
};

// The heading (degrees about Up, 0 = +Z) a transform faces, ignoring its tilt.
float HeadingOf(const Transform& transform);

}  // namespace engine
