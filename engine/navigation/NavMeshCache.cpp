/*
 * Turns a built mesh into one flat run of bytes and back. The layout is a magic number, the key,
 * the grid's size and origin, a tile count, the tiles (position, byte count, data) and last a
 * checksum of everything before it. Fields carry no names or tags, so reading and writing must go
 * through the same types in the same order. The same hash serves twice: as the key it tells
 * whether the file fits the scene, as the checksum whether its bytes are intact.
 */
#include "engine/navigation/NavMeshCache.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <span>

#include <DetourNavMesh.h>

#include "engine/platform/DataFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/SafeFile.h"

namespace engine {
namespace {

// Change these bytes along with the layout, or an old file whose key still matches would be parsed
// as the new one.
constexpr std::array<char, 8> kMagic{'T', 'C', 'N', 'A', 'V', 'M', 'S', '1'};
// Far beyond a town's mesh (a few megabytes).
constexpr std::size_t kMaxFileBytes = std::size_t{512} << 20;

// FNV-1a over bytes: stable across runs and machines of one byte order.
class Hash {
 public:
  // Carries on from the current value, so order matters, and adding data in pieces gives the same
  // result as adding it joined.
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ULL;
  }
  // Hashes the object's raw bytes: use it only with types that have no padding, or equal values
  // could hash differently.
  template <class T>
  void AddValue(const T& value) {
    Add(&value, sizeof(value));
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

class Writer {
 public:
  template <class T>
  void Put(const T& value) {
    Bytes(&value, sizeof(value));
  }
  void Bytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    out_.insert(out_.end(), bytes, bytes + size);
  }
  std::vector<unsigned char>& bytes() { return out_; }

 private:
  std::vector<unsigned char> out_;
};

// Reads fixed-size values and byte runs; any read past the end marks it failed.
class Reader {
 public:
  explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  template <class T>
  bool Get(T& value) {
    return Bytes(&value, sizeof(value));
  }
  bool Bytes(void* out, std::size_t size) {
    // Compares with what is left rather than adding to at_, which could wrap for a huge size. With
    // 10 bytes and at_ at 8, asking for 4 fails (4 > 2) and leaves at_ and the output untouched.
    if (size > bytes_.size() - at_) return false;
    std::memcpy(out, bytes_.data() + at_, size);
    at_ += size;
    return true;
  }
  std::size_t left() const { return bytes_.size() - at_; }

 private:
  std::span<const unsigned char> bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::uint64_t NavMeshCacheKey(const std::vector<glm::vec3>& triangles, const NavMeshBuildSettings& settings) {
  Hash hash;
  hash.AddValue(NavMeshTileBuilder::kVersion);
  hash.AddValue(DT_NAVMESH_VERSION);
  // A new build setting must be added here too, or changing it would still match the old file.
  for (float value : {settings.agentRadius, settings.agentHeight, settings.agentMaxClimb, settings.agentMaxSlope,
                      settings.cellSize, settings.cellHeight, settings.minRegionArea})
    hash.AddValue(value);
  hash.AddValue(triangles.size());
  hash.Add(triangles.data(), triangles.size() * sizeof(glm::vec3));
  return hash.value();
}

std::optional<BuiltNavMesh> ReadNavMeshCache(const std::string& path, std::uint64_t key) {
  std::string file;
  try {
    file = ReadDataFile(path, kMaxFileBytes);
  } catch (const DataFileError& e) {
    if (e.reason == DataFileError::Reason::Missing) return std::nullopt;  // none written yet
    Log::Warning(std::string("navigation mesh cache ignored: ") + e.what());
    return std::nullopt;
  }
  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(file.data()), file.size());
  constexpr std::size_t kChecksumBytes = sizeof(std::uint64_t);
  // Keeps the subtraction below from wrapping: 16 bytes is the least that passes.
  if (bytes.size() < kMagic.size() + kChecksumBytes) return std::nullopt;
  const std::span<const unsigned char> body = bytes.first(bytes.size() - kChecksumBytes);
  std::uint64_t checksum = 0;
  std::memcpy(&checksum, bytes.data() + body.size(), kChecksumBytes);
  Hash hash;
  hash.Add(body.data(), body.size());
  if (hash.value() != checksum) {
    Log::Warning("navigation mesh cache " + path + " is damaged; building the mesh again");
    return std::nullopt;
  }

  Reader in(body);
  std::array<char, kMagic.size()> magic{};
  std::uint64_t storedKey = 0;
  if (!in.Bytes(magic.data(), magic.size()) || magic != kMagic || !in.Get(storedKey) || storedKey != key)
    return std::nullopt;  // another format or another scene state: rebuilt and replaced
  BuiltNavMesh mesh;
  std::uint32_t tileCount = 0;
  // The sides are checked as positive before the casts, since -1 would become a huge unsigned
  // number, and multiplied in 64 bits. Fewer tiles than grid cells is normal: the builder leaves
  // out empty ones.
  if (!in.Get(mesh.tilesX) || !in.Get(mesh.tilesZ) || !in.Get(mesh.origin) || !in.Get(mesh.tileWorldSize) ||
      !in.Get(tileCount) || mesh.tilesX <= 0 || mesh.tilesZ <= 0 ||
      tileCount > static_cast<std::uint64_t>(mesh.tilesX) * static_cast<std::uint64_t>(mesh.tilesZ))
    return std::nullopt;
  for (std::uint32_t i = 0; i < tileCount; ++i) {
    NavMeshTileBuilder::Tile tile;
    std::uint64_t size = 0;
    // Bounding size by the bytes left comes before the resize, so a wrong size cannot ask for a
    // huge allocation, and the read after it cannot fail.
    if (!in.Get(tile.x) || !in.Get(tile.z) || !in.Get(size) || size > in.left() || size < sizeof(dtMeshHeader))
      return std::nullopt;
    tile.data.resize(static_cast<std::size_t>(size));
    in.Bytes(tile.data.data(), tile.data.size());
    mesh.tiles.push_back(std::move(tile));
  }
  if (in.left() != 0) return std::nullopt;
  return mesh;
}

void WriteNavMeshCache(const std::string& path, std::uint64_t key, const BuiltNavMesh& mesh) {
  Writer out;
  out.Bytes(kMagic.data(), kMagic.size());
  out.Put(key);
  out.Put(mesh.tilesX);
  out.Put(mesh.tilesZ);
  out.Put(mesh.origin);
  out.Put(mesh.tileWorldSize);
  out.Put(static_cast<std::uint32_t>(mesh.tiles.size()));
  for (const NavMeshTileBuilder::Tile& tile : mesh.tiles) {
    out.Put(tile.x);
    out.Put(tile.z);
    out.Put(static_cast<std::uint64_t>(tile.data.size()));
    out.Bytes(tile.data.data(), tile.data.size());
  }
  Hash hash;
  // Must follow the last tile: the checksum covers all bytes so far, and the reader takes the
  // final eight as the checksum.
  hash.Add(out.bytes().data(), out.bytes().size());
  out.Put(hash.value());
  try {
    WriteFileAtomically(path, out.bytes());
  } catch (const FileError& e) {
    Log::Warning(std::string("navigation mesh cache not written: ") + e.what());
  }
}

}  // namespace engine
