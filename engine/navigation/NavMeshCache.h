#pragma once
// The built tiles of a scene's navigation mesh, kept in a file (in the cache folder) so that
// the next start loads them instead of voxelising the scene again. Private to the
// navigation module.
//
// A cache file answers only for the key it was written with: a hash of the scene's
// triangles, its area boxes, the build settings and the builder's version, so changed
// geometry, areas, settings or builder code miss and rebuild. The file is outside data (anyone may have written it,
// checksum and key included), so it must also match the tile grid the builder lays over
// the scene, be no larger than that grid's tiles may take, and hold only tiles that pass
// CheckCachedTile. Any doubt (another format, cut short, a flipped byte, a forged count)
// counts as no cache: one log line, and the rebuilt mesh replaces it. Files are written
// atomically: a crash leaves the old one or the new one.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshTileBuilder.h"

namespace engine {

// What NavMesh needs to load a built mesh.
struct BuiltNavMesh {
  NavMeshGrid grid;
  std::vector<NavMeshTileBuilder::Tile> tiles;
};

std::uint64_t NavMeshCacheKey(const std::vector<glm::vec3>& triangles, const NavMeshBuildSettings& settings,
                              const std::vector<NavMeshAreaBox>& areaBoxes = {});

// The file's checksum of the bytes before it.
std::uint64_t NavMeshCacheChecksum(std::span<const unsigned char> bytes);

// The mesh stored under `key` for the grid, settings and marked areas, or nothing when the
// file is missing, in doubt or for another key.
std::optional<BuiltNavMesh> ReadNavMeshCache(const std::string& path, std::uint64_t key, const NavMeshGrid& grid,
                                             const NavMeshBuildSettings& settings, const NavMeshAreaSet& areas = {});
// Logs a warning when the file cannot be written; the game goes on without a cache.
void WriteNavMeshCache(const std::string& path, std::uint64_t key, const BuiltNavMesh& mesh);

}  // namespace engine
