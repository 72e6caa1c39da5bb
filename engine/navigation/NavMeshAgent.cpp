/*
 * Moves an agent along planned corners in a simulated position, nextPosition_, and copies that to
 * the object's transform. Planning calls first take in outside moves through SyncWithTransform,
 * then Replan queries the mesh or a path planned elsewhere is adopted; both end in FollowNewPath.
 * Update repeats that check each frame, replans if the object moved or the mesh changed, advances
 * by the speed allowed, and writes the transform last. That order matters: appliedPosition_ must
 * hold the last position written, or the agent's own motion would look like an outside move.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

// Closer than this counts as the same point (float noise of transform round trips).
constexpr float kSamePoint = 1e-4f;
// A move the mesh edge cut shorter than this was blocked.
constexpr float kBlockedSlack = 1e-3f;

}  // namespace

NavMesh* NavMeshAgent::mesh() const {
  World* world = gameObject().world();
  return world ? &world->Get<NavMesh>() : nullptr;
}

// Takes the raw transform position, which may lie off the mesh; the next successful plan moves it
// to the path's start.
void NavMeshAgent::OnEnable() {
  nextPosition_ = transform().position();
  appliedPosition_ = nextPosition_;
  velocity_ = desiredVelocity_ = glm::vec3(0.0f);
  currentSpeed_ = 0.0f;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  destination_ = target;
  SyncWithTransform();
  return Replan();
}

// On failure the path is emptied but destination_ stays. Update replans only while there is a
// path, so after a failure the agent waits for a new request.
bool NavMeshAgent::Replan() {
  NavMesh* navMesh = mesh();
  if (!navMesh || !navMesh->CalculatePath(nextPosition_, destination_, path_, areaCosts_)) {
    ResetPath();
    return false;
  }
  FollowNewPath();
  return true;
}

// Needs a mesh and at least one corner. Corner 0 is the start, where the agent is placed, so it
// heads for corner 1; with a single corner the remaining distance is 0. currentSpeed_ is kept, so
// replanning in mid-walk does not halt the agent.
void NavMeshAgent::FollowNewPath() {
  meshVersion_ = mesh()->version();
  nextPosition_ = path_.corners.front();
  nextCorner_ = 1;
}

bool NavMeshAgent::SetDestinationFrom(const glm::vec3& position, const glm::vec3& target, const NavMeshPath* planned) {
  destination_ = target;
  SyncWithTransform();
  NavMesh* navMesh = mesh();
  if (navMesh) navMesh->MoveAlongSurface(nextPosition_, position, nextPosition_);
  // Planning from the very point the given path starts at would find that path again.
  if (navMesh && planned && !planned->corners.empty() && planned->corners.front() == nextPosition_) {
    path_ = *planned;
    FollowNewPath();
    return true;
  }
  return Replan();
}

// Syncing first records the object's current position, so the next Update does not see an old
// outside move and replace the path given here.
void NavMeshAgent::SetPath(const glm::vec3& target, const NavMeshPath& path) {
  destination_ = target;
  SyncWithTransform();
  if (path.corners.empty() || !mesh()) {
    ResetPath();
    return;
  }
  path_ = path;
  FollowNewPath();
}

bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) const {
  const NavMesh* navMesh = mesh();
  if (navMesh) return navMesh->CalculatePath(transform().position(), target, path, areaCosts_);
  path.Clear();
  return false;
}

void NavMeshAgent::ResetPath() {
  path_.Clear();
  nextCorner_ = 0;
  currentSpeed_ = 0.0f;
  velocity_ = desiredVelocity_ = glm::vec3(0.0f);
}

// Samples before resetting, so a failed warp leaves the current path intact. Recording
// appliedPosition_ keeps the warp from counting as an outside move.
bool NavMeshAgent::Warp(const glm::vec3& position) {
  NavMesh* navMesh = mesh();
  NavMeshHit hit;
  if (!navMesh || !navMesh->SamplePosition(position, navMesh->onMeshTolerance(), hit)) return false;
  ResetPath();
  nextPosition_ = hit.position;
  if (updatePosition) {
    transform().SetPosition(hit.position);
    appliedPosition_ = hit.position;
  }
  return true;
}

void NavMeshAgent::SetNextPosition(const glm::vec3& position) {
  NavMesh* navMesh = mesh();
  if (!navMesh) return;
  navMesh->MoveAlongSurface(nextPosition_, position, nextPosition_);
  if (hasPath()) Replan();
}

bool NavMeshAgent::SyncWithTransform() {
  if (!updatePosition) return false;
  const glm::vec3 position = transform().position();
  if (glm::distance(position, appliedPosition_) <= kSamePoint) return false;
  NavMesh* navMesh = mesh();
  NavMeshHit hit;
  const bool onMesh = navMesh && navMesh->SamplePosition(position, navMesh->onMeshTolerance(), hit);
  // Off the mesh the raw position is kept, and the path query moves its start onto the nearest
  // polygon.
  nextPosition_ = onMesh ? hit.position : position;
  appliedPosition_ = position;
  return true;
}

float NavMeshAgent::remainingDistance() const {
  if (nextCorner_ >= path_.corners.size()) return 0.0f;
  float distance = glm::distance(nextPosition_, path_.corners[nextCorner_]);
  for (std::size_t i = nextCorner_ + 1; i < path_.corners.size(); ++i)
    distance += glm::distance(path_.corners[i - 1], path_.corners[i]);
  return distance;
}

glm::vec3 NavMeshAgent::steeringTarget() const {
  if (path_.corners.empty()) return nextPosition_;
  return path_.corners[std::min(nextCorner_, path_.corners.size() - 1)];
}

// From v² = 2ad: at acceleration 8 with 1 m left before the stopping point it gives 4 m/s, so a
// top speed of 3.5 holds until about 0.77 m remain.
float NavMeshAgent::BrakingSpeed(float remaining) const {
  // The speed from which braking at `acceleration` halts exactly at the stopping point.
  return std::sqrt(2.0f * std::max(acceleration, 0.0f) * std::max(remaining - stoppingDistance, 0.0f));
}

void NavMeshAgent::Update() {
  const float dt = Time::deltaTime();
  NavMesh* navMesh = mesh();
  // A frame without elapsed time must leave here, since velocity_ is divided by dt below.
  if (dt <= 0.0f || !navMesh) return;

  const bool moved = SyncWithTransform();
  if (hasPath() && (moved || meshVersion_ != navMesh->version())) Replan();

  // Taken after syncing and replanning, so a jump made by either does not show up in velocity_.
  const glm::vec3 before = nextPosition_;
  if (hasPath()) {
    const float remaining = remainingDistance();
    const float targetSpeed = isStopped ? 0.0f : std::min(std::max(speed, 0.0f), BrakingSpeed(remaining));
    currentSpeed_ = Mathf::MoveTowards(currentSpeed_, targetSpeed, std::max(acceleration, 0.0f) * dt);
    // Never beyond the stopping point, whatever the speed.
    const float travel = std::min(currentSpeed_ * dt, std::max(remaining - stoppingDistance, 0.0f));
    const bool blocked = !Advance(travel);
    if (remainingDistance() <= stoppingDistance) currentSpeed_ = 0.0f;
    desiredVelocity_ = glm::vec3(0.0f);
    if (nextCorner_ < path_.corners.size()) {
      const glm::vec3 toCorner = path_.corners[nextCorner_] - nextPosition_;
      const float length = glm::length(toCorner);
      if (length > kSamePoint) desiredVelocity_ = toCorner * (targetSpeed / length);
    }
    // Pushed off the corners (by an edge of the mesh): plan from where it stands.
    if (blocked) Replan();
  }
  velocity_ = (nextPosition_ - before) / dt;
  ApplyToTransform(dt);
}

// Spends the distance leg by leg: with 0.5 m to go and a corner 0.2 m away, it reaches that corner
// and carries 0.3 m into the next leg. The division by toCorner runs only when toCorner exceeds a
// positive distance, so it is never by zero.
bool NavMeshAgent::Advance(float distance) {
  const NavMesh* navMesh = mesh();
  while (distance > 0.0f && nextCorner_ < path_.corners.size()) {
    const glm::vec3 corner = path_.corners[nextCorner_];
    const float toCorner = glm::distance(nextPosition_, corner);
    const bool reachesCorner = toCorner <= distance;
    const glm::vec3 aim = reachesCorner ? corner : nextPosition_ + (corner - nextPosition_) * (distance / toCorner);
    glm::vec3 reached;
    if (!navMesh->MoveAlongSurface(nextPosition_, aim, reached)) reached = aim;
    const float wanted = std::min(toCorner, distance);
    nextPosition_ = reached;
    // Heights on the surface differ a little from the corners': compare in the ground plane.
    const glm::vec2 miss{reached.x - aim.x, reached.z - aim.z};
    // The slack grows with the step: a 0.05 m step may miss by 1.5 mm before it counts as blocked.
    if (glm::length(miss) > kBlockedSlack + 0.01f * wanted) return false;
    distance -= wanted;
    if (!reachesCorner) break;
    ++nextCorner_;
  }
  return true;
}

void NavMeshAgent::ApplyToTransform(float deltaTime) {
  Transform& t = transform();
  if (updatePosition) {
    t.SetPosition(nextPosition_);
    // Read back rather than copied from nextPosition_, so rounding in the transform is not
    // mistaken for a move.
    appliedPosition_ = t.position();
  }
  // Height is dropped so the object stays upright on slopes; when nearly still it keeps its
  // rotation.
  const glm::vec3 heading{velocity_.x, 0.0f, velocity_.z};
  if (updateRotation && glm::length(heading) > kSamePoint) {
    const float turn = std::max(angularSpeed, 0.0f) * deltaTime;
    t.SetRotation(Quat::RotateTowards(t.rotation(), Quat::LookRotation(heading), turn));
  }
}

}  // namespace engine
