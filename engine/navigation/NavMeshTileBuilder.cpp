/*
 * Cuts the scene into a grid of square tiles and turns the triangles of each into Detour
 * navigation data. The constructor filters the area boxes, judges each triangle's slope, fixes the
 * bounds and grid, and lists the triangles that each tile needs. BuildAll then shares the tiles
 * out among threads, and BuildTile takes one through Recast's stages: voxels, compact field,
 * erosion, area marks, regions, contours, polygons, surface detail. After construction the members
 * are only read, which is what lets the threads work without locks. The triangles are held by
 * reference, so the caller's vector must outlive the builder and stay unchanged.
 */
#include "engine/navigation/NavMeshTileBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <thread>

#include <glm/geometric.hpp>

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/math/Mathf.h"
#include "engine/platform/Log.h"
#include "engine/platform/UsableCpus.h"

namespace engine {
namespace {

static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "triangles are handed to Recast as packed floats");

// Cells along a tile's side: big enough that few polygons are cut at tile seams, small
// enough that a town splits into plenty of tiles for the worker threads.
constexpr int kTileCells = 128;
// A bound on the grid, far beyond any town, so bogus coordinates cannot blow it up.
constexpr int kMaxTilesPerSide = 1024;

// 64 * 128 * 128 = 1048576, the 1 << 20 in the header: changing the tile's cell count means
// changing the limit with it.
static_assert(NavMeshTileBuilder::kMaxTileBytes == std::size_t{64} * kTileCells * kTileCells);
static_assert(NavMeshTileBuilder::kGroundPolygonArea == RC_WALKABLE_AREA);
static_assert(kNavMeshAreaCount <= RC_WALKABLE_AREA, "marked areas must not take the ground's number");

// The free function is part of the type, so the deleter holds no state. These owners release every
// intermediate stage on each early return of BuildTile.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Tiles build on worker threads and the log is not thread-safe: keep the first error
// and let the caller report it.
class BuildContext final : public rcContext {
 public:
  // Passing true turns on both logging and timers. Logging has to stay on, or doLog would never be
  // called; only the timers are switched off.
  BuildContext() : rcContext(true) { enableTimer(false); }
  const std::string& error() const { return error_; }

 protected:
  void doLog(const rcLogCategory category, const char* message, const int) override {
    // Copied into a string, as the message is only good for the duration of the call.
    if (category == RC_LOG_ERROR && error_.empty()) error_ = message;
  }

 private:
  std::string error_;
};

// Shared by SortTrianglesIntoTiles and BuildTile, so both use the same border. With the default
// settings the agent is 20 cells high, climbs 10 and has a radius of 2, giving a border of 5 and a
// field 128 + 2 * 5 = 138 cells wide. The bounds are left for BuildTile to fill in.
rcConfig TileConfig(const NavMeshBuildSettings& s) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = s.HeightCells();
  cfg.walkableClimb = s.ClimbCells();
  cfg.walkableRadius = s.RadiusCells();
  // Outlines are not split into short edges: fewer, larger polygons keep path searches
  // across the town short, and the tiles bound every edge anyway.
  cfg.maxEdgeLen = 0;
  // Counted in cells, unlike the detail distances below, which are world lengths.
  cfg.maxSimplificationError = 1.3f;
  // Square metres become a cell count, rounded down: 1.0 / (0.15 * 0.15) gives 44 cells by
  // default.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
  cfg.mergeRegionArea = static_cast<int>(9.0f / (s.cellSize * s.cellSize));  // square metres to cells
  // Detour's own limit per polygon; a higher number would make the packing at the end fail.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = s.cellSize * 6.0f;
  cfg.detailSampleMaxError = s.cellHeight;
  cfg.tileSize = kTileCells;
  // Voxels outside the tile that still shape it: the agent's clearance plus some slack.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + 2 * cfg.borderSize;
  cfg.height = cfg.width;
  return cfg;
}

