// Arbitrary bytes as the navigation cache of a small walled yard, read the way a scene's
// load reads its cache; a mesh the reader lets through is handed to Detour and queried.
// Refusing the file is fine; a crash, a hang or a sanitizer report is a finding. The key
// and the checksum of each input are put right first, as anyone who knows the format
// can, so the mutations reach the tiles' contents. At start the target writes the real
// cache of the yard into each corpus folder it is given, as the seed.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/navigation/StaticGeometry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"

namespace {

// Two by two tiles, walls across the seams: portals, islands and detours to walk round.
struct Yard {
  engine::World world;
  std::vector<glm::vec3> triangles;
  std::vector<engine::NavMeshAreaBox> areaBoxes;
  std::string cachePath =
      std::filesystem::temp_directory_path() / ("towncat-fuzz-navmesh-" + std::to_string(::getpid()));

  Yard() {
    Box("Ground", {0, -0.1f, 0}, {40, 0.2f, 40});
    Box("WallAcross", {0, 1, -4}, {1, 2, 24});
    Box("WallAlong", {6, 1, 10}, {20, 2, 1});
    Box("Step", {-10, 0.15f, -10}, {4, 0.3f, 4});
    triangles = engine::CollectStaticGeometry(world);
    areaBoxes = engine::CollectAreaBoxes(world);
  }
  void Box(const char* name, glm::vec3 at, glm::vec3 size) {
    engine::GameObject* box = world.CreateObject(name);
    box->transform().SetPosition(at);
    box->AddComponent<engine::BoxCollider>()->SetSize(size);
  }
  engine::NavMesh& mesh() { return world.Get<engine::NavMesh>(); }
};

Yard& TheYard() {
  static Yard yard;
  return yard;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  engine::Log::SetStderrEnabled(false);  // a line for every refused file would drown the fuzzer's own
  Yard& yard = TheYard();
  for (int i = 1; i < *argc; ++i) {
    const std::string arg = (*argv)[i];
    if (arg.empty() || arg[0] == '-' || !std::filesystem::is_directory(arg)) continue;
    std::filesystem::remove(yard.cachePath);
    if (!yard.mesh().BuildFromScene({}, yard.cachePath)) std::abort();
    std::filesystem::copy_file(yard.cachePath, arg + "/seed-yard.cache",
                               std::filesystem::copy_options::overwrite_existing);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Yard& yard = TheYard();
  std::vector<unsigned char> bytes(data, data + size);
  constexpr std::size_t kKeyAt = 8;
  if (bytes.size() >= kKeyAt + sizeof(std::uint64_t)) {
    const std::uint64_t key = engine::NavMeshCacheKey(yard.triangles, {}, yard.areaBoxes);
    std::memcpy(bytes.data() + kKeyAt, &key, sizeof(key));
  }
  if (bytes.size() >= sizeof(std::uint64_t)) {
    const std::size_t body = bytes.size() - sizeof(std::uint64_t);
    const std::uint64_t checksum = engine::NavMeshCacheChecksum({bytes.data(), body});
    std::memcpy(bytes.data() + body, &checksum, sizeof(checksum));
  }
  std::ofstream(yard.cachePath, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  engine::NavMesh& mesh = yard.mesh();
  if (!mesh.LoadCached(yard.triangles, {}, yard.cachePath, yard.areaBoxes)) return 0;
  engine::NavMeshPath path;
  engine::NavMeshHit hit;
  glm::vec3 end;
  const glm::vec3 points[] = {{-15, 0, -15}, {15, 0, 15}, {-15, 0, 15}, {15, 0, -15}, {-10, 0.3f, -10}, {3, 0, 3}};
  for (const glm::vec3& from : points)
    for (const glm::vec3& to : points) {
      mesh.CalculatePath(from, to, path);
      mesh.MoveAlongSurface(from, to, end);
    }
  for (const glm::vec3& point : points) mesh.SamplePosition(point, 5, hit);
  return 0;
}
