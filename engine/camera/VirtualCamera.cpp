/*
 * Keeps a camera registered with the rig while it is enabled and works out its pose. UpdatePose
 * takes the wanted position from the derived class, shortens or raises the line to it through
 * KeepClear, then turns the camera to face the aim point. The eased distance_ carries over between
 * updates, so KeepClear depends on earlier calls, while PulledIn leaves it alone.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraRig.h"
#include "engine/camera/SightLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
// Easing back out leaves about 2 % of the way after recoveryTime; within kSettled it is there.
constexpr float kRecoveryTimeConstants = 4.0f;
constexpr float kSettled = 1e-3f;
}  // namespace

// Facing +X gives 90 and -X gives -90.
float HeadingOf(const Transform& transform) {
  const glm::vec3 f = transform.forward();
  if (std::fabs(f.x) < 1e-6f && std::fabs(f.z) < 1e-6f) return 0;  // looking straight up or down
  return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
}

VirtualCamera::~VirtualCamera() { Unregister(); }

void VirtualCamera::OnEnable() {
  // Forgets the distance from before a disable, so the first pose takes its reach at once.
  distance_ = -1;
  rig_ = &gameObject().world()->Get<CameraRig>();
  rig_->Add(*this);
  pose_ = {transform().position(), transform().rotation(), fieldOfView};
}

void VirtualCamera::OnDisable() { Unregister(); }

// Runs from both OnDisable and the destructor; clearing rig_ makes the second call do nothing.
void VirtualCamera::Unregister() {
  if (rig_) rig_->Remove(*this);
  rig_ = nullptr;
}

bool VirtualCamera::isLive() const { return rig_ && rig_->liveCamera() == this; }

glm::vec3 VirtualCamera::AimPoint() const {
  if (const Transform* target = lookAt ? lookAt.get() : follow.get()) return target->position() + lookAtOffset;
  return transform().position() + transform().forward();
}

// The sphere covers at least the main camera's near clip plane, which would show the inside
// of whatever came nearer.
SightRules VirtualCamera::Rules() const {
  const Camera* main = Camera::main();
  return {obstacleLayers, std::max(cameraRadius, main ? main->nearPlaneReach() : 0.0f), minimumDistance};
}

glm::vec3 VirtualCamera::PulledIn(const glm::vec3& position) const {
  if (!avoidObstacles) return position;
  const glm::vec3 aim = AimPoint();
  const float length = glm::distance(aim, position);
  if (length <= 1e-4f) return position;
  const glm::vec3 direction = (position - aim) / length;
  return aim + direction * SightReach(aim, direction, length, Rules());
}

glm::vec3 VirtualCamera::KeepClear(const glm::vec3& aim, const glm::vec3& desired, float dt) {
  const SightLine line = FindSightLine(aim, desired, Rules());
  // A recoveryTime of zero must be caught here, since the easing below divides by it.
  if (distance_ < 0 || line.reach <= distance_ || recoveryTime <= 0) {
    distance_ = line.reach;  // in at once: never behind what is in the way
  } else {
    // Depends on elapsed time, not on the number of frames: with recoveryTime 0.5 and dt 0.1,
    // exp(-0.8) keeps about 45 % of the gap.
    const float kept = std::exp(-kRecoveryTimeConstants * dt / recoveryTime);
    distance_ = std::min(line.reach, line.reach - (line.reach - distance_) * kept);
    if (line.reach - distance_ < kSettled) distance_ = line.reach;
  }
  return aim + line.direction * distance_;
}

void VirtualCamera::UpdatePose(float dt, bool live) {
  const glm::vec3 desired = DesiredPosition(dt, live);
  const glm::vec3 aim = AimPoint();
  pose_.position = avoidObstacles ? KeepClear(aim, desired, dt) : desired;
  const glm::vec3 view = aim - pose_.position;
  // At the aim point itself there is no direction to face, so the last rotation stays.
  if (glm::dot(view, view) > 1e-8f) pose_.rotation = Quat::LookRotation(view);
  pose_.fieldOfView = fieldOfView;
  transform().SetPositionAndRotation(pose_.position, pose_.rotation);
}

}  // namespace engine