bool Usable(const NavMeshAreaBox& box) {
  // Area 0 is plain ground, which needs no marking, so a box carrying it is left out as well.
  const bool known = box.area == kNavMeshSolidInside || (box.area > 0 && box.area < kNavMeshAreaCount);
  if (!known || !std::isfinite(box.bottom) || !std::isfinite(box.top)) return false;
  return std::all_of(box.footprint.begin(), box.footprint.end(),
                     [](const glm::vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// Whether the box's footprint reaches into the rectangle [min, max] seen from above.
bool Reaches(const NavMeshAreaBox& box, const float* min, const float* max) {
  // Compares the footprint's upright bounding rectangle, so a turned box may pass without truly
  // touching the tile. That costs only time, because marking tests each cell against the real
  // outline. The footprint's y is world z, hence min[2] and max[2].
  float x0 = box.footprint[0].x, x1 = x0, z0 = box.footprint[0].y, z1 = z0;
  for (const glm::vec2& p : box.footprint) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    z0 = std::min(z0, p.y);
    z1 = std::max(z1, p.y);
  }
  return x1 >= min[0] && x0 <= max[0] && z1 >= min[2] && z0 <= max[2];
}

}  // namespace

NavMeshTileBuilder::NavMeshTileBuilder(const std::vector<glm::vec3>& triangles, const NavMeshBuildSettings& settings,
                                       const std::vector<NavMeshAreaBox>& areaBoxes)
    : triangles_(triangles), settings_(settings) {
  std::copy_if(areaBoxes.begin(), areaBoxes.end(), std::back_inserter(areaBoxes_), Usable);
  // Boxes are marked in this order and a later one overwrites an earlier one, so the highest area
  // wins where they overlap. The stable sort keeps boxes of equal area in the caller's order.
  std::stable_sort(areaBoxes_.begin(), areaBoxes_.end(),
                   [](const NavMeshAreaBox& a, const NavMeshAreaBox& b) { return a.area < b.area; });
  // Written as a negated test so that NaN is refused too. On this and the other early returns
  // tilesX_ stays 0, so empty() is true and BuildAll gives no tiles.
  if (!(settings.cellSize > 0.0f && settings.cellHeight > 0.0f)) {
    Log::Warning("navigation mesh: cell sizes must be positive");
    return;
  }
  // One or two leftover vertices at the end are ignored.
  const std::size_t triangleCount = triangles.size() / 3;
  // Walkable by the surface's tilt alone: collider meshes come in either winding.
  // Triangles with a coordinate that is not finite are left out altogether.
  const float minUp = std::cos(settings.agentMaxSlope * Mathf::Deg2Rad);
  // Sized for all triangles, skipped ones included, so that it can be indexed by the original
  // triangle number.
  triangleAreas_.assign(triangleCount, RC_NULL_AREA);
  std::vector<int> usable;
  boundsMin_ = glm::vec3(std::numeric_limits<float>::max());
  boundsMax_ = glm::vec3(std::numeric_limits<float>::lowest());
  for (std::size_t t = 0; t < triangleCount; ++t) {
    const glm::vec3& a = triangles[3 * t];
    const glm::vec3& b = triangles[3 * t + 1];
    const glm::vec3& c = triangles[3 * t + 2];
    // A single NaN or infinity makes the whole sum non-finite, so one test covers nine
    // coordinates.
    if (!std::isfinite(a.x + a.y + a.z + b.x + b.y + b.z + c.x + c.y + c.z)) continue;
    // Steep triangles are kept as well: they are not walkable but still stand in the way as
    // obstacles.
    usable.push_back(static_cast<int>(t));
    boundsMin_ = glm::min(boundsMin_, glm::min(a, glm::min(b, c)));
    boundsMax_ = glm::max(boundsMax_, glm::max(a, glm::max(b, c)));
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    // Compares the cosine of the tilt without dividing. At a 45 degree limit minUp is about 0.707:
    // a 30 degree slope (0.866) passes, a 60 degree one (0.5) does not. A triangle without surface
    // has length 0 and stays unwalkable.
    if (length > 0.0f && std::fabs(n.y) >= minUp * length) triangleAreas_[t] = RC_WALKABLE_AREA;
  }
  if (usable.empty()) return;

  const glm::vec3 extent = boundsMax_ - boundsMin_;
  // Tested before the span is turned into cell and tile counts. With default cells the limit is
  // 1024 * 19.2 = 19660.8 m; height is not limited.
  if (std::max(extent.x, extent.z) > static_cast<float>(kMaxTilesPerSide) * tileWorldSize()) {
    Log::Warning("navigation mesh: the scene spans " + std::to_string(std::max(extent.x, extent.z)) +
                 " m, more than it can cover");
    return;
  }
  // Voxel tops round up, so put the layers on whole multiples of the cell height (plus a
  // hair): floors at such heights, as most of a town's are, then land on themselves
  // instead of a cell higher.
  const float ch = settings.cellHeight;
  // With ch = 0.02 and a lowest point of 0 this gives -0.019. A floor at 0 is then 0.95 cells up,
  // rounds to 1 and lands at 0.001.
  boundsMin_.y = (std::floor(boundsMin_.y / ch) - 1.0f) * ch + 0.05f * ch;
  int cellsX = 0;
  int cellsZ = 0;
  rcCalcGridSize(&boundsMin_.x, &boundsMax_.x, settings.cellSize, &cellsX, &cellsZ);
  // Rounds up to whole tiles: 300 cells give (300 + 127) / 128 = 3. At least one tile remains even
  // when the scene has no width on this axis.
  tilesX_ = std::max(1, (cellsX + kTileCells - 1) / kTileCells);
  tilesZ_ = std::max(1, (cellsZ + kTileCells - 1) / kTileCells);
  // Needs the final origin and tile counts, so it comes last.
  SortTrianglesIntoTiles(usable);
}

float NavMeshTileBuilder::tileWorldSize() const { return static_cast<float>(kTileCells) * settings_.cellSize; }

void NavMeshTileBuilder::SortTrianglesIntoTiles(const std::vector<int>& triangleIds) {
  trianglesOfTile_.assign(static_cast<std::size_t>(tilesX_ * tilesZ_), {});
  const float tileSize = tileWorldSize();
  // A tile also voxelises this margin around itself, 5 * 0.15 = 0.75 m by default, so triangles
  // lying there must be on its list too.
  const float border = static_cast<float>(TileConfig(settings_).borderSize) * settings_.cellSize;
  auto tileIndex = [&](float world, float origin, int count) {
    // The clamp takes in triangles whose margin reaches past the grid and points exactly on its
    // far edge.
    return Mathf::Clamp(static_cast<int>(std::floor((world - origin) / tileSize)), 0, count - 1);
  };
  for (int t : triangleIds) {
    const glm::vec3& a = triangles_[static_cast<std::size_t>(3 * t)];
    const glm::vec3& b = triangles_[static_cast<std::size_t>(3 * t + 1)];
    const glm::vec3& c = triangles_[static_cast<std::size_t>(3 * t + 2)];
    // Widened by the border on both sides: with 19.2 m tiles, a triangle from 18.8 to 19.0 along x
    // becomes 18.05 to 19.75 and goes to tiles 0 and 1.
    const glm::vec3 lo = glm::min(a, glm::min(b, c)) - border;
    const glm::vec3 hi = glm::max(a, glm::max(b, c)) + border;
    const int x0 = tileIndex(lo.x, boundsMin_.x, tilesX_);
    const int x1 = tileIndex(hi.x, boundsMin_.x, tilesX_);
    const int z0 = tileIndex(lo.z, boundsMin_.z, tilesZ_);
    const int z1 = tileIndex(hi.z, boundsMin_.z, tilesZ_);
    // Goes by the bounding box, so a long diagonal triangle may be listed for tiles it never
    // crosses; voxelising clips it away there.
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) trianglesOfTile_[static_cast<std::size_t>(z * tilesX_ + x)].push_back(t);
  }
}

