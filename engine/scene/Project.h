#pragma once
// Project-wide scene data from assets/project.json: the scenes in build order,
// the names of the project's layers, the template of the app-wide context and the
// window's icon.
#include <string>
#include <vector>

namespace engine {

class Assets;

struct ProjectSettings {
  std::vector<std::string> scenes;    // build index -> scene name
  std::string contextTemplate;        // holds the app-wide installers
  std::vector<std::string> tags;
  std::string icon;                   // a PNG in the asset folder; none when empty

  // Reads the file and names the layers; throws SceneDataError on bad data.
  static ProjectSettings Load(const Assets& assets);
};

}  // namespace engine
