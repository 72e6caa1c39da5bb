/*
 * Recolours a model's renderers from a material, falling back to the colours they had before the
 * first painting. SetMaterial and OnEnable both lead to Apply, which records those colours once
 * and then paints from that record.
 */
#include "engine/render/ModelMaterial.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {
// "Body/Head" for a renderer two levels below root; "" for the root itself.
std::string PathFrom(const Transform& root, const Transform& t) {
  std::string path;
  // Climbs from the renderer and puts each parent's name in front; root's own name is left out.
  for (const Transform* at = &t; at && at != &root; at = at->parent())
    path = path.empty() ? at->gameObject().name : at->gameObject().name + "/" + path;
  return path;
}
}  // namespace

void ModelMaterial::SetMaterial(std::shared_ptr<const Material> material) {
  material_ = std::move(material);
  Apply();
}

void ModelMaterial::OnEnable() { Apply(); }

void ModelMaterial::Apply() {
  // Setting a null material therefore leaves the present colours as they are.
  if (!material_) return;
  // Recorded only while empty, so a second skin is not mistaken for the original colours.
  // Renderers added after that are not painted.
  if (originals_.empty())
    for (MeshRenderer* r : gameObject().GetComponentsInChildren<MeshRenderer>(true))
      originals_.push_back({r, r->color()});
  for (const Original& original : originals_) {
    MeshRenderer* r = original.renderer.get();
    if (!r) continue;
    r->SetColor(material_->ColorFor(PathFrom(transform(), r->transform()), r->slot).value_or(original.color));
  }
}

}  // namespace engine
