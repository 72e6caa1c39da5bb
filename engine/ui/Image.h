#pragma once
// A picture (or a plain rectangle without one) over the element's rectangle.
//   Simple  the picture stretched over the rectangle
//   Sliced  its border keeps its size, the middle stretches (buttons, panels, bars)
//   Filled  only fillAmount (0..1) of it is shown, cut along fillMethod from fillOrigin
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };
// Horizontal fills grow from Left or Right, vertical ones from Bottom or Top.
enum class FillOrigin { Left, Right, Bottom, Top };

inline constexpr const char* kImageTypeNames[] = {"Simple", "Sliced", "Filled"};
inline constexpr const char* kFillMethodNames[] = {"Horizontal", "Vertical"};
inline constexpr const char* kFillOriginNames[] = {"Left", "Right", "Bottom", "Top"};

class Image final : public Graphic {
 public:
  template <class F>
  static void DeclareFields(F& f) {
    DeclareGraphicFields<Image>(f);
    f("sprite", &Image::sprite)("imageType", &Image::type)("fillMethod", &Image::fillMethod)(
        "fillOrigin", &Image::fillOrigin)("fillAmount", &Image::fillAmount);
  }

  Sprite sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1.0f;
};

}  // namespace engine
