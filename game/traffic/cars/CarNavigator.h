#pragma once
// Hands its car the next node of its route whenever the car has reached the current one:
// at a node with branches one time in two a random branch, else the next node (a node
// without one stays the target). Cars never follow previousWaypoint links.
// Out of every camera's sight the car keeps driving its route: a car that stopped or drove
// on with its last steering behind the camera would block or leave its lane.
#include "engine/core/Component.h"
#include "game/traffic/Waypoint.h"

class TrafficAI;

class CarNavigator : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("currentWaypoint", &CarNavigator::currentWaypoint);
  }

  engine::Ptr<Waypoint> currentWaypoint;
  engine::Ptr<TrafficAI> controller;

  // The node after `from` for a car.
  static Waypoint* NextNode(Waypoint& from);
  // Puts the car, standing, on `node`, facing that node's next one, with `node` as the node
  // it drives to. For a car that is not simulated (new, or asleep): the body follows it.
  void PlaceAt(Waypoint& node);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBecameVisible() override;
};