std::vector<NavMeshTileBuilder::Tile> NavMeshTileBuilder::BuildAll() const {
  const int count = tilesX_ * tilesZ_;
  // Tiles and errors get their full size up front: each worker writes only the slots of its own
  // index, and neither vector may grow while threads run.
  std::vector<Tile> tiles(static_cast<std::size_t>(count));
  std::vector<std::string> errors(tiles.size());
  std::atomic<int> next{0};
  auto work = [&] {
    // The atomic counter hands out each index once, so threads with quick tiles simply take more
    // of them.
    for (int i = next++; i < count; i = next++) {
      Tile& tile = tiles[static_cast<std::size_t>(i)];
      // Undoes the row-major index: 13 on a grid 5 wide is x = 3, z = 2.
      tile.x = i % tilesX_;
      tile.z = i / tilesX_;
      tile.data = BuildTile(tile.x, tile.z, errors[static_cast<std::size_t>(i)]);
    }
  };
  const int threadCount = std::min(count, UsableCpuCount());
  std::vector<std::jthread> helpers;
  // Starts at 1 because the calling thread does a share of the work itself.
  for (int i = 1; i < threadCount; ++i) helpers.emplace_back(work);
  work();
  // Must come before the results are read: until then helpers may still be writing tiles and
  // errors.
  helpers.clear();  // joins

  for (const std::string& error : errors)
    if (!error.empty()) Log::Warning("navigation mesh: " + error);
  // Drops failed tiles and those without walkable ground alike; the order of the rest is kept.
  std::erase_if(tiles, [](const Tile& tile) { return tile.data.empty(); });
  return tiles;
}

