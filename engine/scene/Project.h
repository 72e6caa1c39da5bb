#pragma once
// Project-wide scene data from assets/project.json: the scenes in build order,
// the names of the project's layers, the template of the app-wide context, and what the
// game is shown as: the window's title and icon and the interface's font family.
#include <string>
#include <vector>

namespace engine {

class Assets;

struct ProjectSettings {
  std::vector<std::string> scenes;  // build index -> scene name
  std::string contextTemplate;      // holds the app-wide installers
  std::vector<std::string> tags;
  std::string icon;   // a PNG in the asset folder; none when empty
  std::string title;  // the window's; empty when not given
  std::string font;   // the interface's font family; empty: the platform's default

  // Reads the file and names the layers; throws SceneDataError on bad data.
  static ProjectSettings Load(const Assets& assets);
};

}  // namespace engine
