#pragma once
// Project-wide scene data from assets/project.json: the scenes in build order,
// the names of the project's layers and the template of the app-wide context.
#include <string>
#include <vector>

namespace engine {

class Assets;

struct ProjectSettings {
  std::vector<std::string> scenes;    // build index -> scene name
  std::string contextTemplate;        // holds the app-wide installers
  std::vector<std::string> tags;

  // Reads the file and names the layers; throws SceneDataError on bad data.
  static ProjectSettings Load(const Assets& assets);
};

}  // namespace engine
