#include "engine/navigation/NavMesh.h"

#include <algorithm>

#include <bit>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/geometric.hpp>

#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/NavMeshTileBuilder.h"
#include "engine/navigation/StaticGeometry.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Search limits of one path query: enough to cross a town several times over.
constexpr int kMaxSearchNodes = 8192;
constexpr int kMaxPathPolygons = 4096;
constexpr int kMaxCorners = 512;
constexpr int kMaxVisitedPerMove = 16;
// How far off the mesh a point may lie and still be taken to its nearest polygon.
constexpr glm::vec3 kOffMeshSearchRange{10.0f, 20.0f, 10.0f};
// Detour polygon references have 22 bits for the tile and the polygon within it.
constexpr int kTileAndPolygonBits = 22;

const float* Floats(const glm::vec3& v) { return &v.x; }
float* Floats(glm::vec3& v) { return &v.x; }

}  // namespace

struct NavMesh::Detour {
  // Declared before the mesh, which points into them, so they outlive it.
  std::vector<std::vector<unsigned char>> tiles;
  std::unique_ptr<dtNavMesh, decltype(&dtFreeNavMesh)> mesh{dtAllocNavMesh(), &dtFreeNavMesh};
  std::unique_ptr<dtNavMeshQuery, decltype(&dtFreeNavMeshQuery)> query{dtAllocNavMeshQuery(), &dtFreeNavMeshQuery};
  dtQueryFilter filter;
  std::vector<dtPolyRef> polygons = std::vector<dtPolyRef>(kMaxPathPolygons);
  std::vector<glm::vec3> corners = std::vector<glm::vec3>(kMaxCorners);

  struct Landing {
    dtPolyRef polygon = 0;
    glm::vec3 point{0.0f};
    bool onMesh = false;  // found within the on-mesh tolerance, not by the wider search
  };
  // Nearest polygon: first close by, then in the wider off-mesh range (if given).
  bool Land(const glm::vec3& p, const glm::vec3& nearExtents, const glm::vec3* farExtents, Landing& out) const {
    out.onMesh = Nearest(p, nearExtents, out);
    return out.onMesh || (farExtents && Nearest(p, *farExtents, out));
  }
  bool Nearest(const glm::vec3& p, const glm::vec3& extents, Landing& out) const {
    const dtStatus found = query->findNearestPoly(Floats(p), Floats(extents), &filter, &out.polygon, Floats(out.point));
    return dtStatusSucceed(found) && out.polygon != 0;
  }

  // Islands: sets of polygons joined by walkable edges (the streets, each roof). Indexed
  // by Detour's tile index, then the polygon's index in its tile.
  std::vector<std::vector<int>> islands;
  int mainland = -1;  // the island of the largest area: the streets

  // The polygon's area seen from above.
  static float Area(const dtMeshTile& tile, const dtPoly& polygon) {
    float twice = 0;
    for (unsigned char v = 0; v < polygon.vertCount; ++v) {
      const float* a = &tile.verts[polygon.verts[v] * 3];
      const float* b = &tile.verts[polygon.verts[(v + 1) % polygon.vertCount] * 3];
      twice += a[0] * b[2] - b[0] * a[2];
    }
    return std::abs(twice) / 2;
  }

  // Where the polygon's island label is kept: its tile's index, then its index in the tile.
  std::pair<unsigned int, unsigned int> Slot(dtPolyRef ref) const {
    unsigned int salt = 0;
    unsigned int tile = 0;
    unsigned int polygon = 0;
    mesh->decodePolyId(ref, salt, tile, polygon);
    return {tile, polygon};
  }
  int IslandOf(dtPolyRef ref) const {
    const auto [tile, polygon] = Slot(ref);
    return islands[tile][polygon];
  }

