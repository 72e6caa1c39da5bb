#pragma once
// The town as the generator builds it: the scene objects, plus what the checks need to know
// about them (solid boxes, anchor points, route graphs).
#include <deque>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include <glm/glm.hpp>

#include "SceneNode.h"

namespace towngen {

// Street grid: street centre lines at these x (north-south streets) and z (east-west).
inline constexpr float kStreetLines[] = {-75.0f, -25.0f, 25.0f, 75.0f};
inline constexpr float kTownHalfSize = 100.0f;
inline constexpr float kRoadHalfWidth = 3.5f;                // two lanes of 3.5
inline constexpr float kLaneOffset = 1.75f;                  // lane centre from the street centre
inline constexpr float kPavementOuter = 8.0f;                // pavement ends (block begins) this far out
inline constexpr float kParkingOffset = 4.75f;               // parked cars stand in bays this far out
inline constexpr float kWalkwayOffset = 6.8f;                // pedestrians and coins keep this far out
inline constexpr float kStreetEnd = 75.0f + kRoadHalfWidth;  // the ring streets' outer edge
// Zebra crossings lie over every street just off each intersection, where the pedestrians'
// routes cross: their middle this far from the intersection's centre, this wide along the street.
inline constexpr float kCrossingFromCentre = kWalkwayOffset;
inline constexpr float kCrossingWidth = 3.0f;

// Bays cut into the pavement beside the kerb, away from the crossings: the kerb is dropped
// there and cars park in them.
struct ParkingBay {
  float street;  // the street's centre line
  int side;      // +1 or -1: which side of it
  float from;    // where the street segment starts (a crossing)
  int cars;
  bool eastWest;  // the street runs along x
};
inline constexpr ParkingBay kParkingBays[] = {
    {-25, +1, -25, 3, true}, {25, -1, -25, 2, true}, {25, +1, -25, 2, false}, {-75, -1, 25, 3, true}};
inline constexpr float kBayDepth = 2.4f;    // from the road's edge into the pavement
inline constexpr float kCarSpacing = 5.5f;  // between parked cars' centres
// Along the street: the first car's centre, and the bay's ends.
inline float FirstCarAlong(const ParkingBay& bay) { return bay.from + 15.0f; }
inline float BayStart(const ParkingBay& bay) { return FirstCarAlong(bay) - kCarSpacing * 0.5f; }
inline float BayEnd(const ParkingBay& bay) {
  return FirstCarAlong(bay) + kCarSpacing * (static_cast<float>(bay.cars) - 0.5f);
}

struct Box3 {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};

  static Box3 FromCenter(const glm::vec3& center, const glm::vec3& size) {
    return {center - size * 0.5f, center + size * 0.5f};
  }
  bool Contains(const glm::vec3& p, float margin = 0.0f) const;
  bool Overlaps(const Box3& other, float margin = 0.0f) const;
  bool CoversXZ(const glm::vec3& p) const;
};

enum class SolidKind { Building, Prop, Car, Fence };

struct Solid {
  std::string name;
  Box3 box;
  SolidKind kind;
};

struct AnchorPoint {
  std::string name;
  glm::vec3 position;
};

// Route nodes, written out as Waypoint components: each route is a chain linked both ways
// (previous / next, -1 for none), and branches lead to nodes of other routes.
struct RouteGraph {
  struct Node {
    std::string name;
    glm::vec3 position{0.0f};
    float yaw = 0.0f;  // the heading along the route; the lane lies across it
    int route = 0;
    float width = 1.0f;
    bool spawn = false;
    int previous = -1;
    int next = -1;
    std::vector<int> branches;
    float branchRatio = 0.5f;
  };
  std::string path;  // the scene object that holds the nodes
  std::vector<Node> nodes;

  int AddNode(Node node);
  // Makes b the node after a on their route.
  void Chain(int a, int b);
  std::string PathOf(int node) const { return path + "/" + nodes[static_cast<std::size_t>(node)].name; }
};

// Rectangles on the ground that nothing solid may stand on (roads, the pen's gate...).
struct KeepClear {
  std::string name;
  Box3 box;
};

struct Town {
  std::deque<SceneNode> roots;
  std::vector<Solid> solids;
  std::vector<AnchorPoint> anchors;
  std::vector<KeepClear> keepClear;
  RouteGraph carLanes;
  RouteGraph pavements;
  std::map<std::string, SceneNode> templates;  // name -> root object
  // Places the builders note for the anchors (beside each dumpster, on each stall...).
  std::map<std::string, std::vector<glm::vec3>> spots;

  // A root object that groups others; created on first use.
  SceneNode& Group(const std::string& name);
  // Adds a solid part under parent and records its box (axis-aligned, not rotated).
  SceneNode& AddSolid(SceneNode& parent, SceneNode part, SolidKind kind);
  // Records a solid box that a template instance or a compound part occupies.
  void RecordSolid(std::string name, const Box3& box, SolidKind kind);
  // Adds an anchor under parent and records its point for the checks.
  SceneNode& AddAnchor(SceneNode& parent, SceneNode anchor);
};

// The whole town; deterministic for a given seed.
Town BuildTown(unsigned seed);

}  // namespace towngen
