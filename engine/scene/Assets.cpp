/*
 * Loads templates by name, keeping each for the life of the Assets object, and tracks which such
 * object is current. Construction makes an object current and destruction brings back the one
 * before, so lifetimes should nest.
 */
#include "engine/scene/Assets.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneDataError.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {
Assets* g_currentAssets = nullptr;
}

Assets::Assets(std::string rootFolder) : root_(std::move(rootFolder)), previous_(g_currentAssets) {
  g_currentAssets = this;
}

Assets::~Assets() {
  if (g_currentAssets == this) g_currentAssets = previous_;
}

Assets* Assets::Current() { return g_currentAssets; }

std::string Assets::DefaultRoot() { return ChooseAssetFolder("", std::getenv("TOWNCAT_ASSETS_DIR"), ProgramPath()); }

const Template& Assets::GetTemplate(const std::string& name) {
  if (auto it = templates_.find(name); it != templates_.end()) return *it->second;
  if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos)
    throw SceneDataError("template name '" + name + "' must stay inside the asset folder");
  // A name still in loading_ is being read further up the call chain: if A holds B and B holds A,
  // the second request for A ends here instead of recursing without end.
  if (std::find(loading_.begin(), loading_.end(), name) != loading_.end())
    throw SceneDataError("template '" + name + "' contains itself");
  loading_.push_back(name);
  try {
    auto objects = LoadTemplateFile(*this, PathOf("templates/" + name + ".json"));
    loading_.pop_back();
    // The slot is made only after loading succeeds, so a bad file leaves no null entry for the
    // lookup above to find.
    auto& slot = templates_[name];
    slot = std::make_unique<Template>(name, std::move(objects));
    return *slot;
  } catch (...) {
    // Without this, a second try after a failed load would be taken for a cycle.
    loading_.pop_back();
    throw;
  }
}

}  // namespace engine
