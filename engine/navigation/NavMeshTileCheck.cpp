#include "engine/navigation/NavMeshTileCheck.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include <DetourNavMesh.h>

#include "engine/navigation/NavMeshTileBuilder.h"

namespace engine {
namespace {

// Detour's own section padding.
constexpr std::uint64_t Align4(std::uint64_t bytes) { return (bytes + 3) & ~std::uint64_t{3}; }

// Reads element i of the section starting at `offset` (copied: the cache's bytes carry no alignment promise).
template <class T>
T Element(std::span<const unsigned char> data, std::uint64_t offset, std::uint64_t i) {
  T value;
  std::memcpy(&value, data.data() + offset + i * sizeof(T), sizeof(T));
  return value;
}

// The box the builder's vertices keep to: the tile's own bounds, a cell's rounding beyond.
struct Box {
  glm::vec3 min, max;
  bool Holds(const float* v) const {
    for (int axis = 0; axis < 3; ++axis)
      if (!std::isfinite(v[axis]) || v[axis] < min[axis] || v[axis] > max[axis]) return false;
    return true;
  }
};

bool FiniteVector(const float* v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

}  // namespace

std::string CheckCachedTile(std::span<const unsigned char> data, int tileX, int tileZ, const NavMeshGrid& grid,
                            const NavMeshBuildSettings& settings, const NavMeshAreaSet& areas) {
  if (data.size() < sizeof(dtMeshHeader)) return "shorter than a tile header";
  dtMeshHeader h;
  std::memcpy(&h, data.data(), sizeof(h));
  if (h.magic != DT_NAVMESH_MAGIC || h.version != DT_NAVMESH_VERSION) return "not a tile of this Detour version";
  if (h.x != tileX || h.y != tileZ || h.layer != 0 || h.userId != 0 || tileX < 0 || tileZ < 0 || tileX >= grid.tilesX ||
      tileZ >= grid.tilesZ)
    return "placed outside the grid or away from its entry";
  // Polygon indices and neighbour links are 15 bits, vertex indices 16, as the builder packs them.
  if (h.polyCount < 1 || h.polyCount >= DT_EXT_LINK || h.vertCount < 3 || h.vertCount > 0xffff || h.maxLinkCount < 1 ||
      h.detailMeshCount != h.polyCount || h.detailVertCount < 0 || h.detailTriCount < h.polyCount ||
      h.bvNodeCount < 0 || h.bvNodeCount > 2 * h.polyCount || h.offMeshConCount != 0 || h.offMeshBase != h.polyCount)
    return "counts the builder never writes";
  if (h.walkableHeight != settings.agentHeight || h.walkableRadius != settings.agentRadius ||
      h.walkableClimb != settings.agentMaxClimb || h.bvQuantFactor != 1.0f / settings.cellSize)
    return "built for another agent or cell size";

  // Sections in Detour's order, each padded to four bytes: the tile holds exactly these.
  const std::uint64_t vertsAt = Align4(sizeof(dtMeshHeader));
  const std::uint64_t polysAt = vertsAt + Align4(sizeof(float) * 3 * static_cast<std::uint64_t>(h.vertCount));
  const std::uint64_t linksAt = polysAt + Align4(sizeof(dtPoly) * static_cast<std::uint64_t>(h.polyCount));
  const std::uint64_t detailMeshesAt = linksAt + Align4(sizeof(dtLink) * static_cast<std::uint64_t>(h.maxLinkCount));
  const std::uint64_t detailVertsAt =
      detailMeshesAt + Align4(sizeof(dtPolyDetail) * static_cast<std::uint64_t>(h.detailMeshCount));
  const std::uint64_t detailTrisAt =
      detailVertsAt + Align4(sizeof(float) * 3 * static_cast<std::uint64_t>(h.detailVertCount));
  const std::uint64_t bvNodesAt = detailTrisAt + Align4(4 * static_cast<std::uint64_t>(h.detailTriCount));
  const std::uint64_t end = bvNodesAt + Align4(sizeof(dtBVNode) * static_cast<std::uint64_t>(h.bvNodeCount));
  if (end != data.size()) return "its size does not match its counts";

  // Its bounds: the tile's square of the grid, and heights above the grid's floor.
  const float cell = settings.cellSize;
  const float x0 = grid.origin.x + static_cast<float>(tileX) * grid.tileWorldSize;
  const float z0 = grid.origin.z + static_cast<float>(tileZ) * grid.tileWorldSize;
  if (!FiniteVector(h.bmin) || !FiniteVector(h.bmax) || h.bmin[0] < x0 - cell || h.bmin[2] < z0 - cell ||
      h.bmax[0] > x0 + grid.tileWorldSize + cell || h.bmax[2] > z0 + grid.tileWorldSize + cell ||
      h.bmin[1] < grid.origin.y - settings.cellHeight || h.bmin[0] > h.bmax[0] || h.bmin[1] > h.bmax[1] ||
      h.bmin[2] > h.bmax[2])
    return "bounds outside its square of the grid";
  const Box box{{h.bmin[0] - cell, h.bmin[1] - settings.cellHeight, h.bmin[2] - cell},
                {h.bmax[0] + cell, h.bmax[1] + settings.agentHeight, h.bmax[2] + cell}};
  for (int i = 0; i < h.vertCount; ++i) {
    float v[3];
    std::memcpy(v, data.data() + vertsAt + sizeof(v) * static_cast<std::uint64_t>(i), sizeof(v));
    if (!box.Holds(v)) return "a vertex outside its bounds";
  }

  int edges = 0;
  int portals = 0;
  for (int i = 0; i < h.polyCount; ++i) {
    const auto poly = Element<dtPoly>(data, polysAt, static_cast<std::uint64_t>(i));
    if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON) return "a polygon with too few or many corners";
    const unsigned char area = poly.getArea();
    const bool marked = area < kNavMeshAreaCount && area > 0 && areas.test(area);
    if (poly.getType() != DT_POLYTYPE_GROUND || (area != NavMeshTileBuilder::kGroundPolygonArea && !marked) ||
        poly.flags != NavMeshTileBuilder::kWalkableFlag)
      return "a polygon of a kind the builder never makes";
    for (int j = 0; j < poly.vertCount; ++j) {
      if (poly.verts[j] >= h.vertCount) return "a polygon corner past the vertices";
      const unsigned short neighbour = poly.neis[j];
      if (neighbour & DT_EXT_LINK) {
        const unsigned short side = neighbour & ~DT_EXT_LINK;
        if (side != 0 && side != 2 && side != 4 && side != 6) return "a portal to no side";
        ++portals;
      } else if (neighbour > h.polyCount) {
        return "a neighbour past the polygons";
      }
    }
    edges += poly.vertCount;

    const auto detail = Element<dtPolyDetail>(data, detailMeshesAt, static_cast<std::uint64_t>(i));
    if (detail.triCount < 1 ||
        std::uint64_t{detail.vertBase} + detail.vertCount > static_cast<std::uint64_t>(h.detailVertCount) ||
        std::uint64_t{detail.triBase} + detail.triCount > static_cast<std::uint64_t>(h.detailTriCount))
      return "a detail mesh past the detail vertices or triangles";
    int outlineEdges = 0;
    for (int t = 0; t < detail.triCount; ++t) {
      const unsigned char* triangle = data.data() + detailTrisAt + 4 * (std::uint64_t{detail.triBase} + t);
      for (int corner = 0; corner < 3; ++corner)
        if (triangle[corner] >= poly.vertCount + detail.vertCount) return "a detail triangle corner past its vertices";
      // Two bits an edge: 1 where it lies on the polygon's outline, as the builder marks them.
      for (int edge = 0; edge < 4; ++edge) {
        const int flag = (triangle[3] >> (2 * edge)) & 3;
        if (flag > (edge < 3 ? 1 : 0)) return "a detail triangle with edge marks the builder never sets";
        outlineEdges += flag;
      }
    }
    // Detour finds the nearest point of a polygon on its outline's edges, and has none to go by without them.
    if (outlineEdges < poly.vertCount) return "a detail mesh without its polygon's outline";
  }
  // The builder allocates one link per edge and two more per portal.
  if (h.maxLinkCount != edges + 2 * portals) return "a link count the builder never writes";

  for (int i = 0; i < h.detailVertCount; ++i) {
    float v[3];
    std::memcpy(v, data.data() + detailVertsAt + sizeof(v) * static_cast<std::uint64_t>(i), sizeof(v));
    if (!box.Holds(v)) return "a detail vertex outside its bounds";
  }
  for (int n = 0; n < h.bvNodeCount; ++n) {
    const auto node = Element<dtBVNode>(data, bvNodesAt, static_cast<std::uint64_t>(n));
    // A leaf names a polygon; any other node says how many nodes its subtree spans.
    if (node.i >= 0 ? node.i >= h.polyCount : std::int64_t{n} - node.i > h.bvNodeCount)
      return "a bounding-volume node past the polygons or the tree";
  }
  return {};
}

}  // namespace engine
