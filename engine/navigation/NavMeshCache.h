#pragma once
// The built tiles of a scene's navigation mesh, kept in a file (in the data folder) so that
// the next start loads them instead of voxelising the scene again. Private to the
// navigation module.
//
// A cache file answers only for the key it was written with: a hash of the scene's
// triangles, the build settings and the builder's version, so changed geometry, settings
// or builder code miss and rebuild. A file that does not read back whole (another format,
// cut short, a flipped byte: its checksum no longer matches) is ignored, and the rebuilt
// mesh replaces it. Files are written atomically: a crash leaves the old one or the new one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshTileBuilder.h"

namespace engine {

// What NavMesh needs to load a built mesh.
struct BuiltNavMesh {
  int tilesX = 0;
  int tilesZ = 0;
  glm::vec3 origin{0.0f};
  float tileWorldSize = 0;
  std::vector<NavMeshTileBuilder::Tile> tiles;
};

std::uint64_t NavMeshCacheKey(const std::vector<glm::vec3>& triangles, const NavMeshBuildSettings& settings);

// The mesh stored under `key`, or nothing when the file is missing, damaged or for
// another key.
std::optional<BuiltNavMesh> ReadNavMeshCache(const std::string& path, std::uint64_t key);
// Logs a warning when the file cannot be written; the game goes on without a cache.
void WriteNavMeshCache(const std::string& path, std::uint64_t key, const BuiltNavMesh& mesh);

}  // namespace engine
