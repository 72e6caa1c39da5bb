#pragma once
// Files that older games kept in the data folder and that now live in a folder of their
// own kind (engine/platform/UserFolders.h) are moved there once, at start-up, with the
// folders locked: settings.json to the config folder, navmesh-*.cache to the cache folder,
// towncat.log and towncat.log.1 to the state folder. Nothing is lost: a file whose new
// place is taken already is left where it was, and one that cannot be moved stays too.
// A symbolic link (a settings file kept in a synced folder) moves as the link. Only
// regular files and links move: a FIFO or a folder under one of the names is left alone.
#include <string>
#include <vector>

#include "engine/platform/UserFolders.h"

namespace engine {

// One line for each file moved or left behind, for the log.
std::vector<std::string> MoveToUserFolders(const UserFolders& folders);

}  // namespace engine
