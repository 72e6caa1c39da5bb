#pragma once
// A picture of the interface's own atlas (SpriteAtlas), chosen by name in scene data:
// "sprite": "rounded". An unknown name is refused as bad scene data.
#include <optional>
#include <string_view>

#include "engine/scene/Fields.h"

namespace engine {

class Sprite {
 public:
  Sprite() = default;  // none: an image without a picture draws a plain rectangle
  static std::optional<Sprite> Named(std::string_view name);

  bool valid() const { return index_ >= 0; }
  int index() const { return index_; }
  std::string_view name() const;  // "" for none
  friend bool operator==(const Sprite&, const Sprite&) = default;

 private:
  explicit Sprite(int index) : index_(index) {}
  int index_ = -1;
};

template <>
struct FieldTraits<Sprite> {
  static void Load(const Json& v, Sprite& out, LoadContext& ctx);
};

}  // namespace engine
