#pragma once
// Scene data on disk: templates and other assets, loaded once and shared.
// The asset folder is the one beside the program (engine/scene/AssetFolder.h) unless
// $TOWNCAT_ASSETS_DIR or --assets says otherwise.
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Template;

class Assets {
 public:
  explicit Assets(std::string rootFolder);
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  static Assets* Current();
  // $TOWNCAT_ASSETS_DIR, else the folder beside the program; throws AssetFolderNotFound.
  static std::string DefaultRoot();

  const std::string& root() const { return root_; }
  std::string PathOf(const std::string& relative) const { return root_ + "/" + relative; }

  // assets/templates/<name>.json; throws SceneDataError on bad data.
  const Template& GetTemplate(const std::string& name);

  // Full path -> shared asset; T::LoadAsset(path) reads it the first time.
  template <class T>
  std::shared_ptr<const T> Load(const std::string& fullPath) {
    auto& slot = cache_[{std::type_index(typeid(T)), fullPath}];
    if (!slot) slot = std::static_pointer_cast<const void>(T::LoadAsset(fullPath));
    return std::static_pointer_cast<const T>(slot);
  }

 private:
  std::string root_;
  std::map<std::string, std::unique_ptr<Template>> templates_;
  std::vector<std::string> loading_;  // templates being loaded, to refuse cycles
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache_;
  Assets* previous_ = nullptr;
};

}  // namespace engine
