#pragma once
// The interface's pictures, drawn by the game itself from shapes into one RGBA atlas
// (no image files): buttons, bars, panels, the coin, arrows, the joystick and the
// icons of the touch buttons. Most are white so that an image's colour tints them.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/Sprite.h"

namespace engine {

class SpriteAtlas {
 public:
  static constexpr int kCell = 64;     // pixels per picture
  static constexpr int kColumns = 8;
  static constexpr int kSize = kCell * kColumns;  // the atlas is kSize x kSize

  static int Count();
  static std::string_view NameOf(int index);
  static int IndexOf(std::string_view name);  // -1 if unknown
  // The picture's place in the atlas, 0..1 from its top left.
  static PixelRect UvOf(Sprite sprite);
  // Pixels at each edge that keep their size when the picture is stretched (0: stretch all).
  static float BorderOf(Sprite sprite);

  // kSize x kSize RGBA pixels, rows from the top; the same every time.
  static std::vector<std::uint8_t> BuildPixels();
  // The one colour of a bordered picture's stretched middle (with the texels round it that
  // filtering reads), so that it can be drawn without its texture; none when it varies or
  // the picture has no border. pixels: BuildPixels().
  static std::optional<Color> PlainMiddleOf(Sprite sprite, const std::vector<std::uint8_t>& pixels);
  // For a picture with a plain middle: how deep from the picture's edge its border strips
  // (the parts beside the middle) keep their own colours, in texels, with the texel beyond
  // that filtering reads; past it they are the middle's colour and can be drawn plain too.
  // The border when they never are.
  static int InkDepthOf(Sprite sprite, const std::vector<std::uint8_t>& pixels);
};

}  // namespace engine
