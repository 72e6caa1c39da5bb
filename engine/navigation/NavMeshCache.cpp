/*
 * Saves a built navigation mesh to one file and loads it back only if the file proves to match the
 * scene. The caller hashes the build's inputs into a key, passes it to the read, and after a miss
 * builds the mesh and writes it under that key. A file is the magic, the key, the grid, a tile
 * count, the tiles, and last a checksum of everything before it. Reading goes from the cheapest
 * test to the dearest: file size, checksum, magic and key, grid, then tile by tile. Writer and
 * ParseCache must keep the same field order and widths.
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

constexpr std::array<char, 8> kMagic{'T', 'C', 'N', 'A', 'V', 'M', 'S', '1'};

// FNV-1a over bytes: stable across runs and machines of one byte order.
class Hash {
 public:
  void Add(const void* data, std::size_t size) {
    // An empty run leaves the hash as it was, so NavMeshCacheKey adds the length of each variable
    // list separately.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001b3ULL;
  }
  template <class T>
  void AddValue(const T& value) {
    // Hashes the raw bytes of the value, so pass only types without padding, whose stray bytes
    // could change the key between runs.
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
    // Stores the value as it lies in memory, in the machine's own byte order; Reader::Get takes it
    // back the same way.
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
  // Only views the bytes: their owner must outlive the reader.
  explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  template <class T>
  bool Get(T& value) {
    return Bytes(&value, sizeof(value));
  }
  bool Bytes(void* out, std::size_t size) {
    // at_ never passes the end, so the subtraction cannot wrap, whereas at_ + size could for a
    // huge size. A refused read moves nothing and leaves `out` untouched.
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

// Every input that shapes the tiles has to be added here; one left out would let an old file
// answer for a changed scene.
std::uint64_t NavMeshCacheKey(const std::vector<glm::vec3>& triangles, const NavMeshBuildSettings& settings,
                              const std::vector<NavMeshAreaBox>& areaBoxes) {
  Hash hash;
  hash.AddValue(NavMeshTileBuilder::kVersion);
  hash.AddValue(DT_NAVMESH_VERSION);
  // Fields go in one by one rather than as a whole struct, so a new build setting must be added to
  // this list by hand.
  for (float value : {settings.agentRadius, settings.agentHeight, settings.agentMaxClimb, settings.agentMaxSlope,
                      settings.cellSize, settings.cellHeight, settings.minRegionArea})
    hash.AddValue(value);
  // The count goes before the data, so that the end of the triangles cannot be confused with the
  // start of the boxes.
  hash.AddValue(triangles.size());
  hash.Add(triangles.data(), triangles.size() * sizeof(glm::vec3));
  hash.AddValue(areaBoxes.size());
  // The order of the boxes counts too: the same boxes in another order give another key.
  for (const NavMeshAreaBox& box : areaBoxes) {
    hash.Add(box.footprint.data(), box.footprint.size() * sizeof(glm::vec2));
    hash.AddValue(box.bottom);
    hash.AddValue(box.top);
    hash.AddValue(box.area);
  }
  return hash.value();
}

std::uint64_t NavMeshCacheChecksum(std::span<const unsigned char> bytes) {
  Hash hash;
  hash.Add(bytes.data(), bytes.size());
  return hash.value();
}

namespace {

constexpr std::size_t kChecksumBytes = sizeof(std::uint64_t);
// Adds up what WriteNavMeshCache puts before the first tile; with 4-byte ints and floats that is 8
// + 8 + 4 + 4 + 12 + 4 + 4 = 44 bytes.
constexpr std::size_t kHeaderBytes = kMagic.size() + sizeof(std::uint64_t) + sizeof(NavMeshGrid::tilesX) +
                                     sizeof(NavMeshGrid::tilesZ) + sizeof(glm::vec3) + sizeof(float) +
                                     sizeof(std::uint32_t);
// The x, z and data size stored ahead of each tile's bytes.
constexpr std::size_t kTileEntryBytes = 2 * sizeof(int) + sizeof(std::uint64_t);

// The largest file a mesh on the grid can need: every tile there, each at its largest.
std::size_t MaxFileBytes(const NavMeshGrid& grid) {
  // Widened before multiplying, so the product is not computed in int. A 2 by 3 grid allows 44 + 6
  // * (16 + 1048576) + 8 = 6291604 bytes.
  const auto tiles = static_cast<std::size_t>(grid.tilesX) * static_cast<std::size_t>(grid.tilesZ);
  return kHeaderBytes + tiles * (kTileEntryBytes + NavMeshTileBuilder::kMaxTileBytes) + kChecksumBytes;
}

// The mesh in a file whose checksum holds; an empty `doubt` with nothing when it is for
// another key (a stale file, rebuilt without a word), else what is wrong with it.
std::optional<BuiltNavMesh> ParseCache(std::span<const unsigned char> body, std::uint64_t key, const NavMeshGrid& grid,
                                       const NavMeshBuildSettings& settings, const NavMeshAreaSet& areas,
                                       std::string& doubt) {
  Reader in(body);
  std::array<char, kMagic.size()> magic{};
  std::uint64_t storedKey = 0;
  if (!in.Bytes(magic.data(), magic.size()) || magic != kMagic || !in.Get(storedKey) || storedKey != key)
    return std::nullopt;  // another format or another scene state: rebuilt and replaced
  BuiltNavMesh mesh;
  std::uint32_t tileCount = 0;
  if (!in.Get(mesh.grid.tilesX) || !in.Get(mesh.grid.tilesZ) || !in.Get(mesh.grid.origin) ||
      !in.Get(mesh.grid.tileWorldSize) || !in.Get(tileCount)) {
    doubt = "cut short";
    return std::nullopt;
  }
  // Nothing is sized from the file's own numbers until they agree with the caller's grid; the
  // product is taken in 64 bits to match.
  if (!(mesh.grid == grid) ||
      tileCount > static_cast<std::uint64_t>(grid.tilesX) * static_cast<std::uint64_t>(grid.tilesZ)) {
    doubt = "not the grid the scene's geometry gives";
    return std::nullopt;
  }
  // One mark per grid cell, to catch a tile stored twice.
  std::vector<bool> placed(static_cast<std::size_t>(grid.tilesX) * static_cast<std::size_t>(grid.tilesZ), false);
  for (std::uint32_t i = 0; i < tileCount; ++i) {
    NavMeshTileBuilder::Tile tile;
    std::uint64_t size = 0;
    // Both limits are tested before the size is used, so the subspan below stays inside the body.
    if (!in.Get(tile.x) || !in.Get(tile.z) || !in.Get(size) || size > in.left() ||
        size > NavMeshTileBuilder::kMaxTileBytes) {
      doubt = "a tile cut short or too large";
      return std::nullopt;
    }
    // body.size() - in.left() is the reader's position: the tile is checked in place and copied
    // only once accepted.
    const std::span<const unsigned char> data = body.subspan(body.size() - in.left(), static_cast<std::size_t>(size));
    if (std::string why = CheckCachedTile(data, tile.x, tile.z, grid, settings, areas); !why.empty()) {
      doubt = "tile " + std::to_string(tile.x) + "," + std::to_string(tile.z) + ": " + why;
      return std::nullopt;
    }
    // Row-major, as in the builder: tile (3, 2) on a grid 5 wide is slot 2 * 5 + 3 = 13. The index
    // needs coordinates inside the grid, so it stays after the tile check.
    const auto slot =
        static_cast<std::size_t>(tile.z) * static_cast<std::size_t>(grid.tilesX) + static_cast<std::size_t>(tile.x);
    if (placed[slot]) {
      doubt = "tile " + std::to_string(tile.x) + "," + std::to_string(tile.z) + " twice";
      return std::nullopt;
    }
    placed[slot] = true;
    tile.data.resize(data.size());
    // Cannot run short: the size was compared with what is left above.
    in.Bytes(tile.data.data(), tile.data.size());
    mesh.tiles.push_back(std::move(tile));
  }
  if (in.left() != 0) {
    doubt = "bytes after the last tile";
    return std::nullopt;
  }
  return mesh;
}

}  // namespace

std::optional<BuiltNavMesh> ReadNavMeshCache(const std::string& path, std::uint64_t key, const NavMeshGrid& grid,
                                             const NavMeshBuildSettings& settings, const NavMeshAreaSet& areas) {
  // Returns nullopt, so each refusal below can log and leave in one statement.
  const auto ignored = [&path](const std::string& why) {
    Log::Warning("navigation mesh cache " + path + " ignored (" + why + "); building the mesh again");
    return std::nullopt;
  };
  std::string file;
  try {
    // The size limit comes from the scene's grid, not from the file.
    file = ReadDataFile(path, MaxFileBytes(grid));
  } catch (const DataFileError& e) {
    if (e.reason == DataFileError::Reason::Missing) return std::nullopt;  // none written yet
    return ignored(e.what());
  }
  const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(file.data()), file.size());
  // Also keeps the subtraction on the next line from wrapping for a file shorter than a checksum.
  if (bytes.size() < kMagic.size() + kChecksumBytes) return ignored("cut short");
  const std::span<const unsigned char> body = bytes.first(bytes.size() - kChecksumBytes);
  std::uint64_t checksum = 0;
  // Copied out because the body may have any length, which leaves the checksum at an unaligned
  // address.
  std::memcpy(&checksum, bytes.data() + body.size(), kChecksumBytes);
  if (NavMeshCacheChecksum(body) != checksum) return ignored("damaged");
  std::string doubt;
  std::optional<BuiltNavMesh> mesh = ParseCache(body, key, grid, settings, areas, doubt);
  // A file for another key leaves `doubt` empty and falls through to return nothing, without a
  // warning.
  if (!doubt.empty()) return ignored(doubt);
  return mesh;
}

void WriteNavMeshCache(const std::string& path, std::uint64_t key, const BuiltNavMesh& mesh) {
  // ReadNavMeshCache refuses such a tile, so a file holding one would be written and rejected on
  // every start.
  for (const NavMeshTileBuilder::Tile& tile : mesh.tiles)
    if (tile.data.size() > NavMeshTileBuilder::kMaxTileBytes) {
      Log::Warning("navigation mesh cache not written: a tile is larger than a cache may hold");
      return;
    }
  Writer out;
  out.Bytes(kMagic.data(), kMagic.size());
  out.Put(key);
  out.Put(mesh.grid.tilesX);
  out.Put(mesh.grid.tilesZ);
  out.Put(mesh.grid.origin);
  out.Put(mesh.grid.tileWorldSize);
  out.Put(static_cast<std::uint32_t>(mesh.tiles.size()));
  for (const NavMeshTileBuilder::Tile& tile : mesh.tiles) {
    out.Put(tile.x);
    out.Put(tile.z);
    out.Put(static_cast<std::uint64_t>(tile.data.size()));
    out.Bytes(tile.data.data(), tile.data.size());
  }
  // The checksum is computed before Put appends it, so it covers everything but itself.
  out.Put(NavMeshCacheChecksum(out.bytes()));
  try {
    // The game alone makes the cache: a link in its place is replaced, never written through.
    WriteFileAtomically(path, out.bytes(), LinkAtPath::Replace);
  } catch (const FileError& e) {
    Log::Warning(std::string("navigation mesh cache not written: ") + e.what());
  }
}

}  // namespace engine
