#pragma once
// Checks a Detour tile read from outside (the navigation cache) before Detour sees it:
// Detour trusts its tile data whole, so a count or an index that no build gives makes it
// read and write out of bounds. A tile passes only when every header field, every count
// and every index is one the tile builder could have produced for that place in the grid
// with those settings and marked areas, and the tile's size is exactly what its counts add
// up to. Private to the navigation module.
#include <span>
#include <string>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

// The tile grid the builder lays over a scene's triangles.
struct NavMeshGrid {
  int tilesX = 0;
  int tilesZ = 0;
  glm::vec3 origin{0.0f};
  float tileWorldSize = 0;

  bool operator==(const NavMeshGrid&) const = default;
};

// Empty when the tile at (tileX, tileZ) could have come from the builder; otherwise what
// is wrong with it, for the log. Its polygons may be plain ground or one of `areas`.
std::string CheckCachedTile(std::span<const unsigned char> data, int tileX, int tileZ, const NavMeshGrid& grid,
                            const NavMeshBuildSettings& settings, const NavMeshAreaSet& areas = {});

}  // namespace engine
