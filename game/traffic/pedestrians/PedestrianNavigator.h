#pragma once
// Leads a pedestrian from node to node for ever: once its controller has arrived, the next
// node is a branch (with the node's branchRatio as chance) or the next node along its
// direction, turning back at the ends of a route. The destination is a random point across
// the chosen node's lane. currentWaypoint must be set before the navigator first runs.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "game/traffic/Waypoint.h"

class PedestrianController;

class PedestrianNavigator : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("questPedestrian", &PedestrianNavigator::questPedestrian)("currentWaypoint",
                                                                &PedestrianNavigator::currentWaypoint);
  }

  enum Direction : std::int32_t { kForwards = 0, kBackwards = 1 };

  bool questPedestrian = false;  // placed for a quest: never replaced
  engine::Ptr<Waypoint> currentWaypoint;
  engine::Ptr<PedestrianController> controller;
  std::int32_t direction = kForwards;

  // The node after `from` for a walker going `direction`; turns `direction` round at a
  // route's end. Keeps `from` when it has no links at all.
  static Waypoint* NextNode(Waypoint& from, std::int32_t& direction);

  void Awake() override;
  void Start() override;

 private:
  engine::Task Navigate();
};