  void LabelIslands() {
    const dtNavMesh& m = *mesh;
    islands.assign(static_cast<std::size_t>(m.getMaxTiles()), {});
    for (int i = 0; i < m.getMaxTiles(); ++i)
      if (const dtMeshTile* tile = m.getTile(i); tile->header)
        islands[static_cast<std::size_t>(i)].assign(static_cast<std::size_t>(tile->header->polyCount), -1);
    int count = 0;
    std::vector<float> areas;
    std::vector<dtPolyRef> open;
    for (int i = 0; i < m.getMaxTiles(); ++i) {
      const dtMeshTile* tile = m.getTile(i);
      for (std::size_t p = 0; p < islands[static_cast<std::size_t>(i)].size(); ++p) {
        if (islands[static_cast<std::size_t>(i)][p] >= 0) continue;
        const int island = count++;
        areas.push_back(0);
        islands[static_cast<std::size_t>(i)][p] = island;
        open.push_back(m.getPolyRefBase(tile) | static_cast<dtPolyRef>(p));
        while (!open.empty()) {
          const dtMeshTile* at = nullptr;
          const dtPoly* polygon = nullptr;
          m.getTileAndPolyByRefUnsafe(open.back(), &at, &polygon);
          open.pop_back();
          areas.back() += Area(*at, *polygon);
          for (unsigned int l = polygon->firstLink; l != DT_NULL_LINK; l = at->links[l].next) {
            const dtPolyRef next = at->links[l].ref;
            const auto [nextTile, nextPolygon] = Slot(next);
            int& label = islands[nextTile][nextPolygon];
            if (label < 0) {
              label = island;
              open.push_back(next);
            }
          }
        }
      }
    }
    mainland = areas.empty() ? -1 : static_cast<int>(std::max_element(areas.begin(), areas.end()) - areas.begin());
  }

  // The point of `island` nearest to p seen from above, within the off-mesh search range.
  bool NearestOnIsland(const glm::vec3& p, int island, Landing& out) const {
    constexpr int kCandidates = 256;
    dtPolyRef candidates[kCandidates];
    // Grow the box until the best point lies within it: nothing outside can be nearer.
    for (float reach = 2.0f; reach <= 2.0f * kOffMeshSearchRange.x; reach *= 2.0f) {
      const glm::vec3 halfExtents{reach, kOffMeshSearchRange.y, reach};
      int count = 0;
      const dtStatus found =
          query->queryPolygons(Floats(p), Floats(halfExtents), &filter, candidates, &count, kCandidates);
      if (dtStatusFailed(found) || dtStatusDetail(found, DT_BUFFER_TOO_SMALL)) return false;
      float best = reach * reach;  // squared, in the ground plane
      bool any = false;
      for (int i = 0; i < count; ++i) {
        if (IslandOf(candidates[i]) != island) continue;
        glm::vec3 closest;
        if (dtStatusFailed(query->closestPointOnPoly(candidates[i], Floats(p), Floats(closest), nullptr))) continue;
        const glm::vec2 apart{closest.x - p.x, closest.z - p.z};
        const float distance = glm::dot(apart, apart);
        if (distance <= best) {
          best = distance;
          any = true;
          out = Landing{candidates[i], closest, false};
        }
      }
      if (any) return true;
    }
    return false;
  }
};

NavMesh::NavMesh(World& world) : world_(world) {}
NavMesh::~NavMesh() = default;

float NavMesh::onMeshTolerance() const {
  // The walkable edge keeps the agent's radius (in whole cells) from walls, and the
  // simplified outline may cut up to about a cell and a half further in.
  return static_cast<float>(settings_.RadiusCells() + 2) * settings_.cellSize;
}

glm::vec3 NavMesh::OnMeshExtents() const {
  const float tolerance = onMeshTolerance();
  return {tolerance, settings_.agentHeight, tolerance};
}

void NavMesh::Clear() {
  detour_.reset();
  source_ = Source::None;
  ++version_;
}

namespace {

std::optional<BuiltNavMesh> BuildTiles(const NavMeshTileBuilder& builder) {
  if (builder.empty()) return std::nullopt;
  BuiltNavMesh built{builder.grid(), builder.BuildAll()};
  if (built.tiles.empty()) return std::nullopt;
  return built;
}

}  // namespace

bool NavMesh::Build(const std::vector<glm::vec3>& triangles, const NavMeshBuildSettings& settings,
                    const std::vector<NavMeshAreaBox>& areaBoxes) {
  Clear();
  settings_ = settings;
  std::optional<BuiltNavMesh> built = BuildTiles(NavMeshTileBuilder(triangles, settings, areaBoxes));
  if (!built || !Load(std::move(*built))) return false;
  source_ = Source::Built;
  return true;
}

