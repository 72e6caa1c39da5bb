// A scene's mesh cached in a file: reused while the scene and settings stay, rebuilt and
// replaced when they change or the file is damaged.
#include "engine/navigation/NavMeshCache.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <DetourNavMesh.h>

#include "engine/core/World.h"
#include "engine/math/Quat.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAreaVolume.h"
#include "engine/navigation/StaticGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "support/FileBytes.h"
#include "support/TestDataFolder.h"

namespace {

namespace fs = std::filesystem;

// A yard with a wall across its middle, a gap at one end: a walk from one side to the
// other goes round the wall's end.
struct YardWithAWall {
  engine::World world;
  engine::GameObject* wall = nullptr;

  explicit YardWithAWall(float wallX = 0) {
    engine::GameObject* ground = world.CreateObject("Ground");
    ground->transform().SetPosition({0, -0.1f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 0.2f, 20});
    wall = world.CreateObject("Wall");
    wall->transform().SetPosition({wallX, 1, -2});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 16});
  }
  engine::NavMesh& mesh() { return world.Get<engine::NavMesh>(); }
  // Corners of the walk across the wall's line.
  std::size_t CornersAcross() {
    engine::NavMeshPath path;
    EXPECT_TRUE(mesh().CalculatePath({-5, 0, -2}, {5, 0, -2}, path));
    return path.corners.size();
  }
};

std::string CachePath() { return testsupport::TestDataFolder() + "/yard.cache"; }

class NavMeshCache : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ClearTestDataFolder(); }
};

TEST_F(NavMeshCache, SameSceneLoadsTheCachedMeshWithoutRewritingIt) {
  YardWithAWall first;
  ASSERT_TRUE(first.mesh().BuildFromScene({}, CachePath()));
  ASSERT_TRUE(fs::exists(CachePath()));
  const std::size_t corners = first.CornersAcross();
  EXPECT_GE(corners, 3u) << "round the wall";
  const auto written = fs::last_write_time(CachePath());
  const std::vector<unsigned char> bytes = testsupport::ReadFileBytes(CachePath());

  YardWithAWall again;
  ASSERT_TRUE(again.mesh().BuildFromScene({}, CachePath()));
  EXPECT_EQ(again.CornersAcross(), corners);
  EXPECT_EQ(fs::last_write_time(CachePath()), written);
  EXPECT_EQ(testsupport::ReadFileBytes(CachePath()), bytes);
}

struct StaleCase {
  const char* name;
  std::function<void(const std::string& path)> spoil;  // done to the file of the first build
  float wallX;                                         // of the second build
  float cellSize;                                      // of the second build
};
void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

void Overwrite(const std::string& path, const std::vector<unsigned char>& bytes) {
  testsupport::WriteFileBytes(path, bytes);
}

const StaleCase kStaleCases[] = {
    {"WallMovedOutOfTheWay", [](const std::string&) {}, 8, 0.15f},
    {"SettingsChanged", [](const std::string&) {}, 0, 0.2f},
    {"ByteFlipped",
     [](const std::string& path) {
       std::vector<unsigned char> bytes = testsupport::ReadFileBytes(path);
       bytes[bytes.size() / 2] ^= 0x10;
       Overwrite(path, bytes);
     },
     0, 0.15f},
    {"CutShort",
     [](const std::string& path) {
       std::vector<unsigned char> bytes = testsupport::ReadFileBytes(path);
       bytes.erase(bytes.end() - 100, bytes.end());
       Overwrite(path, bytes);
     },
     0, 0.15f},
    {"Empty", [](const std::string& path) { Overwrite(path, {}); }, 0, 0.15f},
    {"NotAFile",
     [](const std::string& path) {
       fs::remove(path);
       fs::create_directory(path);
     },
     0, 0.15f},
};

