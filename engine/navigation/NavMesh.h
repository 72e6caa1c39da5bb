#pragma once
// The world's navigation mesh (world.Get<NavMesh>()): where a cat-sized agent can walk on
// the scene's static geometry, and the path queries on it. Main thread only.
//
// It is rebuilt whenever a scene is built (RegisterNavigationTypes hooks the scene flow)
// from every enabled, non-trigger, static collider on an active object, its ground marked
// with the areas of the scene's NavMeshAreaVolume boxes; tests and tools call Build with
// triangles and boxes of their own. A path query weighs each area by the costs it is given
// (NavMeshArea.h); without costs every area counts as plain ground.
//
// Where points land on the mesh: a point is on the mesh when a walkable polygon lies
// within onMeshTolerance() sideways and within the agent's height above or below it. So a
// point on a roof lands on the roof (an island not joined to the streets: the path there
// is partial) and never drops to the street below. A target further off (on a car, on a
// crate too small to stand on) but within 10 m sideways and 20 m up or down of the mesh
// gives a partial path to the nearest polygon; a target beyond that, or a start beyond
// that, gives PathInvalid. A start off the mesh is moved onto the nearest polygon first.
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

struct BuiltNavMesh;

class NavMesh final : public Subsystem {
 public:
  explicit NavMesh(World& world);
  ~NavMesh() override;

  // Replaces the mesh. Three vertices per triangle, either winding; the walkable ground in
  // each area box takes its area. False (and an empty mesh) when nothing is walkable.
  bool Build(const std::vector<glm::vec3>& triangles, const NavMeshBuildSettings& settings = {},
             const std::vector<NavMeshAreaBox>& areaBoxes = {});
  // Build from the static colliders of the world's active objects. With a shipped path (a
  // mesh that came with the assets) or a cache path, a mesh stored there for the same
  // geometry and settings is loaded instead, the shipped one first; a mesh built is cached
  // at the cache path (see NavMeshCache.h). Both files are read as outside data.
  bool BuildFromScene(const NavMeshBuildSettings& settings = {}, const std::string& cachePath = {},
                      const std::string& shippedPath = {});
  // Only the mesh cached at cachePath for these triangles, settings and area boxes; false
  // (and an empty mesh) when the file holds none or one in doubt (NavMeshCache.h).
  bool LoadCached(const std::vector<glm::vec3>& triangles, const NavMeshBuildSettings& settings,
                  const std::string& cachePath, const std::vector<NavMeshAreaBox>& areaBoxes = {});
  void Clear();

  bool isBuilt() const { return detour_ != nullptr; }
  // Where the current mesh came from.
  enum class Source { None, Built, Cached, Shipped };
  Source source() const { return source_; }
  // Changes with every Build and Clear: agents holding a path notice and plan again.
  int version() const { return version_; }
  float onMeshTolerance() const;

  // True for a complete or partial path; see the header comment for what lands where. The
  // path is the cheapest by `costs`, not always the shortest.
  bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path,
                     const NavMeshAreaCosts& costs = {}) const;
  // The point of the mainland (the island of the largest area: the streets, not a roof, a
  // stall or a car) nearest to point over the ground plane, within 20 m sideways; false
  // when there is none. Where a cat up on a roof comes down to walk on.
  bool NearestOnMainland(const glm::vec3& point, glm::vec3& result) const;
  // The mesh point nearest to point, if one lies within maxDistance.
  bool SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) const;
  // Walks from the mesh point at `from` straight towards `to`, sliding along the mesh's
  // edges, and returns where it stops, on the surface. False (result = from) when `from`
  // is not on the mesh.
  bool MoveAlongSurface(const glm::vec3& from, const glm::vec3& to, glm::vec3& result) const;

 private:
  struct Detour;  // the Detour mesh, query and scratch buffers

  // Makes a Detour mesh of built tiles; false (and no mesh) when they do not fit or load.
  bool Load(BuiltNavMesh built);

  // Half-size of the box in which a point finds the polygon it stands on.
  glm::vec3 OnMeshExtents() const;

  World& world_;
  NavMeshBuildSettings settings_;
  std::unique_ptr<Detour> detour_;
  Source source_ = Source::None;
  int version_ = 0;
};

}  // namespace engine
