#pragma once
// Walks its object along paths on the world's navigation mesh (world.Get<NavMesh>()).
//
// SetDestination plans at once. Every frame, in its Update, the agent advances its
// simulated position (nextPosition) through the path's corners: it changes speed at
// `acceleration` (braking so that it halts stoppingDistance short of the end), follows
// the corners exactly, and stays on the mesh surface, so it never cuts through walls.
// A partial path ends at the reachable point nearest the destination, and the agent
// stops there.
//
// Then it moves its object to nextPosition unless updatePosition is off, and turns the
// object towards its velocity at angularSpeed unless updateRotation is off. With
// updatePosition off the agent only plans: the object stays where the game puts it,
// while nextPosition, steeringTarget and desiredVelocity keep running along the path;
// SetNextPosition pulls the simulation back to the body. When something else moves the
// object (updatePosition on), the agent lands on the mesh there and plans again.
//
// An agent put on the mesh by planning from somewhere off it moves to the path's start.
//
// Its plans take the cheapest way by its area costs (NavMeshArea.h): 1 for every area
// unless SetAreaCost says otherwise, so by default the shortest.
#include <cstddef>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMesh;

class NavMeshAgent final : public Component {
 public:
  float speed = 3.5f;             // top speed, metres per second
  float angularSpeed = 120.0f;    // turning, degrees per second
  float acceleration = 8.0f;      // speeding up and braking, metres per second squared
  float stoppingDistance = 0.0f;  // halts this far before the end of its path
  bool updatePosition = true;
  bool updateRotation = true;
  bool isStopped = false;  // brakes to a halt on its path; clearing it walks on

  template <class F>
  static void DeclareFields(F& f) {
    f.InRange("speed", &NavMeshAgent::speed, 0.0f, 100.0f)
        .InRange("angularSpeed", &NavMeshAgent::angularSpeed, 0.0f, 100000.0f);
    f.InRange("acceleration", &NavMeshAgent::acceleration, 0.0f, 10000.0f);
    f.InRange("stoppingDistance", &NavMeshAgent::stoppingDistance, 0.0f, 100.0f);
    f("updatePosition", &NavMeshAgent::updatePosition)("updateRotation", &NavMeshAgent::updateRotation);
  }

  // Plans from nextPosition to target. False when there is no path at all (then the
  // agent has none and stops); a partial path counts as a path.
  bool SetDestination(const glm::vec3& target);
  // Plans from where the object stands to target into `path`, leaving the agent's own
  // path alone: for reachability tests. False when there is no path at all.
  bool CalculatePath(const glm::vec3& target, NavMeshPath& path) const;
  // What a metre in `area` costs its plans from now on (NavMeshAreaCosts::Set).
  void SetAreaCost(int area, float cost) { areaCosts_.Set(area, cost); }
  const NavMeshAreaCosts& areaCosts() const { return areaCosts_; }
  // Drops the path; the agent stops where it is.
  void ResetPath();
  // Puts the agent (and, with updatePosition, its object) on the mesh at position, without
  // a path. False, and nothing changes, when position is not on the mesh.
  bool Warp(const glm::vec3& position);
  // Moves the simulated position towards position along the mesh surface (never through
  // walls) and plans the rest of the path from there.
  void SetNextPosition(const glm::vec3& position);
  // SetNextPosition(position) and then SetDestination(target), with the one plan they end
  // on: for a driver that pulls the simulation to its body and aims anew every frame.
  // `planned`, a path CalculatePath has just planned from position to target, is taken
  // instead of planning again when the simulation lands where it starts.
  bool SetDestinationFrom(const glm::vec3& position, const glm::vec3& target, const NavMeshPath* planned = nullptr);
  // Takes `path`, just planned to target by CalculatePath, as its own: SetDestination(target)
  // without planning the same way again. An empty path leaves the agent without one.
  void SetPath(const glm::vec3& target, const NavMeshPath& path);

  // The point last asked for, not where the path ends.
  glm::vec3 destination() const { return destination_; }
  bool hasPath() const { return !path_.corners.empty(); }
  NavMeshPathStatus pathStatus() const { return path_.status; }
  const NavMeshPath& path() const { return path_; }
  // Along the rest of the path; 0 without one.
  float remainingDistance() const;
  // The corner the agent is heading for (its own position without a path).
  glm::vec3 steeringTarget() const;
  // Where the agent wants to go and how fast: towards steeringTarget at the speed it is
  // accelerating or braking to.
  glm::vec3 desiredVelocity() const { return desiredVelocity_; }
  // How the simulated position moved over the last frame.
  glm::vec3 velocity() const { return velocity_; }
  glm::vec3 nextPosition() const { return nextPosition_; }

  void OnEnable() override;
  void Update() override;

 private:
  NavMesh* mesh() const;
  bool Replan();
  // Follows path_ (just planned) from its start.
  void FollowNewPath();
  // When someone else moved the object, lands nextPosition on the mesh there; true if so.
  bool SyncWithTransform();
  float BrakingSpeed(float remaining) const;
  // Moves nextPosition up to `distance` through the corners; false if an edge stopped it.
  bool Advance(float distance);
  void ApplyToTransform(float deltaTime);

  NavMeshPath path_;
  NavMeshAreaCosts areaCosts_;
  std::size_t nextCorner_ = 0;  // index of steeringTarget in the path's corners
  glm::vec3 destination_{0.0f};
  glm::vec3 nextPosition_{0.0f};
  glm::vec3 velocity_{0.0f};
  glm::vec3 desiredVelocity_{0.0f};
  float currentSpeed_ = 0.0f;
  glm::vec3 appliedPosition_{0.0f};  // where this agent last put its object
  int meshVersion_ = -1;             // the mesh the path was planned on
};

}  // namespace engine
