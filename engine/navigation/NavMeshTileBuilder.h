#pragma once
// Voxelises triangle soup into square tiles of Detour data, each tile built on its own
// from the triangles that touch it, so the tiles of a town build side by side on all
// cores; the walkable ground inside the area boxes is marked with their areas, so that
// polygons never straddle an area's edge, and nothing inside a solid's box is walkable. Private to the navigation
// module: NavMesh loads the tiles and answers queries.
#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshTileCheck.h"

namespace engine {

class NavMeshTileBuilder {
 public:
  // Part of the navigation cache's key: raise it whenever a change here changes the tiles
  // built from the same triangles and settings.
  static constexpr int kVersion = 3;
  // Every walkable polygon carries this flag: the default query filter skips polygons without one.
  static constexpr unsigned short kWalkableFlag = 1;
  // A polygon's area as Detour keeps it: plain ground is Recast's walkable area, the
  // marked areas keep their own numbers.
  static constexpr unsigned char kGroundPolygonArea = 63;
  static constexpr unsigned char PolygonArea(int area) {
    return area == 0 ? kGroundPolygonArea : static_cast<unsigned char>(area);
  }
  // The most bytes one tile may take: 64 a cell of its square, far beyond what the town's
  // tiles need (under one), so that a cache file can be refused by its size alone.
  static constexpr std::size_t kMaxTileBytes = std::size_t{1} << 20;

  struct Tile {
    int x = 0;
    int z = 0;
    std::vector<unsigned char> data;  // one Detour tile
  };

  // Three vertices per triangle, either winding; only the slope of a triangle decides
  // whether its top is walkable. Empty when nothing usable is given or it spans too far.
  // Boxes with an area out of range or a coordinate that is not finite are left out.
  NavMeshTileBuilder(const std::vector<glm::vec3>& triangles, const NavMeshBuildSettings& settings,
                     const std::vector<NavMeshAreaBox>& areaBoxes = {});

  // Every tile with a walkable surface, in row order (the same on every run). Tiles
  // that fail to build are left out and logged.
  std::vector<Tile> BuildAll() const;

  bool empty() const { return tilesX_ == 0; }
  int tilesX() const { return tilesX_; }
  int tilesZ() const { return tilesZ_; }
  glm::vec3 origin() const { return boundsMin_; }
  float tileWorldSize() const;
  NavMeshGrid grid() const { return {tilesX_, tilesZ_, boundsMin_, tileWorldSize()}; }

 private:
  void SortTrianglesIntoTiles(const std::vector<int>& triangleIds);
  // Runs on a worker thread: reports a failure in `error` instead of logging it.
  std::vector<unsigned char> BuildTile(int tileX, int tileZ, std::string& error) const;

  const std::vector<glm::vec3>& triangles_;
  NavMeshBuildSettings settings_;
  std::vector<unsigned char> triangleAreas_;  // per triangle: walkable or not
  std::vector<NavMeshAreaBox> areaBoxes_;     // lowest area first (insides of solids first): a higher one marks over it
  glm::vec3 boundsMin_{0.0f};
  glm::vec3 boundsMax_{0.0f};
  int tilesX_ = 0;
  int tilesZ_ = 0;
  std::vector<std::vector<int>> trianglesOfTile_;  // row-major, z * tilesX + x
};

}  // namespace engine
