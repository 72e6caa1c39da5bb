// Generates the town of the scene "Game" and its prop templates, and the skin shop (the
// scene "Shop", the skins' materials and the cat template wearing them) into the asset folder.
//   towngen [--assets DIR]            write assets/scenes/{Game,Shop}.scene.json, templates/Town/,
//                                     templates/Skins/ and materials/skins/
//   towngen --verify [--assets DIR]   compare with what is there; exit 1 if anything differs
// The town is checked before anything is written; a failed check writes nothing.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "Checks.h"
#include "SceneFile.h"
#include "Skins.h"
#include "Town.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/SafeFile.h"

namespace {

constexpr unsigned kSeed = 20261222;

// What is there; nullopt when there is no such file (or it cannot be read: it differs all the same).
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  try {
    return engine::ReadDataFile(path.string(), engine::DataKind::SceneData);
  } catch (const engine::DataFileError&) {
    return std::nullopt;
  }
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  try {
    engine::WriteFileAtomically(path.string(), text);
    return true;
  } catch (const engine::FileError& e) {
    std::fprintf(stderr, "towngen: %s\n", e.what());
    return false;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = TOWNCAT_ASSETS_DIR;
  bool verify = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--verify") == 0) {
      verify = true;
    } else if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
      assets = argv[++i];
    } else {
      std::fprintf(stderr, "usage: towngen [--verify] [--assets DIR]\n");
      return 2;
    }
  }

  const towngen::Town town = towngen::BuildTown(kSeed);
  auto problems = towngen::CheckTown(town);
  for (auto& problem : towngen::CheckCoats()) problems.push_back(std::move(problem));
  for (const auto& problem : problems) std::fprintf(stderr, "towngen: %s\n", problem.c_str());
  if (!problems.empty()) {
    std::fprintf(stderr, "towngen: %zu problem(s); nothing written\n", problems.size());
    return 1;
  }

  std::map<std::filesystem::path, std::string> files;
  files[assets / "scenes" / "Game.scene.json"] = towngen::SceneText(town.roots);
  for (const auto& [name, root] : town.templates)
    files[assets / "templates" / (name + ".json")] = towngen::TemplateText(root);
  files[assets / "scenes" / "Shop.scene.json"] = towngen::SceneText(towngen::ShopScene());
  files[assets / "templates" / (towngen::kSkinnedCatTemplate + ".json")] = towngen::TemplateText(towngen::SkinnedCat());
  for (const auto& coat : towngen::Coats())
    files[assets / towngen::CoatMaterialPath(coat)] = towngen::CoatMaterialText(coat);

  int differing = 0;
  for (const auto& [path, text] : files) {
    if (verify) {
      if (ReadFile(path) != text) {
        std::fprintf(stderr, "towngen: %s is not what the generator makes; run towngen\n", path.c_str());
        ++differing;
      }
    } else if (!WriteFile(path, text)) {
      std::fprintf(stderr, "towngen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  if (differing) return 1;
  std::printf("towngen: %zu objects, %zu solids, %zu anchors, %zu car nodes, %zu pavement nodes%s\n", town.roots.size(),
              town.solids.size(), town.anchors.size(), town.carLanes.nodes.size(), town.pavements.nodes.size(),
              verify ? ": files are current" : "");
  return 0;
}