class StaleNavMeshCache : public NavMeshCache, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(StaleNavMeshCache, IsRebuiltFromTheSceneAndReplaced) {
  const StaleCase& c = GetParam();
  {
    YardWithAWall first;
    ASSERT_TRUE(first.mesh().BuildFromScene({}, CachePath()));
  }
  c.spoil(CachePath());
  if (fs::is_directory(CachePath())) {
    // Unwritable in place: the mesh is still built, the game goes on without a cache.
    YardWithAWall second(c.wallX);
    EXPECT_TRUE(second.mesh().BuildFromScene({}, CachePath()));
    EXPECT_GE(second.CornersAcross(), 3u);
    return;
  }
  YardWithAWall second(c.wallX);
  engine::NavMeshBuildSettings settings;
  settings.cellSize = c.cellSize;
  ASSERT_TRUE(second.mesh().BuildFromScene(settings, CachePath()));
  // What a build without any cache gives.
  YardWithAWall fresh(c.wallX);
  ASSERT_TRUE(
      fresh.mesh().Build(engine::CollectStaticGeometry(fresh.world), settings, engine::CollectAreaBoxes(fresh.world)));
  EXPECT_EQ(second.CornersAcross(), fresh.CornersAcross());
  // The file now holds this scene's mesh.
  YardWithAWall reader(c.wallX);
  EXPECT_TRUE(reader.mesh().LoadCached(engine::CollectStaticGeometry(reader.world), settings, CachePath(),
                                       engine::CollectAreaBoxes(reader.world)));
}

