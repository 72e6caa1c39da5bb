#pragma once
// Paints the renderers of the model under this object with a Material: those at and below
// it when the first material goes on, inactive ones included. A renderer the material
// leaves alone shows the colour it had before then, so swapping skins never leaves one
// skin's colour behind.
// The material goes on when the component is enabled and at each SetMaterial.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

class MeshRenderer;

class ModelMaterial final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("material", &ModelMaterial::material_);
  }

  const std::shared_ptr<const Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<const Material> material);

  void OnEnable() override;

 private:
  void Apply();

  std::shared_ptr<const Material> material_;
  struct Original {
    Ptr<MeshRenderer> renderer;
    Color color;
  };
  std::vector<Original> originals_;  // filled on the first painting
};

}  // namespace engine
