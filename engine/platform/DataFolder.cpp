/*
 * Settles which folders a run uses, creates them, and checks on request that a folder is the
 * user's own. The choice sits in one static optional, which Folders fills from the environment on
 * first use and SetPath overwrites. A path set before the first call to Folders therefore keeps
 * the environment from being consulted. A folder that cannot be created is only logged;
 * CheckIsPrivate is the step that throws.
 */
#include "engine/platform/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

std::optional<UserFolders>& Chosen() {
  static std::optional<UserFolders> folders;
  return folders;
}

// The folders above it as usual; the data folder itself for the user alone, whatever the umask.
void Create(const std::string& path) {
  std::filesystem::path folder = std::filesystem::path(path).lexically_normal();
  // Without this, "data/" would have "data" as its parent, and create_directories below would make
  // the data folder itself with the default mode.
  if (folder.filename().empty() && folder.has_parent_path()) folder = folder.parent_path();  // "data/"
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return;
  ec.clear();  // a folder not there yet is the usual case
  if (folder.has_parent_path() && folder.parent_path() != folder.root_path())
    std::filesystem::create_directories(folder.parent_path(), ec);
  // EEXIST is no failure, as the folder may have appeared since the check above. The umask can
  // only take bits away from 0700, never open the folder to others.
  if (!ec && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) ec.assign(errno, std::generic_category());
  if (ec) Log::Warning("cannot create folder " + path + ": " + ec.message());
}

std::string OctalMode(mode_t mode) {
  // The mask drops the file type bits: a folder's 040775 comes out as "0775".
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

}  // namespace

const UserFolders& DataFolder::Folders() {
  auto& chosen = Chosen();
  if (!chosen) {
    chosen = UserFolders::FromEnvironment();
    for (const std::string& folder : chosen->Distinct()) Create(folder);
  }
  return *chosen;
}

void DataFolder::SetPath(const std::string& path) {
  Chosen() = UserFolders::AllIn(path);
  Create(path);
}

void DataFolder::CheckIsPrivate(const std::string& path, const std::string& kind) {
  const std::string refused = "cannot use the " + kind + " folder " + path + ": ";
  struct stat info {};
  // stat follows links, so a linked folder is judged by the owner and mode of its target.
  if (::stat(path.c_str(), &info) != 0) throw DataFolderRefused(refused + std::strerror(errno));
  if (!S_ISDIR(info.st_mode)) throw DataFolderRefused(refused + "not a folder");
  if (info.st_uid != ::geteuid())
    throw DataFolderRefused(refused + "it belongs to another user (uid " + std::to_string(info.st_uid) +
                            "); choose a folder of your own with --data-dir");
  if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    throw DataFolderRefused(refused + "others may write to it (mode " + OctalMode(info.st_mode) +
                            "); make it yours alone (chmod go-w " + path + ") or choose another with --data-dir");
}

}  // namespace engine
