/*
 * Feeds TrafficAI one target at a time: Update waits for reachedTarget, picks the following node
 * and hands it over. Awake must find the controller before Start checks it and sets the first
 * target.
 */
#include "game/traffic/cars/CarNavigator.h"

#include "engine/math/Quat.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneDataError.h"
#include "game/traffic/cars/TrafficAI.h"

void CarNavigator::Awake() { controller = GetComponent<TrafficAI>(); }

void CarNavigator::Start() {
  if (!controller || !currentWaypoint)
    throw engine::ObjectDataError(gameObject(), "a car needs a TrafficAI and a currentWaypoint");
  controller->SetTarget(&currentWaypoint->transform());
}

Waypoint* CarNavigator::NextNode(Waypoint& from) {
  // The range yields 0 or 1, hence one time in two. A chosen branch that no longer exists falls
  // through to nextWaypoint.
  if (!from.branches.empty() && engine::Random::Stream("traffic").Range(0, 2) == 1)
    if (Waypoint* branch = from.RandomBranch()) return branch;
  if (Waypoint* next = from.nextWaypoint.get()) return next;
  return &from;
}

void CarNavigator::PlaceAt(Waypoint& node) {
  currentWaypoint = &node;
  const glm::vec3 at = node.transform().position();
  // Without a next node the car looks along its present forward direction, so it keeps its
  // heading.
  const glm::vec3 ahead = node.nextWaypoint ? node.nextWaypoint->transform().position() : at + transform().forward();
  transform().SetPositionAndRotation(at, engine::Quat::LookRotation(ahead - at));
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    // Old speed and spin would otherwise carry the car off the node.
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
  // Before Awake the controller is still empty; Start then sets the target from currentWaypoint.
  if (controller) controller->SetTarget(&node.transform());
}

void CarNavigator::Update() {
  if (!controller->reachedTarget || !currentWaypoint) return;
  currentWaypoint = NextNode(*currentWaypoint);
  controller->SetTarget(&currentWaypoint->transform());
}

// A car comes into sight every few seconds of play: the line is for the log file, not the console.
void CarNavigator::OnBecameVisible() { engine::Log::Diagnostic("Visile"); }