std::vector<unsigned char> NavMeshTileBuilder::BuildTile(int tileX, int tileZ, std::string& error) const {
  const std::vector<int>& triangleIds = trianglesOfTile_[static_cast<std::size_t>(tileZ * tilesX_ + tileX)];
  // Nothing touches this tile: an empty result without an error, so nothing is logged.
  if (triangleIds.empty()) return {};

  rcConfig cfg = TileConfig(settings_);
  const float tileSize = tileWorldSize();
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // Tile 1 along x runs by default from 19.2 - 0.75 = 18.45 to 38.4 + 0.75 = 39.15 past the
  // origin: 20.7 m, exactly the 138 cells of cfg.width.
  cfg.bmin[0] = boundsMin_.x + static_cast<float>(tileX) * tileSize - border;
  // All tiles start at the same height, so their voxel layers line up across seams.
  cfg.bmin[1] = boundsMin_.y;
  cfg.bmin[2] = boundsMin_.z + static_cast<float>(tileZ) * tileSize - border;
  cfg.bmax[0] = boundsMin_.x + static_cast<float>(tileX + 1) * tileSize + border;
  cfg.bmax[1] = boundsMax_.y;
  cfg.bmax[2] = boundsMin_.z + static_cast<float>(tileZ + 1) * tileSize + border;

  BuildContext ctx;
  // Fills in `error` and returns the empty data that BuildAll treats as no tile.
  auto failed = [&](const char* step) {
    error = "tile " + std::to_string(tileX) + "," + std::to_string(tileZ) + ": " + step +
            (ctx.error().empty() ? "" : ": " + ctx.error());
    return std::vector<unsigned char>{};
  };

  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return failed("out of memory");
  for (int t : triangleIds) {
    const float* v = &triangles_[static_cast<std::size_t>(3 * t)].x;
    if (!rcRasterizeTriangle(&ctx, v, v + 3, v + 6, triangleAreas_[static_cast<std::size_t>(t)], *solid,
                             cfg.walkableClimb))
      return failed("rasterising");
  }
  // No ledge filter: erosion already pulls the walkable area back from every drop.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  // Takes the walkable mark from spans with too little room above. It follows the step before it,
  // which can turn spans walkable, so that clearance has the last word.
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
    return failed("compacting");
  // The compact field has its own copy of what it needs; freeing the voxels now lowers the peak
  // while many threads hold a tile each.
  solid.reset();
  // Runs before the boxes are marked, so the inside of a solid is cut out without an added margin
  // of the agent's radius.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return failed("eroding");
  for (const NavMeshAreaBox& box : areaBoxes_) {
    if (!Reaches(box, cfg.bmin, cfg.bmax)) continue;
    float footprint[4 * 3];
    for (std::size_t i = 0; i < box.footprint.size(); ++i) {
      // Marking reads only x and z of these points; the height range is passed separately.
      footprint[3 * i] = box.footprint[i].x;
      footprint[3 * i + 1] = box.bottom;
      footprint[3 * i + 2] = box.footprint[i].y;
    }
    if (box.area == kNavMeshSolidInside) {
      // What lies on the solid's top stays: its surface lands up to a voxel above it.
      const float below = box.top - 2.0f * cfg.ch;
      // A solid from 0 to 1 with 0.02 cells is cleared up to 0.96. One no thicker than two cells
      // clears nothing.
      if (below > box.bottom) rcMarkConvexPolyArea(&ctx, footprint, 4, box.bottom, below, RC_NULL_AREA, *compact);
      continue;
    }
    // Marking passes over cells that are already unwalkable, so an area box cannot bring back
    // ground that a solid removed. It must happen before partitioning, which keeps different areas
    // in separate regions.
    rcMarkConvexPolyArea(&ctx, footprint, 4, box.bottom, box.top, PolygonArea(box.area), *compact);
  }
  // Monotone partitioning: several times faster than watershed, and the string-pulled
  // paths across its longer polygons are just as short.
  if (!rcBuildRegionsMonotone(&ctx, *compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
    return failed("partitioning");

  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return failed("tracing contours");
  // No walkable ground left is a normal outcome, not a failure, so no error is set.
  if (contours->nconts == 0) return {};
  PolyMesh polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) return failed("building polygons");
  if (polys->npolys == 0) return {};
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!detail ||
      !rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return failed("building surface detail");

  // Recast leaves the flags for the caller to set.
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = kWalkableFlag;

  // Only borrows the arrays of `polys` and `detail`, so both must live until the data is created.
  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // World lengths here, not the cell counts used in cfg.
  params.walkableHeight = settings_.agentHeight;
  params.walkableRadius = settings_.agentRadius;
  params.walkableClimb = settings_.agentMaxClimb;
  params.tileX = tileX;
  // Detour calls the second grid axis y; here it is z.
  params.tileY = tileZ;
  // The polygon mesh's bounds no longer include the border; cfg.bmin would shift the tile by its
  // width.
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return failed("packing the tile");
  std::vector<unsigned char> tile(data, data + size);
  // Detour allocated the block, so Detour's own free must release it, after the copy.
  dtFree(data);
  return tile;
}

}  // namespace engine
