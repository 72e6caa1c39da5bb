#pragma once
// A rich-text label (see RichText.h for the markup) in the project's font, fontSize canvas
// units tall per line, aligned inside the element's rectangle. "<sprite=N>" draws
// picture N of sprites: by default the game's inline pictures, which it hands to
// SetDefaultSprites once, after its pictures (SpriteAtlas) and before any label is made.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
inline constexpr const char* kTextAnchorNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                   "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                   "LowerLeft",  "LowerCenter",  "LowerRight"};

class Text final : public Graphic {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DeclareGraphicFields<Text>(f);
    f("text", &Text::text)("fontSize", &Text::fontSize)("bold", &Text::bold)("alignment", &Text::alignment)(
        "richText", &Text::richText)("sprites", &Text::sprites)("bestFit", &Text::bestFit);
  }

  std::string text;
  float fontSize = 36.0f;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;  // false: tags are shown as typed
  bool bestFit = false;  // shrink (never grow) the font until every line fits the rectangle
  std::vector<Sprite> sprites = DefaultSprites();

  static void SetDefaultSprites(std::vector<Sprite> sprites);
  static const std::vector<Sprite>& DefaultSprites();
};

}  // namespace engine
