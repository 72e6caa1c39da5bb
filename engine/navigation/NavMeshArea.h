#pragma once
// Areas of the navigation mesh. Every walkable polygon belongs to one: area 0 is plain
// ground, and a scene marks others with boxes (NavMeshAreaVolume: a road, a crossing). A
// path query weighs the length it walks in each area by that area's cost, so one walker
// can keep off the roads while the rest walk straight over them as before.
#include <array>
#include <bitset>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

inline constexpr int kNavMeshAreaCount = 32;  // areas 0 (plain ground) to 31
// The inside of a solid: nothing in it is walkable but what lies on its top, within two
// voxels of it (so the underside of the ground, or of a slab, is never a floor).
inline constexpr int kNavMeshSolidInside = -1;

// A marked box as the builder takes it: a convex footprint seen from above (corners in
// order round it) between two heights. Where boxes overlap, the higher area wins.
struct NavMeshAreaBox {
  std::array<glm::vec2, 4> footprint{};  // x, z
  float bottom = 0;
  float top = 0;
  int area = 1;
};

// The box of `size` about `center` in the space of `toWorld`, seen from above: the footprint
// of its middle slice between the lowest and highest of its corners.
NavMeshAreaBox AreaBoxInWorld(const glm::mat4& toWorld, const glm::vec3& center, const glm::vec3& size, int area);

// The areas a scene's boxes mark (ground not counted): what a mesh built for it can hold.
using NavMeshAreaSet = std::bitset<kNavMeshAreaCount>;
NavMeshAreaSet MarkedAreas(const std::vector<NavMeshAreaBox>& boxes);

// What a metre walked in each area costs a path query; 1 everywhere unless set.
class NavMeshAreaCosts {
 public:
  static constexpr float kMaxCost = 1000.0f;

  // Costs below 1 are taken as 1: the search's estimate of the way left counts on no
  // area being cheaper than plain ground. An area out of range is ignored.
  void Set(int area, float cost);
  float Cost(int area) const;

 private:
  std::array<float, kNavMeshAreaCount> costs_ = Ones();
  static constexpr std::array<float, kNavMeshAreaCount> Ones() {
    std::array<float, kNavMeshAreaCount> ones{};
    ones.fill(1.0f);
    return ones;
  }
};

}  // namespace engine
