#pragma once
// Draws one built-in mesh (see PrimitiveMesh.h) with a flat material colour, placed by
// the object's transform. A low-poly model is an object tree of these. The renderer
// also reports to its object's components when it comes into or leaves the main
// camera's view (OnBecameVisible / OnBecameInvisible), with or without a window.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/ColorVector.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class ModelVisibility;
class RenderWorld;

class MeshRenderer final : public Component {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    f("mesh", &MeshRenderer::mesh_)("color", &MeshRenderer::color_)("castShadow", &MeshRenderer::castShadow)(
        "slot", &MeshRenderer::slot)("emission", &MeshRenderer::emission);
  }

  ~MeshRenderer() override;

  // Blob shadows: a soft dark disc on the ground under a model. A model is everything at
  // and below an object that has a rigid body, a navigation agent, or a renderer with
  // castShadow set; its renderers share one disc, sized to all of them. Set castShadow on a
  // car's body renderer, say, and the whole car casts one shadow.
  bool castShadow = false;
  // The part's role in its model ("fur", "eyes"): a material colours its parts by slot (see
  // Material.h), so a skin keeps fitting when the model's parts are moved or renamed.
  std::string slot;
  // How much the part glows (0..1): at 1 it shows its colour whatever the light (a lit
  // window, a lamp at night); fog still veils it.
  float emission = 0.0f;

  PrimitiveType mesh() const { return mesh_; }
  void SetMesh(PrimitiveType mesh) { mesh_ = mesh; }
  Color color() const { return ToColor(color_); }
  void SetColor(const Color& c) { color_ = ToVector(c); }
  const glm::vec4& colorVector() const { return color_; }

  // The world-space box around the mesh as placed now.
  const Bounds& worldBounds() const;
  // Whether the main camera saw it in the last visibility pass.
  bool isVisible() const { return visible_; }
  // The root of the model whose shadow this renderer belongs to (see castShadow), or null.
  // Settled when the renderer starts.
  GameObject* shadowOwner() const { return shadowOwner_.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  friend class RenderWorld;
  void Unregister();

  PrimitiveType mesh_ = PrimitiveType::Box;
  glm::vec4 color_{0.8f, 0.8f, 0.8f, 1.0f};
  bool visible_ = false;
  Ptr<GameObject> shadowOwner_;
  Ptr<ModelVisibility> model_;  // the model it is seen as part of, if any
  RenderWorld* registry_ = nullptr;
  std::size_t registryIndex_ = 0;
  mutable Bounds bounds_;
  mutable bool boundsStale_ = true;  // its transform moved since bounds_ was worked out
  mutable PrimitiveType boundsMesh_ = PrimitiveType::Count;
};

}  // namespace engine
