/*
 * Walks a pedestrian along linked waypoints in one coroutine. Start picks a random direction and
 * sends the controller to the first node; Navigate then waits for arrival, asks NextNode where to
 * go and sets that as the next destination. currentWaypoint and direction carry the state from leg
 * to leg.
 */
#include "game/traffic/pedestrians/PedestrianNavigator.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneDataError.h"
#include "game/traffic/pedestrians/PedestrianController.h"

void PedestrianNavigator::Awake() { controller = GetComponent<PedestrianController>(); }

void PedestrianNavigator::Start() {
  if (!controller || !currentWaypoint)
    throw engine::ObjectDataError(gameObject(), "a pedestrian needs a PedestrianController and a currentWaypoint");
  // Rounding gives one of the two Direction values: 0.3 becomes kForwards (0), 0.7 becomes
  // kBackwards (1).
  direction = engine::Mathf::RoundToInt(engine::Random::Stream("traffic").value());
  controller->SetDestination(currentWaypoint->GetPosition());
  StartCoroutine(Navigate());
}

Waypoint* PedestrianNavigator::NextNode(Waypoint& from, std::int32_t& direction) {
  if (!from.branches.empty() && engine::Random::Stream("traffic").value() <= from.branchRatio)
    if (Waypoint* branch = from.RandomBranch()) return branch;
  Waypoint* ahead = direction == kBackwards ? from.previousWaypoint.get() : from.nextWaypoint.get();
  if (ahead) return ahead;
  Waypoint* back = direction == kBackwards ? from.nextWaypoint.get() : from.previousWaypoint.get();
  if (!back) return &from;
  // direction is the caller's own variable, so the turn lasts beyond this node. Taking a branch
  // leaves it unchanged.
  direction = direction == kBackwards ? kForwards : kBackwards;
  return back;
}

engine::Task PedestrianNavigator::Navigate() {
  while (true) {
    co_await engine::WaitUntil([this] { return controller && controller->reachedDestination; });
    // A node destroyed under the walker leaves it where it stands, waiting.
    if (!currentWaypoint) co_return;
    currentWaypoint = NextNode(*currentWaypoint, direction);
    controller->SetDestination(currentWaypoint->GetPosition());
  }
}
