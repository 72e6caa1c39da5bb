#pragma once
// The areas of the town's navigation mesh on its streets (tools/towngen lays the boxes): the
// roads the cars drive on, and the zebra crossings over them. A walker that minds the traffic
// gives them costs (NavMeshAgent::SetAreaCost); to everyone else they are plain ground.
struct StreetAreas {
  static constexpr int kRoad = 1;
  static constexpr int kCrossing = 2;
};