bool NavMesh::BuildFromScene(const NavMeshBuildSettings& settings, const std::string& cachePath,
                             const std::string& shippedPath) {
  const std::vector<glm::vec3> triangles = CollectStaticGeometry(world_);
  const std::vector<NavMeshAreaBox> areaBoxes = CollectAreaBoxes(world_);
  // The shipped mesh answers for the scene as it came; an edited scene misses it and uses the cache.
  if (!shippedPath.empty() && LoadCached(triangles, settings, shippedPath, areaBoxes)) {
    source_ = Source::Shipped;
    return true;
  }
  if (cachePath.empty()) return Build(triangles, settings, areaBoxes);
  if (LoadCached(triangles, settings, cachePath, areaBoxes)) return true;
  const NavMeshTileBuilder builder(triangles, settings, areaBoxes);
  std::optional<BuiltNavMesh> built = BuildTiles(builder);
  if (!built) return false;
  WriteNavMeshCache(cachePath, NavMeshCacheKey(triangles, settings, areaBoxes), *built);
  if (!Load(std::move(*built))) return false;
  source_ = Source::Built;
  return true;
}

bool NavMesh::LoadCached(const std::vector<glm::vec3>& triangles, const NavMeshBuildSettings& settings,
                         const std::string& cachePath, const std::vector<NavMeshAreaBox>& areaBoxes) {
  Clear();
  settings_ = settings;
  // The grid alone: laying it sorts the triangles into tiles but builds none.
  const NavMeshTileBuilder builder(triangles, settings);
  if (builder.empty()) return false;
  std::optional<BuiltNavMesh> cached = ReadNavMeshCache(cachePath, NavMeshCacheKey(triangles, settings, areaBoxes),
                                                        builder.grid(), settings, MarkedAreas(areaBoxes));
  if (!cached) return false;
  if (Load(std::move(*cached))) {
    source_ = Source::Cached;
    return true;
  }
  Log::Warning("navigation mesh cache " + cachePath + " did not load; building the mesh again");
  return false;
}

