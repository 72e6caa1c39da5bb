#include "TrafficSystem/Cars/CarNavigator.h"

#include "TrafficSystem/Cars/TrafficAI.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneDataError.h"

void CarNavigator::Awake() { controller = GetComponent<TrafficAI>(); }

void CarNavigator::Start() {
  if (!controller || !currentWaypoint)
    throw engine::ObjectDataError(gameObject(), "a car needs a TrafficAI and a currentWaypoint");
  controller->SetTarget(&currentWaypoint->transform());
}

Waypoint* CarNavigator::NextNode(Waypoint& from) {
  // The draw gives 0 or 1; a null branch falls through to the next node.
  if (!from.branches.empty() && engine::Random::Range(0, 2) == 1)
    if (Waypoint* branch = from.RandomBranch()) return branch;
  if (Waypoint* next = from.nextWaypoint.get()) return next;
  return &from;
}

void CarNavigator::Update() {
  if (!controller->reachedTarget || !currentWaypoint) return;
  currentWaypoint = NextNode(*currentWaypoint);
  controller->SetTarget(&currentWaypoint->transform());
}

// A car comes into sight every few seconds of play: the line is for the log file, not the console.
void CarNavigator::OnBecameVisible() { engine::Log::Diagnostic("Visile"); }
