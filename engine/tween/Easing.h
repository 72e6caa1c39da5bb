#pragma once
// Easing curves: map a tween's progress (0..1) to how far the value has moved (0..1).
namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,  // the default of every tween
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
};

class Easing {
 public:
  // t is clamped to [0, 1]; every curve gives 0 at 0 and 1 at 1.
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
