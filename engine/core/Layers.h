#pragma once
// The 32 object layers and masks of them. Layers 0-7 are built in; the project
// names the rest in assets/project.json.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  std::uint32_t value = 0xFFFFFFFFu;

  static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask Nothing() { return {0u}; }
  static constexpr LayerMask Of(int layer) { return {1u << layer}; }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  constexpr LayerMask operator|(LayerMask other) const { return {value | other.value}; }
  constexpr LayerMask operator~() const { return {~value}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

class Layers {
 public:
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kUI = 5;

  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  static std::string LayerToName(int layer);
  static void SetName(int layer, std::string name);
  // Mask of the named layers; unknown names are skipped.
  template <class... Names>
  static LayerMask GetMask(Names... names) {
    LayerMask mask = LayerMask::Nothing();
    ((mask = NameToLayer(names) >= 0 ? mask | LayerMask::Of(NameToLayer(names)) : mask), ...);
    return mask;
  }
  // What ray casts hit unless told otherwise: everything but "Ignore Raycast".
  static constexpr LayerMask DefaultRaycastLayers() { return ~LayerMask::Of(kIgnoreRaycast); }
};

}  // namespace engine