INSTANTIATE_TEST_SUITE_P(Navigation, StaleNavMeshCache, ::testing::ValuesIn(kStaleCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A cache file opened for forging: its first tile's fields by name, and a new checksum
// after the change, as anyone who knows the format can make.
class ForgedCache {
 public:
  explicit ForgedCache(const std::string& path) : path_(path), bytes_(testsupport::ReadFileBytes(path)) {}
  ~ForgedCache() {
    bytes_.resize(bytes_.size() - sizeof(std::uint64_t));
    const std::uint64_t checksum = engine::NavMeshCacheChecksum(bytes_);
    const auto* raw = reinterpret_cast<const unsigned char*>(&checksum);
    bytes_.insert(bytes_.end(), raw, raw + sizeof(checksum));
    testsupport::WriteFileBytes(path_, bytes_);
  }

  std::vector<unsigned char>& bytes() { return bytes_; }
  int& tilesX() { return At<int>(kGridAt); }
  std::uint32_t& tileCount() { return At<std::uint32_t>(kTileCountAt); }
  int& entryX() { return At<int>(kTileCountAt + 4); }
  // Copied, not referenced: the entry's size sits at an offset of four.
  std::uint64_t entrySize() {
    std::uint64_t size;
    std::memcpy(&size, bytes_.data() + kTileCountAt + 12, sizeof(size));
    return size;
  }
  void SetEntrySize(std::uint64_t size) { std::memcpy(bytes_.data() + kTileCountAt + 12, &size, sizeof(size)); }
  dtMeshHeader& header() { return At<dtMeshHeader>(kTileAt); }
  float* verts() { return &At<float>(kTileAt + Align4(sizeof(dtMeshHeader))); }
  dtPoly& poly(int i) { return (&At<dtPoly>(Offset(1)))[i]; }
  dtPolyDetail& detail(int i) { return (&At<dtPolyDetail>(Offset(3)))[i]; }
  unsigned char* detailTris() { return &At<unsigned char>(Offset(5)); }
  dtBVNode& bvNode(int i) { return (&At<dtBVNode>(Offset(6)))[i]; }

 private:
  static constexpr std::size_t kGridAt = 16;       // after the magic and the key
  static constexpr std::size_t kTileCountAt = 40;  // after the grid
  static constexpr std::size_t kTileAt = 44 + 16;  // the first tile's data, after its entry
  static std::size_t Align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }
  // Start of Detour's section `index` after the vertices (1 polygons ... 6 bounding volumes).
  std::size_t Offset(int index) {
    const dtMeshHeader& h = header();
    const std::size_t sizes[] = {12u * h.vertCount,
                                 sizeof(dtPoly) * h.polyCount,
                                 sizeof(dtLink) * h.maxLinkCount,
                                 sizeof(dtPolyDetail) * h.detailMeshCount,
                                 12u * h.detailVertCount,
                                 4u * h.detailTriCount};
    std::size_t at = kTileAt + Align4(sizeof(dtMeshHeader));
    for (int i = 0; i < index; ++i) at += Align4(sizes[i]);
    return at;
  }
  template <class T>
  T& At(std::size_t offset) {
    return *reinterpret_cast<T*>(bytes_.data() + offset);
  }

  std::string path_;
  std::vector<unsigned char> bytes_;
};

struct ForgeryCase {
  const char* name;
  std::function<void(ForgedCache&)> forge;
};
void PrintTo(const ForgeryCase& c, std::ostream* os) { *os << c.name; }

const ForgeryCase kForgeries[] = {
    {"HugeVertexCount", [](ForgedCache& f) { f.header().vertCount = 100000; }},
    {"NegativePolygonCount", [](ForgedCache& f) { f.header().polyCount = -1; }},
    {"NoLinks", [](ForgedCache& f) { f.header().maxLinkCount = 0; }},
    {"PolygonCornerPastTheVertices",
     [](ForgedCache& f) { f.poly(0).verts[1] = static_cast<unsigned short>(f.header().vertCount); }},
    {"NeighbourPastThePolygons",
     [](ForgedCache& f) { f.poly(0).neis[0] = static_cast<unsigned short>(f.header().polyCount + 1); }},
    {"PortalToNoSide", [](ForgedCache& f) { f.poly(0).neis[0] = DT_EXT_LINK | 1; }},
    {"PolygonWithSevenCorners", [](ForgedCache& f) { f.poly(0).vertCount = 7; }},
    {"DetailMeshPastItsTriangles", [](ForgedCache& f) { f.detail(0).triBase = 1u << 30; }},
    {"DetailTriangleCornerPastItsVertices", [](ForgedCache& f) { f.detailTris()[0] = 250; }},
    // No edge left on the outline: Detour's nearest point on the polygon would read through a null pointer.
    {"DetailMeshWithoutItsOutline",
     [](ForgedCache& f) {
       for (int t = 0; t < f.header().detailTriCount; ++t) f.detailTris()[4 * t + 3] = 0;
     }},
    {"DetailEdgeMarkedTwice", [](ForgedCache& f) { f.detailTris()[3] |= 2; }},
    {"BoundingVolumeEscapingTheTree", [](ForgedCache& f) { f.bvNode(0).i = -(f.header().bvNodeCount + 5); }},
    // Far enough that the node's index minus it no longer fits an int.
    {"BoundingVolumeEscapingBeyondAnyTree",
     [](ForgedCache& f) { f.bvNode(f.header().bvNodeCount - 1).i = std::numeric_limits<int>::min() + 2; }},
    {"BoundingVolumeLeafPastThePolygons",
     [](ForgedCache& f) {
       for (int n = 0; n < f.header().bvNodeCount; ++n)
         if (f.bvNode(n).i >= 0) f.bvNode(n).i = f.header().polyCount;
     }},
    {"VertexNotANumber", [](ForgedCache& f) { f.verts()[1] = std::numeric_limits<float>::quiet_NaN(); }},
    {"VertexFarAway", [](ForgedCache& f) { f.verts()[0] = 1e30f; }},
    {"TileOutsideTheGrid", [](ForgedCache& f) { f.entryX() = f.header().x = 7; }},
    {"AnotherAgentsRadius", [](ForgedCache& f) { f.header().walkableRadius = 3; }},
    {"QuantisationOverflowing", [](ForgedCache& f) { f.header().bvQuantFactor = 1e30f; }},
    {"OffMeshConnections", [](ForgedCache& f) { f.header().offMeshConCount = 1; }},
    {"PolygonOfAnAreaTheSceneDoesNotMark", [](ForgedCache& f) { f.poly(0).setArea(1); }},
    {"TileSizeBeyondTheFile", [](ForgedCache& f) { f.SetEntrySize(std::uint64_t{1} << 40); }},
    {"GridOfAnotherScene", [](ForgedCache& f) { f.tilesX() = 1000; }},
    {"TheSameTileTwice",
     [](ForgedCache& f) {
       const std::size_t entry = 44, size = 16 + f.entrySize();
       std::vector<unsigned char>& b = f.bytes();
       const std::vector<unsigned char> copy(b.begin() + entry, b.begin() + static_cast<std::ptrdiff_t>(entry + size));
       b.insert(b.begin() + static_cast<std::ptrdiff_t>(entry + size), copy.begin(), copy.end());
       ++f.tileCount();
     }},
    // Larger than a mesh of the yard's one tile could be: refused before it is read.
    {"LargerThanTheSceneCouldNeed", [](ForgedCache& f) { f.bytes().insert(f.bytes().end() - 8, 3u << 20, 0); }},
};

class ForgedNavMeshCache : public NavMeshCache, public ::testing::WithParamInterface<ForgeryCase> {};

// Checksum and key hold, so only the checks of the contents stand between the file and Detour.
TEST_P(ForgedNavMeshCache, IsIgnoredWithOneLogLineAndRebuilt) {
  {
    YardWithAWall first;
    ASSERT_TRUE(first.mesh().BuildFromScene({}, CachePath()));
  }
  {
    ForgedCache forged(CachePath());
    GetParam().forge(forged);
  }
  std::vector<std::string> warnings;
  const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  YardWithAWall second;
  const bool built = second.mesh().BuildFromScene({}, CachePath());
  engine::Log::RemoveSink(sink);
  ASSERT_TRUE(built);
  ASSERT_EQ(warnings.size(), 1u) << (warnings.empty() ? "" : warnings.back());
  EXPECT_NE(warnings[0].find("yard.cache ignored"), std::string::npos) << warnings[0];
  YardWithAWall fresh;
  ASSERT_TRUE(
      fresh.mesh().Build(engine::CollectStaticGeometry(fresh.world), {}, engine::CollectAreaBoxes(fresh.world)));
  EXPECT_EQ(second.CornersAcross(), fresh.CornersAcross());
  YardWithAWall reader;
  EXPECT_TRUE(reader.mesh().LoadCached(engine::CollectStaticGeometry(reader.world), {}, CachePath(),
                                       engine::CollectAreaBoxes(reader.world)))
      << "the rebuilt mesh replaced the forgery";
}

INSTANTIATE_TEST_SUITE_P(Navigation, ForgedNavMeshCache, ::testing::ValuesIn(kForgeries),
                         [](const auto& param) { return std::string(param.param.name); });

// A mesh shipped with the assets, read before the cache: it answers for the scene as it
// was made, an edited scene goes on to the cache (or builds), and a damaged one is only
// passed over.
struct ShippedCase {
  const char* name;
  float wallXWhenShipped;                         // the scene the shipped mesh was made of
  std::function<void(const std::string&)> spoil;  // done to the shipped file
  engine::NavMesh::Source source;                 // of the mesh loaded
  bool cacheWritten;
};
void PrintTo(const ShippedCase& c, std::ostream* os) { *os << c.name; }

class ShippedNavMesh : public NavMeshCache, public testing::WithParamInterface<ShippedCase> {};

TEST_P(ShippedNavMesh, IsLoadedWhenItIsTheScenesAndPassedOverOtherwise) {
  const ShippedCase& c = GetParam();
  const std::string shipped = testsupport::TestDataFolder() + "/yard.navmesh";
  {
    YardWithAWall maker(c.wallXWhenShipped);
    ASSERT_TRUE(maker.mesh().BuildFromScene({}, shipped));  // as the generator writes it
  }
  c.spoil(shipped);
  YardWithAWall yard;
  ASSERT_TRUE(yard.mesh().BuildFromScene({}, CachePath(), shipped));
  EXPECT_EQ(yard.mesh().source(), c.source);
  EXPECT_GE(yard.CornersAcross(), 3u) << "round the wall, wherever the mesh came from";
  EXPECT_EQ(fs::exists(CachePath()), c.cacheWritten);
}

INSTANTIATE_TEST_SUITE_P(NavMeshCache, ShippedNavMesh,
                         testing::Values(ShippedCase{"CurrentIsLoadedAndNothingCached", 0, [](const std::string&) {},
                                                     engine::NavMesh::Source::Shipped, false},
                                         ShippedCase{"AnEditedSceneBuildsAndCaches", 3, [](const std::string&) {},
                                                     engine::NavMesh::Source::Built, true},
                                         ShippedCase{"MissingBuildsAndCaches", 0,
                                                     [](const std::string& p) { fs::remove(p); },
                                                     engine::NavMesh::Source::Built, true},
                                         ShippedCase{"AFlippedByteIsPassedOver", 0,
                                                     [](const std::string& p) {
                                                       std::vector<unsigned char> bytes = testsupport::ReadFileBytes(p);
                                                       bytes[bytes.size() / 2] ^= 0x40;
                                                       testsupport::WriteFileBytes(p, bytes);
                                                     },
                                                     engine::NavMesh::Source::Built, true}));

TEST_F(NavMeshCache, AnEditedSceneKeepsItsCacheBesideTheShippedMesh) {
  const std::string shipped = testsupport::TestDataFolder() + "/yard.navmesh";
  YardWithAWall(0).mesh().BuildFromScene({}, shipped);
  YardWithAWall edited(3);
  ASSERT_TRUE(edited.mesh().BuildFromScene({}, CachePath(), shipped));
  YardWithAWall again(3);
  ASSERT_TRUE(again.mesh().BuildFromScene({}, CachePath(), shipped));
  EXPECT_EQ(again.mesh().source(), engine::NavMesh::Source::Cached);
}

// A yard with a road marked across it (a box turned a quarter about Y) and a crossing
// over the road at one end: a walker that finds roads dear goes over at the crossing.
struct YardWithARoad {
  static constexpr int kRoad = 1;
  static constexpr int kCrossing = 2;
  engine::World world;

  explicit YardWithARoad(float crossingZ) {
    engine::GameObject* ground = world.CreateObject("Ground");
    ground->transform().SetPosition({0, -0.1f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 0.2f, 20});
    engine::GameObject* road = world.CreateObject("Road");
    road->transform().SetRotation(engine::Quat::Euler(0, 90, 0));
    auto* roadArea = road->AddComponent<engine::NavMeshAreaVolume>();
    roadArea->area = kRoad;
    roadArea->size = {20, 1, 4};  // along z once turned
    engine::GameObject* crossing = world.CreateObject("Crossing");
    crossing->transform().SetPosition({0, 0, crossingZ});
    auto* crossingArea = crossing->AddComponent<engine::NavMeshAreaVolume>();
    crossingArea->area = kCrossing;
    crossingArea->size = {4, 1, 2};
  }
  engine::NavMesh& mesh() { return world.Get<engine::NavMesh>(); }
  // Corners of the walk over the road, for a walker that finds the road dear.
  std::size_t CornersAcross() {
    engine::NavMeshAreaCosts costs;
    costs.Set(kRoad, 20);
    engine::NavMeshPath path;
    EXPECT_TRUE(mesh().CalculatePath({-5, 0, -3}, {5, 0, -3}, path, costs));
    return path.corners.size();
  }
};

TEST_F(NavMeshCache, MarkedAreasComeBackFromTheCacheAndAMovedBoxRebuilds) {
  YardWithARoad first(7);
  ASSERT_TRUE(first.mesh().BuildFromScene({}, CachePath()));
  EXPECT_GE(first.CornersAcross(), 3u) << "over at the crossing";

  YardWithARoad again(7);
  ASSERT_TRUE(again.mesh().BuildFromScene({}, CachePath()));
  EXPECT_EQ(again.mesh().source(), engine::NavMesh::Source::Cached);
  EXPECT_EQ(again.CornersAcross(), first.CornersAcross());

  YardWithARoad moved(-3);
  ASSERT_TRUE(moved.mesh().BuildFromScene({}, CachePath()));
  EXPECT_EQ(moved.mesh().source(), engine::NavMesh::Source::Built);
  EXPECT_EQ(moved.CornersAcross(), 2u) << "the crossing lies on the way";
}

}  // namespace
