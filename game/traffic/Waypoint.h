#pragma once
// A node of a walking or driving route. Routes are chains linked both ways
// (previousWaypoint / nextWaypoint); branches are nodes of other routes that may be taken
// from here. width is the lane across the node along its right-hand axis: GetPosition
// picks a point on it, so walkers and drivers spread over the lane instead of one line.
// Links are plain references: a node that is destroyed reads as no node.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"

class Waypoint : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("previousWaypoint", &Waypoint::previousWaypoint)("nextWaypoint", &Waypoint::nextWaypoint)(
        "width", &Waypoint::width)("branches", &Waypoint::branches)("branchRatio", &Waypoint::branchRatio);
  }

  engine::Ptr<Waypoint> previousWaypoint;
  engine::Ptr<Waypoint> nextWaypoint;
  float width = 1;
  std::vector<engine::Ptr<Waypoint>> branches;
  float branchRatio = 0.5f;  // chance that a walker leaves by a branch here

  // A uniformly random point on the segment of length width across the node, centred on it.
  glm::vec3 GetPosition() const;
  // A uniformly chosen branch; none when there are no branches.
  Waypoint* RandomBranch() const;
};
