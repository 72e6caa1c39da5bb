/*
 * Looks layers up in one table of 32 names shared by the whole process, where the index is the
 * layer number and an empty string marks a layer without a name.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Names();
  // The lowest index wins when two layers share a name.
  for (int i = 0; i < 32; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string Layers::LayerToName(int layer) {
  return layer >= 0 && layer < 32 ? Names()[static_cast<std::size_t>(layer)] : std::string{};
}

void Layers::SetName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
