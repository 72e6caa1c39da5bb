#include "engine/ui/Text.h"

#include <utility>

namespace engine {
namespace {
std::vector<Sprite>& Defaults() {
  static std::vector<Sprite> sprites;
  return sprites;
}
}  // namespace

void Text::SetDefaultSprites(std::vector<Sprite> sprites) { Defaults() = std::move(sprites); }

const std::vector<Sprite>& Text::DefaultSprites() { return Defaults(); }

}  // namespace engine
