// A scene's mesh cached in a file: reused while the scene and settings stay, rebuilt and
// replaced when they change or the file is damaged.
#include "engine/navigation/NavMeshCache.h"

#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/StaticGeometry.h"
#include "engine/physics/BoxCollider.h"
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
  float wallX;                                          // of the second build
  float cellSize;                                       // of the second build
};
void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

void Overwrite(const std::string& path, const std::vector<unsigned char>& bytes) { testsupport::WriteFileBytes(path, bytes); }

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
  ASSERT_TRUE(fresh.mesh().Build(engine::CollectStaticGeometry(fresh.world), settings));
  EXPECT_EQ(second.CornersAcross(), fresh.CornersAcross());
  // The file now holds this scene's mesh.
  const std::uint64_t key = engine::NavMeshCacheKey(engine::CollectStaticGeometry(second.world), settings);
  EXPECT_TRUE(engine::ReadNavMeshCache(CachePath(), key).has_value());
}

INSTANTIATE_TEST_SUITE_P(Navigation, StaleNavMeshCache, ::testing::ValuesIn(kStaleCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
