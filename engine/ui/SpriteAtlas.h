#pragma once
// The interface's pictures, painted from shapes (PictureShapes.h) into one RGBA atlas, no
// image files: the engine's own (plain, rounded and sliced shapes for buttons, bars and
// panels, arrows, the joystick's, the close mark), then the game's, which it hands to
// SetGamePictures once, before any scene is loaded or any painter made, as it hands its key
// table to KeyBindings. Most are white so that an image's colour tints them. A picture's
// index is its place in that order; a later SetGamePictures replaces the game's set (and
// the indexes of its pictures). Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/PictureShapes.h"
#include "engine/ui/Sprite.h"

namespace engine {

// One picture: the name scene data calls it by, the pixels at each edge that keep their
// size when it is stretched (0: stretch all), and its colour at each point of its cell
// (-1..1, y up).
struct SpritePicture {
  std::string name;
  float border = 0;
  std::function<Color(glm::vec2)> paint;
};

class SpriteAtlas {
 public:
  static constexpr int kCell = shapes::kCellPixels;  // pixels per picture
  static constexpr int kColumns = 8;
  static constexpr int kSize = kCell * kColumns;  // the atlas is kSize x kSize
  static constexpr int kCapacity = kColumns * kColumns;

  // Throws std::invalid_argument when a picture has no name or paint, takes a name already
  // taken, or there are more than the atlas holds.
  static void SetGamePictures(std::vector<SpritePicture> pictures);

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
