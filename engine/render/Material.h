#pragma once
// The colours of a low-poly model as an asset, a skin that can be swapped at run time:
//
//   {
//     "color": "#E89A3C",                  // every renderer of the model (optional)
//     "slots": {                           // renderers by their slot (MeshRenderer.slot)
//       "fur": "#E89A3C",
//       "eyes": "#2A8F3A"
//     },
//     "parts": {                           // these before all, by path from the model's root
//       "Body/Head/EarL": [0.9, 0.6, 0.6, 1]
//     }
//   }
//
// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1. A path names the
// renderer's own object ("" is the root itself). Slots let a coat outlive a reshaped model:
// the model names the role of each part, the material colours the roles. Unknown keys are
// refused.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Material {
 public:
  // Throws SceneDataError naming the file, the part and the field at fault.
  static std::shared_ptr<const Material> LoadAsset(const std::string& fullPath);
  static std::shared_ptr<const Material> Parse(std::string_view json, const std::string& fileName);

  const std::string& file() const { return file_; }
  // The colour for the renderer at this path of the model and in this slot, if the
  // material gives one: by path first, then by slot, then the whole model's colour.
  std::optional<Color> ColorFor(std::string_view path, std::string_view slot = {}) const;

 private:
  friend class MaterialReader;
  std::string file_;
  std::optional<Color> color_;
  std::vector<std::pair<std::string, Color>> parts_;
  std::vector<std::pair<std::string, Color>> slots_;
};

}  // namespace engine
