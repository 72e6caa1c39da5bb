#include "engine/platform/FolderMove.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsCacheName(const std::string& name) { return name.starts_with("navmesh-") && name.ends_with(".cache"); }

// The folder a file of the old data folder now belongs in; empty when it stays.
const std::string* NewFolderOf(const std::string& name, const UserFolders& folders) {
  if (name == "settings.json") return &folders.config;
  if (name == "towncat.log" || name == "towncat.log.1") return &folders.state;
  if (IsCacheName(name)) return &folders.cache;
  return nullptr;
}

// Across file systems a rename cannot do it: the file (or the link) is copied under a
// temporary name, renamed into place, and only then is the old one removed.
void CopyAcross(const fs::path& from, const fs::path& to, bool isLink, std::error_code& ec) {
  // Named as the atomic writer names its temporaries, so that a run killed here leaves
  // nothing the next start does not clear.
  const fs::path temporary = to.string() + ".tmp-moving";
  if (isLink)
    fs::copy_symlink(from, temporary, ec);
  else
    fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(temporary, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return;
  }
  fs::remove(from, ec);
}

}  // namespace

std::vector<std::string> MoveToUserFolders(const UserFolders& folders) {
  std::vector<std::string> lines;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folders.data, ec)) {
    const std::string name = entry.path().filename().string();
    const std::string* folder = NewFolderOf(name, folders);
    if (!folder || *folder == folders.data) continue;
    struct stat info {};
    if (::lstat(entry.path().c_str(), &info) != 0 || !(S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))) continue;
    const fs::path to = fs::path(*folder) / name;
    struct stat there {};
    if (::lstat(to.c_str(), &there) == 0 || errno != ENOENT) {
      lines.push_back(entry.path().string() + " left where it is: " + to.string() + " is there already");
      continue;
    }
    std::error_code moved;
    fs::rename(entry.path(), to, moved);
    if (moved == std::errc::cross_device_link) CopyAcross(entry.path(), to, S_ISLNK(info.st_mode), moved);
    lines.push_back(moved ? entry.path().string() + " not moved to " + *folder + ": " + moved.message()
                          : "moved " + entry.path().string() + " to " + *folder);
  }
  return lines;
}

}  // namespace engine
