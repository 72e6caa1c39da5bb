/*
 * Reads project.json into a ProjectSettings, checking each key as it comes. Problems found here go
 * through one lambda that throws SceneDataError, so a check needs no return after it and the first
 * bad key ends the load. Layer names are not part of the returned value: they go straight into
 * Layers.
 */
#include "engine/scene/Project.h"

#include <nlohmann/json.hpp>

#include "engine/core/Layers.h"
#include "engine/scene/Assets.h"
#include "engine/scene/DataReader.h"
#include "engine/scene/SceneDataError.h"

namespace engine {

ProjectSettings ProjectSettings::Load(const Assets& assets) {
  const std::string path = assets.PathOf("project.json");
  // Builds messages such as "<path>: field 'layers.40': project layers are numbered 8 to 31"; an
  // empty field leaves that part out, for problems of the file as a whole.
  auto fail = [&](const std::string& field, const std::string& message) {
    throw SceneDataError(path + (field.empty() ? "" : ": field '" + field + "'") + ": " + message);
  };
  nlohmann::json j;
  try {
    // The last two arguments make the parser throw on bad syntax, which the catch below turns into
    // a SceneDataError, and let it skip comments in the file.
    j = nlohmann::json::parse(ReadSceneDataFile(path), nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    fail("", std::string("syntax error: ") + e.what());
  }
  ProjectSettings settings;
  if (!j.is_object()) fail("", "expected an object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const auto& value = *it;
    if (key == "scenes") {
      if (!value.is_array() || value.empty()) fail(key, "expected a non-empty list of scene names");
      for (const auto& s : value) {
        if (!s.is_string()) fail(key, "expected scene names");
        settings.scenes.push_back(s.get<std::string>());
      }
    } else if (key == "context") {
      if (!value.is_string()) fail(key, "expected a template name");
      settings.contextTemplate = value.get<std::string>();
    } else if (key == "icon") {
      if (!value.is_string()) fail(key, "expected a PNG file in the asset folder");
      settings.icon = value.get<std::string>();
      if (settings.icon.empty() || settings.icon.front() == '/' || settings.icon.find("..") != std::string::npos)
        fail(key, "expected a PNG file in the asset folder");
    } else if (key == "title" || key == "font") {
      if (!value.is_string() || value.get<std::string>().empty()) fail(key, "expected a non-empty text");
      (key == "title" ? settings.title : settings.font) = value.get<std::string>();
    } else if (key == "tags") {
      if (!value.is_array()) fail(key, "expected a list of tags");
      for (const auto& t : value) {
        if (!t.is_string()) fail(key, "expected tag names");
        settings.tags.push_back(t.get<std::string>());
      }
    } else if (key == "layers") {
      if (!value.is_object()) fail(key, "expected {\"8\": \"Name\", ...}");
      for (auto layer = value.begin(); layer != value.end(); ++layer) {
        // Stays -1 when stoi throws on a key that is no number or is too large, so the range check
        // below reports it: "abc" is refused just as "7" is.
        int index = -1;
        try {
          index = std::stoi(layer.key());
        } catch (...) {
        }
        if (index < 8 || index > 31) fail(key + "." + layer.key(), "project layers are numbered 8 to 31");
        if (!layer->is_string()) fail(key + "." + layer.key(), "expected a layer name");
        Layers::SetName(index, layer->get<std::string>());
      }
    } else {
      // A misspelt key stops the load instead of silently leaving its setting at the default.
      fail(key, "unknown key");
    }
  }
  // An empty list is refused above, so this catches a file with no "scenes" key at all.
  if (settings.scenes.empty()) fail("scenes", "missing");
  return settings;
}

}  // namespace engine
