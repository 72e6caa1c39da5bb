#pragma once
// Dresses the player's cat in the chosen skin when it first runs: the material at
// UserData.CurrentSkin of skins, which lists the shop's skins in the shop's order. A saved
// index outside the list dresses it in skin 0, with a warning; the record keeps its value.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/ModelMaterial.h"

class UserDataService;

class PlayerSkinController : public engine::Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f.Required("playerRenderer", &PlayerSkinController::playerRenderer);
    f("skins", &PlayerSkinController::skins);
  }

  engine::Ptr<engine::ModelMaterial> playerRenderer;
  std::vector<std::shared_ptr<const engine::Material>> skins;
  static void DeclareDependencies(engine::DependencyList& d);

  void Start() override;

  // The index of the skin put on, -1 before it first ran.
  std::int32_t wornSkin() const { return wornSkin_; }

 private:
  UserDataService* userData_ = nullptr;
  std::int32_t wornSkin_ = -1;
};
