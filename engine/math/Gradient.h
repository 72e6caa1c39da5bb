#pragma once
// A colour ramp over 0..1, with colour and alpha keyed separately.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
  Color color;  // alpha ignored; alpha comes from the alpha keys
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

enum class GradientMode {
  Blend,  // linear between neighbouring keys
  Fixed,  // steps: each key's value holds from the previous key up to its own time
};

class Gradient {
 public:
  // Key times are clamped to 0..1 and the keys sorted by time (equal times keep their order).
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

  GradientMode mode() const { return mode_; }
  void SetMode(GradientMode mode) { mode_ = mode; }

  // Outside the keyed range the end keys hold; no colour keys means white
  // RGB, no alpha keys means opaque.
  Color Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace engine