bool NavMesh::Load(BuiltNavMesh built) {
  std::vector<NavMeshTileBuilder::Tile>& tiles = built.tiles;
  const NavMeshGrid& grid = built.grid;
  const int tileBits = std::bit_width(std::bit_ceil(static_cast<unsigned>(grid.tilesX * grid.tilesZ))) - 1;
  const int polygonBits = kTileAndPolygonBits - tileBits;
  if (polygonBits < 12) {
    Log::Warning("navigation mesh: the scene is too large (" + std::to_string(grid.tilesX) + " x " +
                 std::to_string(grid.tilesZ) + " tiles)");
    return false;
  }
  dtNavMeshParams params{};
  const glm::vec3 origin = grid.origin;
  params.orig[0] = origin.x;
  params.orig[1] = origin.y;
  params.orig[2] = origin.z;
  params.tileWidth = grid.tileWorldSize;
  params.tileHeight = grid.tileWorldSize;
  params.maxTiles = 1 << tileBits;
  params.maxPolys = 1 << polygonBits;

  auto detour = std::make_unique<Detour>();
  if (!detour->mesh || !detour->query || dtStatusFailed(detour->mesh->init(&params))) return false;
  for (NavMeshTileBuilder::Tile& tile : tiles) {
    auto warn = [&tile](const char* what) {
      Log::Warning("navigation mesh: tile " + std::to_string(tile.x) + "," + std::to_string(tile.z) + what);
    };
    const auto* header = reinterpret_cast<const dtMeshHeader*>(tile.data.data());
    if (header->polyCount > params.maxPolys) {
      warn(" has too many polygons");
      continue;
    }
    detour->tiles.push_back(std::move(tile.data));
    std::vector<unsigned char>& data = detour->tiles.back();
    if (dtStatusFailed(detour->mesh->addTile(data.data(), static_cast<int>(data.size()), 0, 0, nullptr))) {
      warn(" could not be added");
      detour->tiles.pop_back();
    }
  }
  if (detour->tiles.empty() || dtStatusFailed(detour->query->init(detour->mesh.get(), kMaxSearchNodes))) return false;
  detour->LabelIslands();
  detour_ = std::move(detour);
  return true;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path,
                            const NavMeshAreaCosts& costs) const {
  path.Clear();
  if (!detour_) return false;
  Detour& d = *detour_;
  const glm::vec3 nearExtents = OnMeshExtents();
  Detour::Landing start;
  Detour::Landing end;
  if (!d.Land(from, nearExtents, &kOffMeshSearchRange, start) || !d.Land(to, nearExtents, &kOffMeshSearchRange, end))
    return false;

  bool partial = !end.onMesh;
  // A target on another island (a roof) is out of reach: head for the nearest point of the
  // start's island instead of letting the search comb the whole island for it (which it
  // still does when no such point is close by).
  if (const int island = d.IslandOf(start.polygon); island != d.IslandOf(end.polygon)) {
    partial = true;
    d.NearestOnIsland(to, island, end);
  }

  dtQueryFilter weighed;
  for (int area = 0; area < kNavMeshAreaCount; ++area)
    weighed.setAreaCost(NavMeshTileBuilder::PolygonArea(area), costs.Cost(area));
  int polygonCount = 0;
  const dtStatus found = d.query->findPath(start.polygon, end.polygon, Floats(start.point), Floats(end.point), &weighed,
                                           d.polygons.data(), &polygonCount, kMaxPathPolygons);
  if (dtStatusFailed(found) || polygonCount == 0) return false;
  const dtPolyRef last = d.polygons[static_cast<std::size_t>(polygonCount - 1)];
  partial = partial || last != end.polygon || dtStatusDetail(found, DT_PARTIAL_RESULT) ||
            dtStatusDetail(found, DT_BUFFER_TOO_SMALL);
  // A partial search ends on the polygon nearest the target: aim at its point nearest the target.
  glm::vec3 goal = end.point;
  if (last != end.polygon) d.query->closestPointOnPoly(last, Floats(end.point), Floats(goal), nullptr);

  int cornerCount = 0;
  const dtStatus pulled =
      d.query->findStraightPath(Floats(start.point), Floats(goal), d.polygons.data(), polygonCount,
                                Floats(d.corners[0]), nullptr, nullptr, &cornerCount, kMaxCorners, 0);
  if (dtStatusFailed(pulled) || cornerCount == 0) return false;
  if (dtStatusDetail(pulled, DT_BUFFER_TOO_SMALL)) partial = true;
  path.corners.assign(d.corners.begin(), d.corners.begin() + cornerCount);
  path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
  return true;
}

bool NavMesh::NearestOnMainland(const glm::vec3& point, glm::vec3& result) const {
  if (!detour_ || detour_->mainland < 0) return false;
  Detour::Landing landing;
  if (!detour_->NearestOnIsland(point, detour_->mainland, landing)) return false;
  result = landing.point;
  return true;
}

bool NavMesh::SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  if (!detour_ || !(maxDistance >= 0.0f)) return false;
  const glm::vec3 extents{maxDistance};
  Detour::Landing landing;
  if (!detour_->Land(point, extents, nullptr, landing)) return false;
  const float distance = glm::distance(point, landing.point);
  if (distance > maxDistance) return false;
  hit = NavMeshHit{true, landing.point, distance};
  return true;
}

bool NavMesh::MoveAlongSurface(const glm::vec3& from, const glm::vec3& to, glm::vec3& result) const {
  result = from;
  if (!detour_) return false;
  Detour& d = *detour_;
  Detour::Landing start;
  if (!d.Land(from, OnMeshExtents(), nullptr, start)) return false;
  dtPolyRef visited[kMaxVisitedPerMove];
  int visitedCount = 0;
  const dtStatus moved = d.query->moveAlongSurface(start.polygon, Floats(start.point), Floats(to), &d.filter,
                                                   Floats(result), visited, &visitedCount, kMaxVisitedPerMove);
  if (dtStatusFailed(moved) || visitedCount == 0) {
    result = start.point;
    return true;
  }
  // The move works in the ground plane; put the result back on the surface.
  float height = result.y;
  if (dtStatusSucceed(d.query->getPolyHeight(visited[visitedCount - 1], Floats(result), &height))) result.y = height;
  return true;
}

}  // namespace engine
