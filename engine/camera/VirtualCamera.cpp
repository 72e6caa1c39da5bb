/*
 * Shared part of the virtual cameras. Enabling registers with the world's CameraRig, whose updates
 * call UpdatePose. That asks the subclass for a desired position, pulls it in front of obstacles,
 * aims it, and stores the result both in pose_ and in the object's transform.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Physics.h"

namespace engine {

float HeadingOf(const Transform& transform) {
  const glm::vec3 f = transform.forward();
  if (std::fabs(f.x) < 1e-6f && std::fabs(f.z) < 1e-6f) return 0;  // looking straight up or down
  // x comes first so that +Z gives 0 and +X gives 90 degrees.
  return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

VirtualCamera::~VirtualCamera() { Unregister(); }

void VirtualCamera::OnEnable() {
  rig_ = &gameObject().world()->Get<CameraRig>();
  rig_->Add(*this);
  // Gives pose_ a sensible value before the first update.
  pose_ = {transform().position(), transform().rotation(), fieldOfView};
}

void VirtualCamera::OnDisable() { Unregister(); }

void VirtualCamera::Unregister() {
  if (rig_) rig_->Remove(*this);
  // Makes a second call do nothing, as when the destructor follows OnDisable.
  rig_ = nullptr;
}

bool VirtualCamera::isLive() const { return rig_ && rig_->liveCamera() == this; }

glm::vec3 VirtualCamera::AimPoint() const {
  if (const Transform* target = lookAt ? lookAt.get() : follow.get()) return target->position() + lookAtOffset;
  return transform().position() + transform().forward();
}

glm::vec3 VirtualCamera::PullIn(const glm::vec3& aim, const glm::vec3& desired) const {
  const glm::vec3 ray = desired - aim;
  const float length = glm::length(ray);
  // Too short to normalise without dividing by almost zero.
  if (length <= 1e-4f) return desired;
  const glm::vec3 direction = ray / length;
  RaycastHit hit;
  // Reach cameraRadius beyond the camera, so it never sits right against a wall.
  if (!Physics::Raycast(aim, direction, hit, length + cameraRadius, obstacleLayers, QueryTriggerInteraction::Ignore))
    return desired;
  // A hit at 2 with radius 0.2 gives 1.8. The lower bound is capped at length because clamp needs
  // its limits in order.
  const float distance = std::clamp(hit.distance - cameraRadius, std::min(minimumDistance, length), length);
  return aim + direction * distance;
}

void VirtualCamera::UpdatePose(float dt, bool live) {
  const glm::vec3 desired = DesiredPosition(dt, live);
  const glm::vec3 aim = AimPoint();
  pose_.position = avoidObstacles ? PullIn(aim, desired) : desired;
  const glm::vec3 view = aim - pose_.position;
  // With the camera on its aim point there is no direction, so the last rotation stays.
  if (glm::dot(view, view) > 1e-8f) pose_.rotation = Quat::LookRotation(view);
  pose_.fieldOfView = fieldOfView;
  transform().SetPositionAndRotation(pose_.position, pose_.rotation);
}

}  // namespace engine
